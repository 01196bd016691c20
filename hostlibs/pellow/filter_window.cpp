/*
 * Asks the user for a filter text in a small modal window described as data, with button handlers
 * that pass the typed text back through a local variable.
 */
#include "filter_window.h"

#include "platform/ui/toolkit.h"

namespace pellow {

std::string ask_filter() {
  static const ui::Window window{"窗口_筛选",
                                 100,
                                 100,
                                 320,
                                 100,
                                 "筛选",
                                 {
                                     {"标签_条件", ui::Kind::label, 8, 12, 64, 20, "筛选条件："},
                                     {"编辑框_条件", ui::Kind::edit, 76, 10, 228, 20},
                                     {"超级按钮_确定", ui::Kind::button, 144, 44, 76, 22, "确定"},
                                     {"超级按钮_取消", ui::Kind::button, 228, 44, 76, 22, "取消"},
                                 }};
  // Stays empty unless the 确定 handler runs, so an empty return can mean cancelled, confirmed with
  // nothing typed, or failed.
  std::string result;
  ui::Handlers handlers;
  // Captures result by reference, so this handler must not outlive the call.
  handlers.on("超级按钮_确定", ui::Event::clicked, [&result](ui::Form& form, const ui::EventArgs&) {
    result = form.text("编辑框_条件");
    form.close();
  });
  handlers.on("超级按钮_取消", ui::Event::clicked,
              [](ui::Form& form, const ui::EventArgs&) { form.close(); });
  try {
    ui::run_modal(window, handlers);
  } catch (...) {
    return {};  // nothing may escape into the module that called the library
  }
  return result;
}

}  // namespace pellow
