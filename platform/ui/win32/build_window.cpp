/*
 * Builds a declared window and its controls from Win32 calls and records them in the caller's
 * WindowState. The control table is filled from the declaration first, because creating each
 * control reads its state from there and attaches the new handle to it. Tab order, stacking and
 * client size follow once all the controls exist. A refusal by Windows throws, leaving what was
 * already created in the state.
 */
#include "platform/ui/win32/build_window.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/declaration.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/win32/control_ids.h"
#include "platform/ui/win32/control_styles.h"
#include "platform/ui/win32/list_view.h"
#include "platform/ui/win32/subclass.h"
#include "platform/ui/win32/toolbar.h"
#include "platform/ui/win32/window_classes.h"

namespace ui::win32 {
namespace {

// Without WS_VISIBLE the window comes up hidden, so its controls can be built before anybody sees
// it.
constexpr DWORD kWindowStyle = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;

RECT rect_of(const Rect& r) { return {r.left, r.top, r.left + r.width, r.top + r.height}; }

void add_toolbar_buttons(HWND toolbar, const Control& c) {
  toolbar::prepare(toolbar);
  const std::vector<std::string> buttons = toolbar_buttons(c);
  if (buttons.empty()) return;
  for (size_t i = 0; i < buttons.size(); ++i) {
    toolbar::add_button(toolbar, static_cast<int>(i), buttons[i]);
  }
  toolbar::lay_out(toolbar);
}

void create_control(const Control& c, const RECT& place, WindowState& s, LiveControl& live) {
  const NativeStyle native = native_style(c);
  DWORD style = native.style;
  // Every control is a child of the window itself, even inside a shape box, so Windows does not
  // hide or disable a box's contents along with the box.
  if (s.controls.shows(live)) style |= WS_VISIBLE;
  if (!s.controls.usable(live)) style |= WS_DISABLED;
  const bool toolbar = c.kind == Kind::toolbar;
  // For a combo box Windows takes the creation height to include the dropped list.
  const int height = place.bottom - place.top + (c.kind == Kind::combo ? kComboDropHeight : 0);
  // For a child window the menu argument carries its id. A toolbar's caption is its button texts
  // joined together, so it is not passed as window text.
  HWND hwnd = CreateWindowExA(native.ex_style, native.class_name,
                              toolbar ? "" : std::string(text_of(c.caption)).c_str(), style,
                              place.left, place.top, place.right - place.left, height, s.window,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(control_id(live.index))),
                              this_module(), nullptr);
  if (hwnd == nullptr) throw std::runtime_error("Windows refused the control " + live.name);
  // Must come before subclass, which is given the entry but no handle.
  s.controls.attach(live, hwnd);
  HFONT font = (c.style & kSongFont) ? s.resources.fonts.song() : s.resources.fonts.gui();
  // The control does not take ownership of the font, which has to outlive it.
  SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (toolbar) add_toolbar_buttons(hwnd, c);
  if (c.kind == Kind::list) list::set_extended_style(hwnd, list_extended_style(c));
  subclass(live);
}

// Edges that merely touch do not count: spans 0 to 80 and 80 to 160 are apart.
bool overlap(const RECT& a, const RECT& b) {
  RECT both{};
  return IntersectRect(&both, &a, &b) != 0;
}

// A control declared after one it overlaps shows above it (a drop-down list over the field it
// drops onto); shape boxes lie under everything, their controls being their siblings.
void stack(const Window& w, const Boxes& boxes, WindowState& s) {
  constexpr UINT kKeep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  // Going upwards matters: each raised control lands above those raised before it, so the later
  // declared of two overlapping ones ends on top.
  for (int i = 0; i < s.controls.size(); ++i) {
    const RECT place = rect_of(place_in_window(w, boxes, i));
    for (int j = 0; j < i; ++j) {
      if (s.controls.at(j).kind == Kind::shape ||
          !overlap(place, rect_of(place_in_window(w, boxes, j))))
        continue;
      SetWindowPos(s.controls.at(i).hwnd, HWND_TOP, 0, 0, 0, 0, kKeep);
      break;
    }
  }
  // Done last, since the loop above may have raised a box as well.
  for (const LiveControl& c : s.controls) {
    if (c.kind == Kind::shape) SetWindowPos(c.hwnd, HWND_BOTTOM, 0, 0, 0, 0, kKeep);
  }
}

}  // namespace

void build_window(const Window& w, HWND owner, void* procedure_data, WindowState& s) {
  s.name = std::string(text_of(w.name));
  const Boxes boxes = resolve_boxes(w);
  // Added in declaration order, so that at(i) below finds control i although creation follows
  // another order.
  for (size_t i = 0; i < w.controls.size(); ++i) {
    const Control& c = w.controls[i];
    LiveControl live;
    live.name = std::string(text_of(c.name));
    live.kind = c.kind;
    live.style = c.style;
    live.box = boxes.box[i];
    live.shown = (c.style & kHidden) == 0;
    s.controls.add(std::move(live));
  }

  // Windows sends the first messages, procedure_data with them, before this call returns and
  // s.window is set.
  s.window = CreateWindowExA(0, kWindowClass, std::string(text_of(w.caption)).c_str(), kWindowStyle,
                             w.left, w.top, w.width, w.height, owner, nullptr, this_module(),
                             procedure_data);
  if (s.window == nullptr) throw std::runtime_error("Windows refused the window");
  // Creation order is the tab order; the ids stay those of the declaration.
  for (int i : keys::creation_order(w, boxes)) {
    create_control(w.controls[static_cast<size_t>(i)], rect_of(place_in_window(w, boxes, i)), s,
                   s.controls.at(i));
  }
  s.tab_order = keys::tab_order(w, boxes);
  stack(w, boxes, s);
  RECT client{};
  // The declared size includes caption and frame, so the client area is asked for. Its left and
  // top are 0, which makes right and bottom its width and height.
  GetClientRect(s.window, &client);
  s.client = {client.right, client.bottom};
}

}  // namespace ui::win32
