#include "platform/ui/win32/build_window.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/win32/control_ids.h"
#include "platform/ui/win32/control_styles.h"
#include "platform/ui/win32/list_view.h"
#include "platform/ui/win32/report.h"
#include "platform/ui/win32/subclass.h"
#include "platform/ui/win32/toolbar.h"
#include "platform/ui/win32/window_classes.h"

namespace ui::win32 {
namespace {

constexpr DWORD kWindowStyle = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;

std::string_view or_empty(const char* text) { return text ? std::string_view(text) : ""; }

// The shape box of each control (an index, -1 for the window). A box must itself be placed, so
// boxes are resolved in rounds; a box that is never declared, or a circle of boxes, leaves its
// controls in the window.
std::vector<int> boxes_of(const Window& w) {
  const int count = static_cast<int>(w.controls.size());
  std::vector<int> box(static_cast<size_t>(count), -1);
  std::vector<bool> placed(static_cast<size_t>(count), false);
  const auto first_named = [&](std::string_view name) {
    for (int i = 0; i < count; ++i) {
      if (or_empty(w.controls[static_cast<size_t>(i)].name) == name) return i;
    }
    return -1;
  };
  for (bool progress = true; progress;) {
    progress = false;
    for (int i = 0; i < count; ++i) {
      if (placed[static_cast<size_t>(i)]) continue;
      const std::string_view parent = or_empty(w.controls[static_cast<size_t>(i)].parent);
      const int b = parent.empty() ? -1 : first_named(parent);
      if (parent.empty() || (b >= 0 && b != i && placed[static_cast<size_t>(b)])) {
        box[static_cast<size_t>(i)] = b;
        placed[static_cast<size_t>(i)] = progress = true;
      }
    }
  }
  for (int i = 0; i < count; ++i) {
    if (placed[static_cast<size_t>(i)]) continue;
    const Control& c = w.controls[static_cast<size_t>(i)];
    report(or_empty(w.name), "no shape box " + std::string(or_empty(c.parent)) + " for " +
                                 std::string(or_empty(c.name)) + ", placed in the window");
  }
  return box;
}

// Where a control's box starts in the window's client area.
POINT origin_of(const Window& w, const std::vector<int>& boxes, int index) {
  POINT at{0, 0};
  for (int b = boxes[static_cast<size_t>(index)]; b >= 0; b = boxes[static_cast<size_t>(b)]) {
    at.x += w.controls[static_cast<size_t>(b)].left;
    at.y += w.controls[static_cast<size_t>(b)].top;
  }
  return at;
}

RECT place_of(const Window& w, const std::vector<int>& boxes, int index) {
  const Control& c = w.controls[static_cast<size_t>(index)];
  const POINT at = origin_of(w, boxes, index);
  return {at.x + c.left, at.y + c.top, at.x + c.left + c.width, at.y + c.top + c.height};
}

void add_toolbar_buttons(HWND toolbar, const std::string& captions) {
  toolbar::prepare(toolbar);
  if (captions.empty()) return;
  size_t start = 0;
  int index = 0;
  for (size_t bar = captions.find('|');; bar = captions.find('|', start)) {
    toolbar::add_button(toolbar, index++, captions.substr(start, bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  toolbar::lay_out(toolbar);
}

void create_control(const Control& c, const RECT& place, WindowState& s, LiveControl& live) {
  const NativeStyle native = native_style(c);
  DWORD style = native.style;
  if (s.controls.shows(live)) style |= WS_VISIBLE;
  if (!s.controls.usable(live)) style |= WS_DISABLED;
  const bool toolbar = c.kind == Kind::toolbar;
  const int height = place.bottom - place.top + (c.kind == Kind::combo ? kComboDropHeight : 0);
  HWND hwnd = CreateWindowExA(native.ex_style, native.class_name,
                              toolbar ? "" : std::string(or_empty(c.caption)).c_str(), style,
                              place.left, place.top, place.right - place.left, height, s.window,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(control_id(live.index))),
                              this_module(), nullptr);
  if (hwnd == nullptr) throw std::runtime_error("Windows refused the control " + live.name);
  s.controls.attach(live, hwnd);
  HFONT font = (c.style & kSongFont) ? s.resources.fonts.song() : s.resources.fonts.gui();
  SendMessageA(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (toolbar) add_toolbar_buttons(hwnd, std::string(or_empty(c.caption)));
  if (c.kind == Kind::list) list::set_extended_style(hwnd, list_extended_style(c));
  subclass(live);
}

bool overlap(const RECT& a, const RECT& b) {
  RECT both{};
  return IntersectRect(&both, &a, &b) != 0;
}

// A control declared after one it overlaps shows above it (a drop-down list over the field it
// drops onto); shape boxes lie under everything, their controls being their siblings.
void stack(const Window& w, const std::vector<int>& boxes, WindowState& s) {
  constexpr UINT kKeep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  for (int i = 0; i < s.controls.size(); ++i) {
    const RECT place = place_of(w, boxes, i);
    for (int j = 0; j < i; ++j) {
      if (s.controls.at(j).kind == Kind::shape || !overlap(place, place_of(w, boxes, j))) continue;
      SetWindowPos(s.controls.at(i).hwnd, HWND_TOP, 0, 0, 0, 0, kKeep);
      break;
    }
  }
  for (const LiveControl& c : s.controls) {
    if (c.kind == Kind::shape) SetWindowPos(c.hwnd, HWND_BOTTOM, 0, 0, 0, 0, kKeep);
  }
}

}  // namespace

void build_window(const Window& w, HWND owner, void* procedure_data, WindowState& s) {
  s.name = std::string(or_empty(w.name));
  const std::vector<int> boxes = boxes_of(w);
  for (size_t i = 0; i < w.controls.size(); ++i) {
    const Control& c = w.controls[i];
    LiveControl live;
    live.name = std::string(or_empty(c.name));
    live.kind = c.kind;
    live.style = c.style;
    live.box = boxes[i];
    live.shown = (c.style & kHidden) == 0;
    s.controls.add(std::move(live));
  }

  s.window = CreateWindowExA(0, kWindowClass, std::string(or_empty(w.caption)).c_str(),
                             kWindowStyle, w.left, w.top, w.width, w.height, owner, nullptr,
                             this_module(), procedure_data);
  if (s.window == nullptr) throw std::runtime_error("Windows refused the window");
  for (int i = 0; i < s.controls.size(); ++i) {
    create_control(w.controls[static_cast<size_t>(i)], place_of(w, boxes, i), s, s.controls.at(i));
  }
  stack(w, boxes, s);
  RECT client{};
  GetClientRect(s.window, &client);
  s.client = {client.right, client.bottom};
}

}  // namespace ui::win32
