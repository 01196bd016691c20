// The controls of one live window: what the declaration said, their native windows, and what the
// toolkit keeps beside them (own visibility and enabling, the shape box holding a control, theme
// colours and pictures, the native procedure under the toolkit's own).
#pragma once

#include <windows.h>
// commctrl.h builds on the types of windows.h.
#include <commctrl.h>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/toolkit.h"

namespace ui::win32 {

struct LiveControl {
  std::string name;
  Kind kind = Kind::label;
  uint32_t style = 0;  // the declaration's ui::Style flags
  int index = 0;       // in the declaration; the dialog-item id follows from it
  int box = -1;        // the shape box holding it (an index), -1 for the window itself
  HWND hwnd = nullptr;
  WNDPROC native = nullptr;  // the control's own procedure, under the toolkit's

  // The control's own flags; what shows natively also depends on its box.
  bool shown = true;
  bool enabled = true;

  std::optional<COLORREF> background;
  HIMAGELIST pictures = nullptr;  // button: its picture group; picture box: its group
  int picture[3] = {-1, -1, -1};  // button: normal, hot, pressed; picture box: [0]
  bool hot = false;               // button: the mouse is over it
  int quiet = 0;                  // tree: > 0 while a change is not the person's
  POINT last_click{};             // tree: where the mouse last went down, for hit tests
};

class LiveControls {
 public:
  // Controls keep their address for the life of the window (native windows point at them).
  LiveControl& add(LiveControl control);
  void attach(LiveControl& control, HWND hwnd);

  LiveControl* find(std::string_view name);  // the first control of that name
  const LiveControl* find(std::string_view name) const;
  LiveControl* find(HWND hwnd);
  // The control that is `hwnd` or holds it (a child of a control), nullptr when none is.
  LiveControl* containing(HWND hwnd, HWND window);
  LiveControl& at(int index) { return controls_[static_cast<size_t>(index)]; }
  const LiveControl& at(int index) const { return controls_[static_cast<size_t>(index)]; }
  int size() const { return static_cast<int>(controls_.size()); }

  // Whether the control shows and can be used: its own flag and those of its boxes.
  bool shows(const LiveControl& control) const;
  bool usable(const LiveControl& control) const;
  // Whether `control` is `box` or lies in it, however deep.
  bool within(const LiveControl& control, int box) const;

  auto begin() { return controls_.begin(); }
  auto end() { return controls_.end(); }
  auto begin() const { return controls_.begin(); }
  auto end() const { return controls_.end(); }

 private:
  std::deque<LiveControl> controls_;
  std::map<std::string, int, std::less<>> by_name_;
  std::map<HWND, int> by_hwnd_;
};

}  // namespace ui::win32
