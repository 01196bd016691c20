#include "sample_window.h"

#include "platform/ui/win32/control_ids.h"

namespace uitest {

const ui::Window& sample_window() {
  using ui::Kind;
  constexpr uint32_t kPager = ui::kSongFont | ui::kHandCursor;
  static const ui::Window window{
      "窗口_样例",
      60,
      60,
      420,
      330,
      "样例",
      {
          {"tools", Kind::toolbar, 0, 0, 412, 28, "添加|修改|退出"},
          {"line", Kind::line, 0, 30, 412, 2},
          {"label", Kind::label, 8, 38, 50, 20, "名称："},
          {"编辑框_名称", Kind::edit, 60, 38, 120, 20},
          {"info", Kind::edit, 60, 62, 120, 20, "", "", ui::kReadOnly},
          {"ok", Kind::button, 190, 38, 80, 22, "确定", "", ui::kConfirm},
          {"hidden", Kind::button, 190, 62, 80, 22, "隐藏", "", ui::kHidden},
          {"picture", Kind::picture, 280, 41, 16, 16},
          {"tree", Kind::tree, 8, 90, 120, 120, "", "", ui::kItemImages},
          {"splitter", Kind::splitter, 130, 90, 5, 120},
          {"list", Kind::list, 138, 90, 130, 120, "", "", ui::kCheckBoxes},
          {"single", Kind::list, 274, 90, 126, 60, "", "", ui::kSingleSelect},
          {"jump", Kind::combo, 274, 156, 80, 20},
          {"remark", Kind::edit, 274, 182, 126, 56, "第一行\r\n第二行", "", ui::kMultiline},
          {"超级按钮_首页", Kind::button, 1, 3, 31, 20, "首页", "外形框_外形", kPager},
          {"标签_页", Kind::label, 40, 6, 60, 14, "1/10", "外形框_外形"},
          {"外形框_外形", Kind::shape, 8, 218, 260, 26},
      }};
  return window;
}

HWND control(HWND window, const ui::Window& declaration, const std::string& name) {
  const int id = ui::win32::control_id(declaration, name);
  // Id 0 means the declaration has no such name, so no native lookup is made for it.
  return id == 0 ? nullptr : GetDlgItem(window, id);
}

HWND control(HWND window, const std::string& name) {
  return control(window, sample_window(), name);
}

}  // namespace uitest
