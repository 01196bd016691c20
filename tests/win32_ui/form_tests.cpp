// The live form and the screen show the same window: the declaration's controls with their
// classes, styles and texts, places in shape boxes, own flags, typed text and the theme.
#include <gtest/gtest.h>

#include "conformance.h"
#include "gbk_text.h"
#include "modal_script.h"
#include "native_items.h"
#include "person.h"
#include "pixels.h"
#include "sample_theme.h"
#include "sample_window.h"

namespace uitest {
namespace {

// Runs the sample window: `created` at its creation, `step` as the person's part, `clicked`
// when the person clicks "ok".
void run(const std::function<void(ui::Form&)>& created, const ModalScript::Step& step,
         const std::function<void(ui::Form&)>& clicked = {}) {
  // ModalScript looks steps up by caption, so "样例" has to match the sample window's caption byte
  // for byte. The call returns after the modal window has closed, which lets tests fill locals
  // from the lambdas and check them afterwards.
  toolkit_test::run_with_form_hooks<ModalScript>(sample_window(), "样例", created, step, clicked);
}

DWORD style_of(HWND hwnd) { return static_cast<DWORD>(GetWindowLongA(hwnd, GWL_STYLE)); }

std::wstring font_face(HWND hwnd) {
  // Zeroed first: a control with no font set answers WM_GETFONT with null, GetObjectW then fills
  // nothing, and the face name comes back empty.
  LOGFONTW font{};
  GetObjectW(reinterpret_cast<HFONT>(SendMessageA(hwnd, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font.lfFaceName;
}

TEST(Form, TheDeclarationBecomesTheNativeControls) {
  run([](ui::Form&) {},
      [](HWND w) {
        struct Case {
          const char* control;
          const char* class_name;
          bool visible;
          const char* text;
        };
        const Case cases[] = {
            {"tools", "ToolbarWindow32", true, ""},
            {"line", "Static", true, ""},
            {"label", "Static", true, "名称："},
            {"编辑框_名称", "Edit", true, ""},
            {"ok", "Button", true, "确定"},
            {"hidden", "Button", false, "隐藏"},
            {"picture", "Static", true, ""},
            {"tree", "SysTreeView32", true, ""},
            {"splitter", "DuoyongSplitter", true, ""},
            {"list", "SysListView32", true, ""},
            {"jump", "ComboBox", true, ""},
            {"remark", "Edit", true, "第一行\r\n第二行"},
            {"外形框_外形", "DuoyongShapeBox", true, ""},
        };
        for (const Case& c : cases) {
          const HWND hwnd = control(w, c.control);
          // Zeroed so that a failed GetClassNameA leaves an empty name, which fails the comparison
          // below instead of comparing stray bytes.
          char class_name[64] = {};
          GetClassNameA(hwnd, class_name, sizeof class_name);
          EXPECT_PRED_FORMAT2(gbk::same_text, class_name, c.class_name)
              << std::string(c.control) + ": class";
          // IsWindowVisible also takes the parents into account, so this works only because the
          // step runs while the window itself is shown.
          EXPECT_TRUE(IsWindowVisible(hwnd) == (c.visible ? TRUE : FALSE))
              << std::string(c.control) + ": visible as declared";
          EXPECT_PRED_FORMAT2(gbk::same_text, text_of(hwnd), c.text)
              << std::string(c.control) + ": text";
          EXPECT_TRUE(GetParent(hwnd) == w) << std::string(c.control) + ": a child of the window";
        }
        // The shape box has index 16, so its id is 1000 + 16 = 1016. Declaring another control
        // before it in the sample window shifts this number.
        EXPECT_EQ(GetDlgCtrlID(control(w, "外形框_外形")), 1016) << "id: 1000 + declaration index";
        RECT outer{};
        GetWindowRect(w, &outer);
        // GetWindowRect gives screen coordinates including caption and borders, so the expected
        // right edge is 60 + 420 = 480 and the bottom 60 + 330 = 390.
        EXPECT_TRUE(outer.left == 60 && outer.top == 60 && outer.right - outer.left == 420 &&
                    outer.bottom - outer.top == 330)
            << "the declared size is the window's outer size, at the declared place";
        EXPECT_TRUE((style_of(control(w, "info")) & ES_READONLY) != 0) << "read-only edit";
        // Compared with the whole mask because both bits are required; a test for non-zero would
        // pass with just one of them.
        EXPECT_TRUE((style_of(control(w, "remark")) & (ES_MULTILINE | ES_WANTRETURN)) ==
                    (ES_MULTILINE | ES_WANTRETURN))
            << "multi-line edit";
        EXPECT_TRUE((style_of(control(w, "single")) & LVS_SINGLESEL) != 0)
            << "single-selection list";
        // The combo box kind is a two-bit number, not a set of flags: CBS_DROPDOWN is 2 and
        // CBS_DROPDOWNLIST is 3. Testing for non-zero would accept the wrong kind.
        EXPECT_TRUE((style_of(control(w, "jump")) & 3) == CBS_DROPDOWNLIST) << "drop-down list";
        // List view extended styles are kept by the control and read by message; they are not part
        // of the GWL_STYLE bits that style_of returns.
        const auto extended = [&](const char* name) {
          return SendMessageA(control(w, name), LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0);
        };
        EXPECT_TRUE((extended("list") & LVS_EX_CHECKBOXES) != 0) << "check boxes where declared";
        EXPECT_TRUE((extended("single") & LVS_EX_CHECKBOXES) == 0) << "no check boxes elsewhere";
        EXPECT_EQ(SendMessageA(control(w, "tools"), TB_BUTTONCOUNT, 0, 0), 3) << "toolbar buttons";
        EXPECT_TRUE(font_face(control(w, "超级按钮_首页")) == L"宋体") << "the pager button's font";
      });
}

TEST(Form, ChineseTextsRoundTripAsGBKTypedTextAndTheCaret) {
  std::string seen, after_caret;
  char caption[32] = {}, renamed[32] = {};
  run([](ui::Form& form) { form.set_text("info", "说明"); },
      [&](HWND w) {
        SendMessageA(w, WM_GETTEXT, sizeof caption, reinterpret_cast<LPARAM>(caption));
        const HWND edit = control(w, "编辑框_名称");
        person::type(edit, "张三丰");
        person::click(control(w, "ok"));
        // Sent straight to the edit's window procedure, so it needs no keyboard focus and is
        // finished before the text is read. It has to come after the click, whose handler places
        // the caret.
        SendMessageA(edit, WM_CHAR, 'x', 0);  // Typed where the logic put the caret.
        after_caret = text_of(edit);
        SendMessageA(w, WM_GETTEXT, sizeof renamed, reinterpret_cast<LPARAM>(renamed));
      },
      [&](ui::Form& form) {
        seen = form.text("编辑框_名称");
        form.set_selection_start("编辑框_名称", 2);  // In bytes: after the first character.
        form.set_caption("新标题");
      });
  // The expected bytes are spelled out, so this check does not depend on the character set the
  // compiler gives to the literals.
  EXPECT_PRED_FORMAT2(gbk::same_text, caption, "\xD1\xF9\xC0\xFD")
      << "the caption's GBK bytes (样例)";
  EXPECT_PRED_FORMAT2(gbk::same_text, renamed, "新标题") << "a caption set by the logic";
  EXPECT_PRED_FORMAT2(gbk::same_text, seen, "张三丰") << "typed text reaches the logic";
  // Each of these characters takes two bytes in GBK, so offset 2 is just after 张. Were the offset
  // counted in characters, the result would be 张三x丰.
  EXPECT_PRED_FORMAT2(gbk::same_text, after_caret, "张x三丰")
      << "the selection start the logic set, in bytes";
}

// The control's place in the window's client area.
RECT native_place(HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  // Count 2 maps the RECT as two points, its top-left and bottom-right corners, from the screen
  // (null) to the parent's client area.
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

bool same(const ui::Rect& r, int left, int top, int width, int height) {
  return r.left == left && r.top == top && r.width == width && r.height == height;
}

// The button lies at 1,3 in the box and at 9,221 in the window, which puts the box's origin at
// 8,218. The handler moves the box to 20,230 and the button to 2,2 within it, so it ends at
// 22,232. With the box's move alone it would be at 21,233.
TEST(Form, PlacesInShapeBoxesAreRelativeToTheBox) {
  ui::Rect designed, after_box_move, after_move;
  RECT native_designed{}, native_after_box_move{}, native_after_move{};
  run([&](ui::Form& form) { designed = form.rect("超级按钮_首页"); },
      [&](HWND w) {
        const HWND button = control(w, "超级按钮_首页");
        native_designed = native_place(button);
        person::click(control(w, "ok"));
        // Read after the click, when the handler has done both moves, so it expects the same
        // 22,232 as native_after_move.
        native_after_box_move = native_place(button);
      },
      [&](ui::Form& form) {
        form.move("外形框_外形", {20, 230, 260, 26});  // The box takes its controls along.
        after_box_move = form.rect("超级按钮_首页");
        form.move("超级按钮_首页", {2, 2, 31, 20});
        after_move = form.rect("超级按钮_首页");
        // Taken inside the handler, which shows that the native control has moved by the time
        // form.move returns.
        native_after_move = native_place(as_hwnd(form.handle("超级按钮_首页")));
      });
  EXPECT_TRUE(same(designed, 1, 3, 31, 20)) << "the rectangle is in the box, as declared";
  EXPECT_TRUE(native_designed.left == 9 && native_designed.top == 221)
      << "on the screen inside the box";
  EXPECT_TRUE(same(after_box_move, 1, 3, 31, 20)) << "still in the same place in the moved box";
  EXPECT_TRUE(native_after_box_move.left == 22 && native_after_box_move.top == 232)
      << "moved by the box, then within it";
  EXPECT_TRUE(same(after_move, 2, 2, 31, 20) && native_after_move.left == 22 &&
              native_after_move.top == 232)
      << "moved within the box";
}

TEST(Form, VisibleAndEnabledAreTheControlsOwnFlags) {
  run(
      [](ui::Form& form) {
        EXPECT_TRUE(!form.visible("hidden")) << "hidden at design";
        // Hidden on its own before the box is hidden and shown again, so that showing the box can
        // be seen to leave this flag alone.
        form.set_visible("标签_页", false);
        form.set_visible("外形框_外形", false);
        EXPECT_TRUE(form.visible("超级按钮_首页")) << "its box hides it, its own flag stays";
        form.set_visible("外形框_外形", true);  // Shows its controls, not the one hidden itself.
        form.set_enabled("ok", false);
        EXPECT_TRUE(!form.enabled("ok")) << "disabled";
        // Both queries answer false for a name that no control has.
        EXPECT_TRUE(!form.visible("nothing") && !form.enabled("nothing")) << "an unknown name";
      },
      [](HWND w) {
        // Native visibility is checked here and not in the created hook, since the window is not
        // yet shown at creation and IsWindowVisible would be false for its controls.
        EXPECT_TRUE(IsWindowVisible(control(w, "超级按钮_首页"))) << "shown with its box again";
        EXPECT_TRUE(!IsWindowVisible(control(w, "标签_页"))) << "hidden by its own flag";
        EXPECT_TRUE(!IsWindowEnabled(control(w, "ok"))) << "disabled on the screen";
      });
}

TEST(Form, TheThemeColoursButtonPicturesInThreeStatesImageLists) {
  run(
      [](ui::Form& form) {
        fill_sample(form);
        theme_sample(form);
        // The group file cannot be read, and the button is hidden at design; the last check of
        // this test shows it and looks for pictures.
        form.set_button_pictures("hidden", theme_file("no such group.bmp"), 3, 4, 5);
        form.set_image_list("single", theme_file("tree16.bmp"));  // Row images.
      },
      [](HWND w) {
        const HWND ok = control(w, "ok");
        const COLORREF normal = cell_colour(18), hot = cell_colour(19), pressed = cell_colour(20);
        // More than 50 pixels of one colour with none of the other shows that a single state's
        // picture is drawn, not a mixture.
        EXPECT_TRUE(pixels_of_colour(ok, normal) > 50 && pixels_of_colour(ok, hot) == 0)
            << "the button shows its first picture";
        // Posted, so it takes effect once the queue is pumped, which must happen before the pixels
        // are counted. The point is in the button's client coordinates.
        PostMessageA(ok, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
        EXPECT_TRUE(pixels_of_colour(ok, hot) > 50 && pixels_of_colour(ok, normal) == 0)
            << "under the mouse: the second";
        // BM_SETSTATE changes the pressed look without producing a click, so no click handler
        // runs.
        SendMessageA(ok, BM_SETSTATE, TRUE, 0);
        EXPECT_TRUE(pixels_of_colour(ok, pressed) > 50) << "pressed: the third";
        SendMessageA(ok, BM_SETSTATE, FALSE, 0);
        PostMessageA(ok, WM_MOUSELEAVE, 0, 0);
        EXPECT_TRUE(pixels_of_colour(ok, normal) > 50) << "left: the first again";

        const HWND pager = control(w, "超级按钮_首页");
        // Called once for each state: the theme colour must keep more than 0.4 of the button
        // whether it is normal, hot or pressed.
        const auto face = [&](const std::string& state) {
          const double share = share_of_colour(pager, kThemeColour);
          EXPECT_TRUE(share > 0.4)
              << "pager button " + state + ": the theme colour, share " + std::to_string(share);
        };
        face("normal");
        PostMessageA(pager, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        face("hot");
        SendMessageA(pager, BM_SETSTATE, TRUE, 0);
        face("pressed");
        SendMessageA(pager, BM_SETSTATE, FALSE, 0);

        for (const char* name : {"label", "标签_页", "外形框_外形", "splitter", "tools"}) {
          EXPECT_TRUE(share_of_colour(control(w, name), kThemeColour) > 0.5)
              << std::string(name) + ": the theme colour";
        }
        EXPECT_TRUE(pixels_of_colour(control(w, "picture"), cell_colour(3)) > 50)
            << "the picture box shows its image";
        // A control without an image list counts as 0, so the comparison with 8 fails with a
        // readable number and no null handle is passed on.
        const auto images = [](HIMAGELIST list) {
          return list ? ImageList_GetImageCount(list) : 0;
        };
        EXPECT_EQ(images(TreeView_GetImageList(control(w, "tree"), TVSIL_NORMAL)), 8)
            << "the tree's image list: the whole group";
        EXPECT_EQ(images(reinterpret_cast<HIMAGELIST>(
                      SendMessageA(control(w, "tools"), TB_GETIMAGELIST, 0, 0))),
                  8)
            << "the toolbar's image list";
        // LVSIL_SMALL is the list that supplies the images beside rows in report view.
        EXPECT_EQ(images(ListView_GetImageList(control(w, "single"), LVSIL_SMALL)), 8)
            << "the list's row images";
        // Shown natively because a hidden control paints nothing, and the check for no picture
        // would then pass without proving anything. Cell 3 is the first picture asked for above.
        ShowWindow(control(w, "hidden"), SW_SHOW);
        EXPECT_TRUE(pixels_of_colour(control(w, "hidden"), cell_colour(3)) == 0)
            << "an unreadable group: no pictures";
      });
}

// A picture inside an edit box is an icon shown in the field: it takes the field's white, not a
// patch of the window's colour over the field's end.
TEST(Form, APictureInsideAnEditBoxStandsOnTheField) {
  // Both places are 16 by 16, which is 256 pixels. The field case wants more than 200 of them
  // white and none in the theme colour; the window case wants over 0.9 in the theme colour, about
  // 231 pixels.
  const struct {
    const char* what;
    ui::Rect place;
    bool in_field;
  } cases[] = {
      {"on the window", {280, 41, 16, 16}, false},
      {"inside the end of 编辑框_名称", {160, 40, 16, 16}, true},
  };
  // Each case opens its own window, so neither the moved picture nor the measured values carry
  // over to the next.
  for (const auto& c : cases) {
    double theme = 0;
    int white = 0;
    run(
        [&](ui::Form& form) {
          form.set_background(kThemeColour);  // No image: the box shows only what it stands on.
          form.move("picture", c.place);
        },
        [&](HWND w) {
          // On top, as a window stacks a control declared over another.
          SetWindowPos(control(w, "picture"), HWND_TOP, 0, 0, 0, 0,
                       SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
          theme = share_of_colour(control(w, "picture"), kThemeColour);
          // The field colour comes from the system settings, so the count follows the machine's
          // own COLOR_WINDOW.
          white = pixels_of_colour(control(w, "picture"), GetSysColor(COLOR_WINDOW));
        });
    if (c.in_field) {
      EXPECT_TRUE(theme == 0 && white > 200) << std::string(c.what) + ": the field's background";
    } else {
      EXPECT_TRUE(theme > 0.9) << std::string(c.what) + ": the window's background";
    }
  }
}

TEST(Form, TheSplitterMovesWithTheMouse) {
  ui::Rect moved;
  run([](ui::Form&) {},
      [](HWND w) {
        // The grab point 2,20 has to fall on the splitter, which is 5 wide and 120 high.
        person::drag(control(w, "splitter"), {2, 20}, 30);
        // The click gives the logic a chance to read the rectangle after the drag, so the test
        // covers what the form reports and not just the native window.
        person::click(control(w, "ok"));
      },
      [&](ui::Form& form) { moved = form.rect("splitter"); });
  // Top, width and height are compared too, so a drag that also shifted or resized the splitter
  // would fail.
  EXPECT_TRUE(same(moved, 160, 90, 5, 120)) << "the splitter follows the mouse sideways";
}

}  // namespace

}  // namespace uitest
