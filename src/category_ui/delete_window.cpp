/*
 * Builds the deletion dialog's layout on the first call and returns that same object afterwards;
 * delete_handlers.cpp attaches behaviour by control name.
 */
#include "category_ui/delete_window.h"

#include "pager/bar_declaration.h"

namespace category_ui {

const ui::Window& 窗口_删除确认() {
  static const ui::Window window = [] {
    // The empty caption and the label's text last only until 窗口_删除确认_创建完毕 sets both from the
    // call's parameters.
    ui::Window w{
        kDeleteWindow,
        50,
        50,
        480,
        360,
        "",
        {
            {"标签_提示", ui::Kind::label, 8, 8, 312, 20,
             "删除该类别会关联删除掉以下所有的网址，确定删除吗？"},
            {kRecordList, ui::Kind::list, 8, 33, 457, 237},
            {"外形框_外形1", ui::Kind::shape, 24, 272, 440, 24},
            // The confirming button: Enter presses it.
            {"超级按钮_确定", ui::Kind::button, 301, 299, 80, 20, "确定", "", ui::kConfirm},
            {"超级按钮_取消", ui::Kind::button, 386, 299, 80, 20, "取消"},
        }};
    // Passes the shape's name, so renaming that control above means changing it here too.
    for (const ui::Control& c : pager::分页栏控件("外形框_外形1")) w.controls.push_back(c);
    return w;
  }();
  return window;
}

}  // namespace category_ui
