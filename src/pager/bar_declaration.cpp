/*
 * Builds the pager bar as plain declaration data, one row of controls inside the caller's shape
 * box. Binding, colouring and event wiring find these controls by the same name strings, so a
 * renamed control must be renamed there too.
 */
#include "pager/bar_declaration.h"

namespace pager {

std::vector<ui::Control> 分页栏控件(const char* 外形框, const char* 页标签文本) {
  // Buttons are 31 wide and start 32 apart (1, 33, 65, 97), leaving a gap of 1.
  constexpr uint32_t kPagerButton = ui::kSongFont | ui::kHandCursor;
  return {
      {"超级按钮_首页", ui::Kind::button, 1, 3, 31, 20, "首页", 外形框, kPagerButton},
      {"超级按钮_上页", ui::Kind::button, 33, 3, 31, 20, "上页", 外形框, kPagerButton},
      {"超级按钮_下页", ui::Kind::button, 65, 3, 31, 20, "下页", 外形框, kPagerButton},
      {"超级按钮_尾页", ui::Kind::button, 97, 3, 31, 20, "尾页", 外形框, kPagerButton},
      {"标签_跳到", ui::Kind::label, 136, 7, 30, 12, "跳到：", 外形框},
      {"组合框_跳到", ui::Kind::combo, 168, 2, 48, 20, "", 外形框},
      {"标签_位置", ui::Kind::label, 242, 6, 39, 12, "位置：", 外形框},
      {"标签_页", ui::Kind::label, 275, 6, 54, 12, 页标签文本, 外形框},
      {"标签_本页", ui::Kind::label, 357, 6, 32, 12, "本页：", 外形框},
      {"标签_行", ui::Kind::label, 391, 6, 25, 12, "1050", 外形框},
  };
}

}  // namespace pager
