/*
 * Applies the theme library's colour and button pictures to a form, asking for them again on each
 * call.
 */
#include "host/theme.h"

#include "host/brisem.h"
#include "host/tinsa.h"

namespace host {

void 子程序_设按钮图片(ui::Form& 窗口, std::string_view 按钮, int 第一, int 第二, int 第三,
                       const std::string& 员工编号) {
  trace("001_043_2001_001", 员工编号);
  设按钮图片(窗口, 按钮, 第一, 第二, 第三);
}

void 设按钮图片(ui::Form& 窗口, std::string_view 按钮, int 第一, int 第二, int 第三) {
  窗口.set_button_pictures(按钮, 外部接口_界面色_取超级按钮图片组(), 第一, 第二, 第三);
}

uint32_t 设窗口背景色(ui::Form& 窗口, const ui::Window& 声明) {
  const auto colour = static_cast<uint32_t>(外部接口_界面色_取背景颜色());
  窗口.set_background(colour);
  for (const ui::Control& control : 声明.controls) {
    // Tests the form's current text rather than the declaration, so a label that is empty at this
    // moment is skipped.
    if (control.kind == ui::Kind::label && !窗口.text(control.name).empty()) {
      窗口.set_control_background(control.name, colour);
    }
  }
  return colour;
}

}  // namespace host
