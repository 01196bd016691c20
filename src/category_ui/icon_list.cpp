/*
 * Fills and reads a list-view control purely through window messages, keeping no state of its own.
 * Row, caption and image share one number, so a picked row's caption is also its icon index.
 */
#include "category_ui/icon_list.h"

#include <array>

#include "platform/platform.h"

namespace category_ui {
namespace {

// Widens with the sign: -1 becomes the all-ones value with which LVM_GETNEXTITEM starts its search
// before the first row.
uintptr_t as_index(int32_t index) { return static_cast<uintptr_t>(static_cast<intptr_t>(index)); }

}  // namespace

void 图标列表_加入(int32_t list, int32_t 图片数) {
  // A report list shows its rows only in columns: one column for the captions.
  LVCOLUMNA column{};
  column.mask = LVCF_WIDTH;
  // The query fails when column 0 does not exist, so a list that already has its column gets no
  // second one.
  if (platform::send_message(list, LVM_GETCOLUMNA, 0, reinterpret_cast<intptr_t>(&column)) == 0) {
    std::string caption;
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = 200;
    column.pszText = caption.data();
    platform::send_message(list, LVM_INSERTCOLUMNA, 0, reinterpret_cast<intptr_t>(&column));
  }
  for (int32_t k = 0; k < 图片数; ++k) {
    std::string caption = std::to_string(k);
    LVITEMA row{};
    row.mask = LVIF_TEXT | LVIF_IMAGE;
    row.iItem = k;
    row.pszText = caption.data();
    row.iImage = k;
    platform::send_message(list, LVM_INSERTITEMA, 0, reinterpret_cast<intptr_t>(&row));
  }
}

void 图标列表_置当前行(int32_t list, int32_t row) {
  LVITEMA state{};
  // stateMask names the bits to change; the row's other state bits stay untouched.
  state.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
  state.state = LVIS_FOCUSED | LVIS_SELECTED;
  platform::send_message(list, LVM_SETITEMSTATE, as_index(row), reinterpret_cast<intptr_t>(&state));
}

int32_t 图标列表_当前行(int32_t list) {
  return static_cast<int32_t>(
      platform::send_message(list, LVM_GETNEXTITEM, as_index(-1), LVNI_FOCUSED));
}

std::string 图标列表_行标题(int32_t list, int32_t row) {
  // Zero-filled, so the result is an empty string if nothing is written.
  std::array<char, 32> buffer{};
  LVITEMA read{};
  read.iSubItem = 0;
  read.pszText = buffer.data();
  read.cchTextMax = static_cast<int>(buffer.size());
  platform::send_message(list, LVM_GETITEMTEXTA, as_index(row), reinterpret_cast<intptr_t>(&read));
  return buffer.data();
}

}  // namespace category_ui
