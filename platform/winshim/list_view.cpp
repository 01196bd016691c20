#include "list_view.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "text.h"

namespace winshim {
namespace {

// The state image number sits in bits 12 to 15 of the state, so these are 0x1000 and 0x2000. Zero
// in those bits means no state image at all, which differs from an unticked box.
constexpr UINT kUnticked = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kTicked = INDEXTOSTATEIMAGEMASK(2);

// Row and column indexes travel in WPARAM as a C int; -1 arrives sign-extended.
int32_t index_of(uintptr_t wparam) { return static_cast<int32_t>(wparam); }

// The flags of LVM_GETNEXTITEM that name item states; the geometric ones (LVNI_ABOVE ...) mean
// nothing without a screen and make the search fail.
constexpr uintptr_t kStateFlags = 0x000F;

// Bits in mask come from state, the others stay: old 0x1003 with state 0x2000 and mask 0xF000
// gives 0x2003, a ticked box with the low bits kept.
UINT merge(UINT old_state, UINT state, UINT mask) { return (old_state & ~mask) | (state & mask); }

}  // namespace

intptr_t ListView::handle(uint32_t msg, uintptr_t wparam, intptr_t lparam) {
  // Computed for every message but used only where WPARAM is an index; for image lists and
  // extended styles it is a type or a mask and is passed on whole.
  const int32_t index = index_of(wparam);
  switch (msg) {
    case LVM_SETIMAGELIST:
      return image_lists_.set(wparam, lparam);
    case LVM_GETITEMCOUNT:
      return static_cast<intptr_t>(rows_.size());
    case LVM_GETITEMA:
      return get_row(reinterpret_cast<LVITEMA*>(lparam));
    case LVM_SETITEMA:
      return set_row(reinterpret_cast<const LVITEMA*>(lparam));
    case LVM_INSERTITEMA:
      return insert_row(reinterpret_cast<const LVITEMA*>(lparam));
    case LVM_DELETEITEM:
      return delete_row(index);
    case LVM_DELETEALLITEMS:
      rows_.clear();
      return 1;
    case LVM_GETNEXTITEM:
      return next_row(index, static_cast<uintptr_t>(lparam));
    case LVM_GETCOLUMNA:
      return get_column(index, reinterpret_cast<LVCOLUMNA*>(lparam));
    case LVM_INSERTCOLUMNA:
      return insert_column(index, reinterpret_cast<const LVCOLUMNA*>(lparam));
    case LVM_DELETECOLUMN:
      return delete_column(index);
    case LVM_SETITEMSTATE:
      return set_state(index, reinterpret_cast<const LVITEMA*>(lparam));
    case LVM_GETITEMSTATE: {
      const Row* r = row(index);
      return r ? r->state & static_cast<UINT>(lparam) : 0;
    }
    case LVM_GETITEMTEXTA:
      return get_item_text(index, reinterpret_cast<LVITEMA*>(lparam));
    case LVM_SETITEMTEXTA:
      return set_item_text(index, reinterpret_cast<const LVITEMA*>(lparam));
    case LVM_SETEXTENDEDLISTVIEWSTYLE:
      return set_extended_style(wparam, lparam);
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
      return extended_style_;
    default:
      return 0;
  }
}

// The pointer goes into rows_, so it must not be kept across an insertion or deletion of rows.
ListView::Row* ListView::row(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= rows_.size()) return nullptr;
  return &rows_[index];
}

// Columns are headers only: subitem texts stay with their rows, by subitem number.
intptr_t ListView::insert_column(int32_t index, const LVCOLUMNA* in) {
  if (!in || index < 0) return -1;
  // A position past the end appends: index 10 in a list of three columns becomes 3, and 3 is
  // returned.
  const auto at = std::min(static_cast<size_t>(index), columns_.size());
  Column column;
  // The insertion position serves as subitem number unless the caller names one below. Columns
  // already present keep their numbers.
  column.sub_item = static_cast<int>(at);
  if (in->mask & LVCF_FMT) column.fmt = in->fmt;
  if (in->mask & LVCF_WIDTH) column.width = in->cx;
  if (in->mask & LVCF_TEXT) column.text = copy_in(in->pszText);
  if (in->mask & LVCF_SUBITEM) column.sub_item = in->iSubItem;
  columns_.insert(columns_.begin() + static_cast<std::ptrdiff_t>(at), std::move(column));
  return static_cast<intptr_t>(at);
}

bool ListView::delete_column(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= columns_.size()) return false;
  columns_.erase(columns_.begin() + index);
  return true;
}

bool ListView::get_column(int32_t index, LVCOLUMNA* out) const {
  if (!out || index < 0 || static_cast<size_t>(index) >= columns_.size()) return false;
  const Column& column = columns_[index];
  // The caller's mask picks the fields to fill in; the others are left as they were.
  if (out->mask & LVCF_FMT) out->fmt = column.fmt;
  if (out->mask & LVCF_WIDTH) out->cx = column.width;
  if (out->mask & LVCF_TEXT) copy_out(column.text, out->pszText, out->cchTextMax);
  if (out->mask & LVCF_SUBITEM) out->iSubItem = column.sub_item;
  return true;
}

