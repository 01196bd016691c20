/*
 * Gives the sample window fixed contents and then its looks. Items go in as native messages to
 * handles looked up by declared name, while texts, colours and pictures go through the form. The
 * controls must therefore exist before either step runs.
 */
#include "sample_theme.h"

#include "native_items.h"

namespace uitest {

std::string theme_file(const char* name) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path);
  folder.resize(folder.find_last_of('\\') + 1);
  return folder + "theme\\" + name;
}

COLORREF cell_colour(int k) {
  static const COLORREF palette[] = {
      RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
      RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
      RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
      RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
  };
  // Skips black at index 0 and repeats after 15: k = 0 gives RGB(128, 0, 0), k = 14 white, k = 15
  // RGB(128, 0, 0) again. k must not be negative.
  return palette[1 + k % 15];
}

void fill_sample(ui::Form& form) {
  const HWND tree = as_hwnd(form.handle("tree"));
  // Both branches are inserted as expanded, so all five items show. In pre-order they are the root
  // 0, the sales branch 1, its two leaves 2 and 3, and the last branch 4.
  const HTREEITEM root = add_item(tree, TVI_ROOT, "总公司", TVIS_EXPANDED | TVIS_BOLD, 0);
  const HTREEITEM sales = add_item(tree, root, "销售部", TVIS_EXPANDED, 1);
  add_item(tree, sales, "华东区", 0, 2);
  add_item(tree, sales, "华南区", 0, 2);
  add_item(tree, root, "财务部", 0, 3);
  const HWND list = as_hwnd(form.handle("list"));
  add_column(list, 0, "姓名", 60);
  add_column(list, 1, "编号", 50);
  int row = 0;
  for (const char* name : {"张三", "李四", "王五"}) add_row(list, row++, name);
  const HWND single = as_hwnd(form.handle("single"));
  add_column(single, 0, "部门", 100);
  add_row(single, 0, "销售部");
  for (const char* page : {"1", "2", "3"}) add_entry(as_hwnd(form.handle("jump")), page);
  // Selects the first page; the message itself raises no CBN_SELCHANGE.
  SendMessageA(as_hwnd(form.handle("jump")), CB_SETCURSEL, 0, 0);
  form.set_text("info", "只读说明");
  form.set_text("编辑框_名称", "张三丰");
}

void theme_sample(ui::Form& form) {
  form.set_background(kThemeColour);
  for (const char* label :
       {"label", "标签_页", "超级按钮_首页", "外形框_外形", "tools", "splitter"}) {
    form.set_control_background(label, kThemeColour);
  }
  form.set_button_pictures("ok", theme_file("buttons.bmp"), 18, 19, 20);
  // The image numbers given to the tree items index into this list.
  form.set_image_list("tree", theme_file("tree16.bmp"));
  form.set_image_list("tools", theme_file("toolbar.bmp"));
  form.set_picture("picture", theme_file("tree16.bmp"), 3);
}

}  // namespace uitest
