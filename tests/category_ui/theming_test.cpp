// The theme the three category windows take from the theme library: the background colour of
// windows, labels and the pager bar, and the picture triples of their buttons.
#include "category_ui_fixture.h"

namespace catui {
namespace {

constexpr uint32_t kColour = 15790320;  // the reference theme's default

// What the shim reports about one window or control. The comparison covers all three fields, so a
// button with the right pictures but an unexpected background still fails.
struct Look {
  uint32_t background;
  std::string group;  // file name of the picture group, "" without pictures
  std::vector<int32_t> pictures;
  bool operator==(const Look&) const = default;
};

// Lets a failed comparison print readable values instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Look& l) {
  out << l.background << " " << l.group;
  for (int32_t p : l.pictures) out << " " << p;
  return out;
}

// Reads the look of a named control, or of the window itself when the name is null. The picture
// group is cut down to its file name, so the expectations don't depend on the directory the theme
// lies in. Without pictures, the group and the indices stay empty.
Look look(int32_t window, const char* name) {
  const int32_t hwnd = name != nullptr ? control(window, name) : window;
  Look l{winshim_get_background(hwnd), "", {}};
  char group[512] = {};
  int32_t indices[3] = {};
  if (winshim_get_button_pictures(hwnd, group, sizeof group, indices) != 0) {
    const std::string path = group;
    l.group = path.substr(path.find_last_of('/') + 1);
    l.pictures.assign(indices, indices + 3);
  }
  return l;
}

class Theming : public CategoryUi {};

// The looks are gathered while the windows are open and compared as one list. The rows of the
// table must therefore stay grouped by window in the order settings, edit, deletion, which is the
// order in which the script opens them.
TEST_F(Theming, EachWindowTakesTheColourAndItsButtonPictures) {
  const Look plain{kColour, "", {}};
  const Look bare{WINSHIM_NO_COLOUR, "", {}};
  // A button's three pictures follow one another in the group: pictures(21) expects 21, 22 and 23.
  const auto pictures = [](int32_t a) {
    return Look{WINSHIM_NO_COLOUR, "buttons.bmp", {a, a + 1, a + 2}};
  };
  struct Expected {
    const char* window;
    const char* control;  // nullptr: the window itself
    Look look;
  };
  const Expected expected[] = {
      {kSettings, nullptr, plain},
      {kSettings, "标签1", plain},
      {kSettings, "超级按钮_删除", pictures(21)},
      {kSettings, "超级按钮_新建", pictures(27)},
      {kSettings, "超级按钮_修改", pictures(30)},
      {kEdit, nullptr, plain},
      {kEdit, "标签3", plain},
      {kEdit, "标签2", plain},
      {kEdit, "超级按钮_取消", pictures(9)},
      {kEdit, "超级按钮_确定", pictures(24)},
      {kEdit, "超级按钮_选择", pictures(33)},
      {kDelete, nullptr, plain},
      {kDelete, "标签_提示", plain},
      {kDelete, "外形框_外形1", plain},
      {kDelete, "标签_跳到", plain},
      {kDelete, "标签_行", plain},
      {kDelete, "超级按钮_首页", plain},
      {kDelete, "超级按钮_尾页", plain},
      {kDelete, "超级按钮_确定", pictures(18)},
      {kDelete, "超级按钮_取消", bare},
  };
  std::vector<Look> seen;
  const auto capture = [&](const char* name) {
    // The name is captured by value because the returned script runs after capture() has returned,
    // when its parameter no longer exists.
    return [&, name](int32_t w) {
      for (const Expected& e : expected) {
        if (std::string(e.window) == name) seen.push_back(look(w, e.control));
      }
    };
  };
  // Gives 出差 a record, so that 删除 brings up the deletion window whose controls are read below.
  record("出差一", "rzbl_4");
  settings([&](int32_t w) {
    capture(kSettings)(w);
    select_item(w, "会议记录");
    click(w, "超级按钮_新建");
    select_item(w, "出差");
    click(w, "超级按钮_删除");
  });
  edit(capture(kEdit));
  deletion(capture(kDelete));
  open();
  std::vector<Look> wanted;
  for (const Expected& e : expected) wanted.push_back(e.look);
  EXPECT_EQ(seen, wanted);
}

// The group is read from the settings window's tree and from the icon list of the edit dialog that
// 新建 opens; both must name the same file.
TEST_F(Theming, TreesAndTheIconListShowTheTreeImageGroup) {
  std::string tree_group, list_group;
  const auto group_of = [](int32_t hwnd) {
    char buffer[512] = {};
    winshim_get_image_group(hwnd, buffer, sizeof buffer);
    return std::string(buffer);
  };
  settings([&](int32_t w) {
    tree_group = group_of(control(w, "树型框_类别"));
    select_item(w, "会议记录");
    click(w, "超级按钮_新建");
  });
  edit([&](int32_t d) { list_group = group_of(control(d, "超级列表框1")); });
  open();
  EXPECT_TRUE(tree_group.ends_with("/theme/tree16.bmp")) << tree_group;
  EXPECT_EQ(tree_group.front(), '/') << "an absolute path";
  EXPECT_EQ(list_group, tree_group);
}

}  // namespace
}  // namespace catui