intptr_t ListView::insert_row(const LVITEMA* in) {
  // A row is inserted through its main item; subitems are set afterwards, as in Win32.
  if (!in || in->iItem < 0 || in->iSubItem != 0) return -1;
  const auto at = std::min(static_cast<size_t>(in->iItem), rows_.size());
  Row r;
  // Subitem 0 gets an entry even without a text; further subitems are added when first written.
  r.texts.emplace_back(in->mask & LVIF_TEXT ? copy_in(in->pszText) : std::string());
  if (in->mask & LVIF_IMAGE) r.image = in->iImage;
  if (in->mask & LVIF_PARAM) r.param = in->lParam;
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), std::move(r));

  UINT state = 0;
  if (in->mask & LVIF_STATE) state = in->state & in->stateMask;
  // With check boxes on, a new row starts unticked unless the caller supplied a state image.
  if ((extended_style_ & LVS_EX_CHECKBOXES) && !(state & LVIS_STATEIMAGEMASK)) state |= kUnticked;
  // Comes after the insertion because apply_state works on a row in place, and takes the focus
  // from the other rows if the new one claims it.
  apply_state(at, state, ~UINT{0});
  return static_cast<intptr_t>(at);
}

bool ListView::delete_row(int32_t index) {
  if (!row(index)) return false;
  rows_.erase(rows_.begin() + index);
  return true;
}

bool ListView::get_row(LVITEMA* out) {
  if (!out || out->iSubItem < 0) return false;
  const Row* r = row(out->iItem);
  if (!r) return false;
  // The text comes before the subitem test because it is the one field that subitems share with
  // the main item.
  if (out->mask & LVIF_TEXT) get_item_text(out->iItem, out);
  if (out->iSubItem != 0) return true;  // Subitems carry only a text.
  if (out->mask & LVIF_IMAGE) out->iImage = r->image;
  if (out->mask & LVIF_PARAM) out->lParam = r->param;
  if (out->mask & LVIF_STATE) out->state = r->state & out->stateMask;
  return true;
}

bool ListView::set_row(const LVITEMA* in) {
  if (!in || in->iSubItem < 0) return false;
  Row* r = row(in->iItem);
  if (!r) return false;
  // r stays valid through this call, which may grow the row's texts but never rows_.
  if (in->mask & LVIF_TEXT) set_item_text(in->iItem, in);
  if (in->iSubItem != 0) return true;
  if (in->mask & LVIF_IMAGE) r->image = in->iImage;
  if (in->mask & LVIF_PARAM) r->param = in->lParam;
  if (in->mask & LVIF_STATE) apply_state(static_cast<size_t>(in->iItem), in->state, in->stateMask);
  return true;
}

intptr_t ListView::get_item_text(int32_t index, LVITEMA* out) {
  if (!out || out->iSubItem < 0) return 0;
  const Row* r = row(index);
  if (!r) return 0;
  const auto sub = static_cast<size_t>(out->iSubItem);
  // A subitem never written reads as an empty text rather than an error: a row with two texts
  // answers for subitem 5 with "".
  const std::string_view text = sub < r->texts.size() ? r->texts[sub] : std::string_view();
  return copy_out(text, out->pszText, out->cchTextMax);
}

bool ListView::set_item_text(int32_t index, const LVITEMA* in) {
  if (!in || in->iSubItem < 0) return false;
  Row* r = row(index);
  if (!r) return false;
  const auto sub = static_cast<size_t>(in->iSubItem);
  // Writing subitem 3 of a row with one text grows it to four, with 1 and 2 left empty.
  if (sub >= r->texts.size()) r->texts.resize(sub + 1);
  r->texts[sub] = copy_in(in->pszText);
  return true;
}

bool ListView::set_state(int32_t index, const LVITEMA* in) {
  if (!in) return false;
  // Only -1 means all rows; other negative indexes fail in row().
  if (index != -1) {
    if (!row(index)) return false;
    apply_state(static_cast<size_t>(index), in->state, in->stateMask);
    return true;
  }
  // Focus cannot go to every row at once: for "all rows" it can only be taken away.
  UINT mask = in->stateMask;
  // Asking for focused and selected (0x3) on all rows shrinks the mask to 0x2: all become selected
  // and the focus stays where it was.
  if (in->state & mask & LVIS_FOCUSED) mask &= ~static_cast<UINT>(LVIS_FOCUSED);
  for (size_t i = 0; i < rows_.size(); ++i) apply_state(i, in->state, mask);
  return true;
}

