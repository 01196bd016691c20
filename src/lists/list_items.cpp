#include "lists/list_items.h"

#include "platform/platform.h"

namespace lists {
namespace {

constexpr UINT kUnticked = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kTicked = INDEXTOSTATEIMAGEMASK(2);

uintptr_t as_index(int32_t index) { return static_cast<uintptr_t>(static_cast<intptr_t>(index)); }

intptr_t send(int32_t list, UINT msg, uintptr_t wparam, const void* lparam) {
  return platform::send_message(list, msg, wparam,
                                reinterpret_cast<intptr_t>(const_cast<void*>(lparam)));
}

}  // namespace

int32_t row_count(int32_t list) {
  return static_cast<int32_t>(platform::send_message(list, LVM_GETITEMCOUNT, 0, 0));
}

int32_t next_row(int32_t list, int32_t after, uint32_t flags) {
  return static_cast<int32_t>(
      platform::send_message(list, LVM_GETNEXTITEM, as_index(after), static_cast<intptr_t>(flags)));
}

int32_t focused_row(int32_t list) { return next_row(list, -1, LVNI_FOCUSED); }
int32_t first_selected(int32_t list) { return next_row(list, -1, LVNI_SELECTED); }

int32_t current_row(int32_t list) {
  const int32_t focused = next_row(list, -1, LVNI_FOCUSED | LVNI_SELECTED);
  return focused >= 0 ? focused : first_selected(list);
}

std::vector<int32_t> selected_rows(int32_t list) {
  std::vector<int32_t> rows;
  const int32_t count = row_count(list);
  for (int32_t row = first_selected(list); row >= 0 && row < count;
       row = next_row(list, row, LVNI_SELECTED)) {
    rows.push_back(row);
  }
  return rows;
}

void set_state(int32_t list, int32_t row, uint32_t state, uint32_t mask) {
  LVITEMA item{};
  item.state = state;
  item.stateMask = mask;
  send(list, LVM_SETITEMSTATE, as_index(row), &item);
}

void mark_current(int32_t list, int32_t row) {
  set_state(list, row, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
}

void select_only(int32_t list, int32_t row) {
  if (row < 0 || row >= row_count(list)) return;
  set_state(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  set_state(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

std::optional<int32_t> value(int32_t list, int32_t row) {
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  if (send(list, LVM_GETITEMA, 0, &item) == 0) return std::nullopt;
  return static_cast<int32_t>(item.lParam);
}

std::string text(int32_t list, int32_t row) {
  // LVM_GETITEMTEXTA returns the length it copied; a full buffer may have cut the text short.
  for (int size = 256;; size *= 4) {
    std::string buffer(static_cast<std::size_t>(size), '\0');
    LVITEMA item{};
    item.iSubItem = 0;
    item.pszText = buffer.data();
    item.cchTextMax = size;
    const intptr_t length = send(list, LVM_GETITEMTEXTA, as_index(row), &item);
    if (length < size - 1 || size >= (1 << 20)) {
      buffer.resize(static_cast<std::size_t>(length < 0 ? 0 : length));
      return buffer;
    }
  }
}

bool ticked(int32_t list, int32_t row) {
  const intptr_t state =
      platform::send_message(list, LVM_GETITEMSTATE, as_index(row), LVIS_STATEIMAGEMASK);
  return (static_cast<UINT>(state) & LVIS_STATEIMAGEMASK) == kTicked;
}

void set_ticked(int32_t list, int32_t row, bool tick) {
  set_state(list, row, tick ? kTicked : kUnticked, LVIS_STATEIMAGEMASK);
}

void remove_all(int32_t list) { platform::send_message(list, LVM_DELETEALLITEMS, 0, 0); }

bool has_column(int32_t list) {
  LVCOLUMNA column{};
  column.mask = LVCF_WIDTH;
  return send(list, LVM_GETCOLUMNA, 0, &column) != 0;
}

void add_column(int32_t list, int32_t width) {
  std::string caption;
  LVCOLUMNA column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH;
  column.cx = width;
  column.pszText = caption.data();
  send(list, LVM_INSERTCOLUMNA, 0, &column);
}

void add_row(int32_t list, int32_t row, const std::string& text, int32_t image) {
  std::string caption = text;
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_IMAGE;
  item.iItem = row;
  item.pszText = caption.data();
  item.iImage = image;
  send(list, LVM_INSERTITEMA, 0, &item);
}

}  // namespace lists
