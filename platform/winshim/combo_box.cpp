#include "combo_box.h"

#include <cstring>

#include "text.h"
#include "winshim.h"

namespace winshim {
namespace {

// Indexes travel in WPARAM as a C int, so -1 arrives sign-extended; read them as Win32 does.
int32_t index_of(uintptr_t wparam) { return static_cast<int32_t>(wparam); }

}  // namespace

intptr_t ComboBox::handle(uint32_t msg, uintptr_t wparam, intptr_t lparam) {
  const int32_t index = index_of(wparam);
  switch (msg) {
    case CB_ADDSTRING:
      texts_.push_back(copy_in(reinterpret_cast<const char*>(lparam)));
      return static_cast<intptr_t>(texts_.size()) - 1;
    case CB_DELETESTRING:
      return remove(index);
    case CB_GETCOUNT:
      return static_cast<intptr_t>(texts_.size());
    case CB_GETCURSEL:
      return selection_;
    case CB_GETLBTEXT: {
      // Like Win32, the caller's buffer must hold CB_GETLBTEXTLEN + 1 bytes.
      if (!valid(index) || lparam == 0) return CB_ERR;
      const std::string& text = texts_[index];
      std::memcpy(reinterpret_cast<char*>(lparam), text.c_str(), text.size() + 1);
      return static_cast<intptr_t>(text.size());
    }
    case CB_GETLBTEXTLEN:
      return valid(index) ? static_cast<intptr_t>(texts_[index].size()) : CB_ERR;
    case CB_RESETCONTENT:
      texts_.clear();
      selection_ = -1;
      return 0;
    case CB_SETCURSEL:
      return set_selection(index);
    case CB_FINDSTRINGEXACT:
      return find_exact(index, reinterpret_cast<const char*>(lparam));
    default:
      return 0;
  }
}

bool ComboBox::valid(int32_t index) const {
  return index >= 0 && static_cast<size_t>(index) < texts_.size();
}

intptr_t ComboBox::remove(int32_t index) {
  if (!valid(index)) return CB_ERR;
  texts_.erase(texts_.begin() + index);
  if (selection_ == index) {
    selection_ = -1;
  } else if (selection_ > index) {
    --selection_;  // The selected text moved up one place.
  }
  return static_cast<intptr_t>(texts_.size());
}

intptr_t ComboBox::set_selection(int32_t index) {
  if (!valid(index)) {
    selection_ = -1;
    return CB_ERR;
  }
  selection_ = index;
  return index;
}

// Searches the items after `start` to the end, then from the top up to `start` itself.
intptr_t ComboBox::find_exact(int32_t start, const char* text) const {
  if (!text) return CB_ERR;
  const int32_t count = static_cast<int32_t>(texts_.size());
  if (!valid(start)) start = -1;
  for (int32_t step = 1; step <= count; ++step) {
    const int32_t i = (start + step) % count;
    if (equal_ignoring_case(texts_[i], text)) return i;
  }
  return CB_ERR;
}

std::string ComboBox::text() const {
  return valid(selection_) ? texts_[static_cast<size_t>(selection_)] : std::string();
}

bool ComboBox::choose(int32_t index) {
  if (!valid(index)) return false;  // Unlike CB_SETCURSEL, a miss leaves the entry as it was.
  selection_ = index;
  return true;
}

void ComboBox::render_contents(std::vector<std::string>& lines) const {
  if (texts_.empty()) return;
  std::string line = "entries:";
  for (size_t i = 0; i < texts_.size(); ++i) {
    line += (static_cast<int32_t>(i) == selection_ ? " >" : " ") + texts_[i];
  }
  lines.push_back(std::move(line));
}

}  // namespace winshim