// The one place states change, so that only one row ever carries the focus.
void ListView::apply_state(size_t index, UINT state, UINT mask) {
  // The focus moves only when the bit is in both state and mask. It is cleared everywhere, this
  // row included, and the merge below sets it again here.
  if (state & mask & LVIS_FOCUSED) {
    for (Row& other : rows_) other.state &= ~static_cast<UINT>(LVIS_FOCUSED);
  }
  rows_[index].state = merge(rows_[index].state, state, mask);
}

intptr_t ListView::next_row(int32_t start, uintptr_t flags) const {
  if (flags & ~kStateFlags) return -1;
  const auto wanted = static_cast<UINT>(flags);
  // The search begins behind start: -1 looks from row 0, 2 from row 3. With no flags the next row
  // matches, whatever its state.
  for (size_t i = start < 0 ? 0 : static_cast<size_t>(start) + 1; i < rows_.size(); ++i) {
    if ((rows_[i].state & wanted) == wanted) return static_cast<intptr_t>(i);
  }
  return -1;
}

intptr_t ListView::set_extended_style(uintptr_t mask, intptr_t style) {
  const uint32_t old = extended_style_;
  // Only bits in the mask change: old 0x4 with mask and style both 0x20 gives 0x24, whereas mask 0
  // would replace the whole style and give 0x20.
  const auto bits = mask ? static_cast<uint32_t>(mask) : ~uint32_t{0};  // 0: every bit.
  extended_style_ = (old & ~bits) | (static_cast<uint32_t>(style) & bits);
  // Runs only on the change from off to on. Switching off leaves the state images in the rows, so
  // earlier ticks show again when the boxes return.
  if (!(old & LVS_EX_CHECKBOXES) && (extended_style_ & LVS_EX_CHECKBOXES)) {
    // Switching check boxes on gives every row without a state image an unticked box.
    for (Row& r : rows_) {
      if (!(r.state & LVIS_STATEIMAGEMASK)) r.state |= kUnticked;
    }
  }
  return old;
}

void ListView::make_current(int32_t index, bool keep_others) {
  if (!has_row(index)) return;
  // Deselecting comes first, so the row itself ends up selected even if it was before.
  if (!keep_others || (style() & LVS_SINGLESEL)) deselect_all();
  const UINT current = LVIS_FOCUSED | LVIS_SELECTED;
  apply_state(static_cast<size_t>(index), current, current);
}

void ListView::deselect_all() {
  // Only the selected bit is cleared; the focused row keeps the focus.
  for (size_t i = 0; i < rows_.size(); ++i) apply_state(i, 0, LVIS_SELECTED);
}

void ListView::set_check(int32_t index, bool checked) {
  if (!has_row(index)) return;
  // The mask limits the change to the state image, so ticking a row neither selects it nor moves
  // the focus.
  apply_state(static_cast<size_t>(index), checked ? kTicked : kUnticked, LVIS_STATEIMAGEMASK);
}

bool ListView::toggle_current_check() {
  if (!has_check_boxes()) return false;
  for (size_t i = 0; i < rows_.size(); ++i) {
    if ((rows_[i].state & LVIS_FOCUSED) == 0) continue;
    const bool ticked = (rows_[i].state & LVIS_STATEIMAGEMASK) == kTicked;
    apply_state(i, ticked ? kUnticked : kTicked, LVIS_STATEIMAGEMASK);
    return true;
  }
  return false;
}

// A header line of the column texts, then a line per row: its check box, its subitem texts in
// column order, and "*" when selected, ">" when current.
void ListView::render_contents(std::vector<std::string>& lines) const {
  std::string header = "|";
  for (const Column& column : columns_) header += " " + column.text + " |";
  if (!columns_.empty()) lines.push_back(std::move(header));
  for (const Row& r : rows_) {
    std::string line;
    // Only the ticked image prints as "[x]"; no image or a different one prints as "[ ]".
    if (has_check_boxes()) line += (r.state & LVIS_STATEIMAGEMASK) == kTicked ? "[x] " : "[ ] ";
    std::vector<std::string_view> cells;
    // At least one cell is made, so a list without columns still shows subitem 0. Otherwise the
    // column's sub_item picks the text, and a number the row has no text for gives a blank cell.
    for (size_t c = 0; c < std::max<size_t>(columns_.size(), 1); ++c) {
      const size_t sub = c < columns_.size() ? static_cast<size_t>(columns_[c].sub_item) : c;
      cells.push_back(sub < r.texts.size() ? std::string_view(r.texts[sub]) : "");
    }
    while (cells.size() > 1 && cells.back().empty()) cells.pop_back();  // Blank cells on the right.
    // Blank cells between filled ones keep their separators, so "a", "" and "c" print as "a |  |
    // c".
    for (size_t c = 0; c < cells.size(); ++c) {
      if (c > 0) line += " | ";
      line += cells[c];
    }
    if (r.state & LVIS_SELECTED) line += " *";
    if (r.state & LVIS_FOCUSED) line += " >";
    lines.push_back(std::move(line));
  }
}

}  // namespace winshim
