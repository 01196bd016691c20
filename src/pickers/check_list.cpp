/*
 * Reads and changes a check-box list view purely by messages to its handle, keeping no state of
 * its own. The tick lives in the item's state-image bits and the record id in its lParam. rows
 * combines both with the first column's text into a snapshot, which later changes to the list do
 * not update.
 */
#include "pickers/check_list.h"

#include <string>

#include "platform/platform.h"

namespace pickers::check_list {
namespace {

// Check boxes are state images: 1 unticked, 2 ticked.
constexpr UINT kUnticked = INDEXTOSTATEIMAGEMASK(1);
// The macro shifts the image index into bits 12 to 15, so unticked is 0x1000 and ticked 0x2000.
constexpr UINT kTicked = INDEXTOSTATEIMAGEMASK(2);

// LPARAM cannot carry const, and the get messages write into the structure, so callers must pass
// an object that is itself writable.
intptr_t send(int32_t list, UINT msg, uintptr_t wparam, const void* lparam) {
  return platform::send_message(list, msg, wparam,
                                reinterpret_cast<intptr_t>(const_cast<void*>(lparam)));
}

std::string first_column(int32_t list, int32_t row) {
  // LVM_GETITEMTEXTA returns the length it copied; a full buffer may have cut the text short.
  for (int size = 256;; size *= 4) {
    std::string buffer(static_cast<std::size_t>(size), '\0');
    LVITEMA item{};
    item.iSubItem = 0;
    item.pszText = buffer.data();
    item.cchTextMax = size;
    const intptr_t length = send(list, LVM_GETITEMTEXTA, static_cast<uintptr_t>(row), &item);
    // A 255-character text exactly fills the 256-byte buffer and looks cut, so it is read again
    // with 1024. Growth ends at 1 MiB, where whatever was copied is accepted.
    if (length < size - 1 || size >= (1 << 20)) {
      buffer.resize(static_cast<std::size_t>(length < 0 ? 0 : length));
      return buffer;
    }
  }
}

}  // namespace

int32_t row_count(int32_t list) {
  return static_cast<int32_t>(platform::send_message(list, LVM_GETITEMCOUNT, 0, 0));
}

std::string id(int32_t list, int32_t row) {
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  // A row that cannot be read gives an empty id, not "0".
  if (send(list, LVM_GETITEMA, 0, &item) == 0) return {};
  return std::to_string(static_cast<int32_t>(item.lParam));
}

bool ticked(int32_t list, int32_t row) {
  const intptr_t state = platform::send_message(list, LVM_GETITEMSTATE, static_cast<uintptr_t>(row),
                                                LVIS_STATEIMAGEMASK);
  // A row with no state image at all also reads as unticked.
  return (static_cast<UINT>(state) & LVIS_STATEIMAGEMASK) == kTicked;
}

void set_ticked(int32_t list, int32_t row, bool tick) {
  LVITEMA item{};
  // The mask limits the change to the check box, leaving selection and focus alone.
  item.stateMask = LVIS_STATEIMAGEMASK;
  item.state = tick ? kTicked : kUnticked;
  send(list, LVM_SETITEMSTATE, static_cast<uintptr_t>(row), &item);
}

int32_t current_row(int32_t list) {
  // Starting at -1 includes row 0 in the search; with several rows selected, the first is
  // returned.
  return static_cast<int32_t>(
      platform::send_message(list, LVM_GETNEXTITEM, static_cast<uintptr_t>(-1), LVNI_SELECTED));
}

void remove_all(int32_t list) { platform::send_message(list, LVM_DELETEALLITEMS, 0, 0); }

std::vector<可见行> rows(int32_t list) {
  std::vector<可见行> out;
  const int32_t n = row_count(list);
  for (int32_t row = 0; row < n; ++row) {
    out.push_back({id(list, row), ticked(list, row), first_column(list, row)});
  }
  return out;
}

}  // namespace pickers::check_list
