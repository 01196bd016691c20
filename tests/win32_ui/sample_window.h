// A declared window with a control of every kind, and a journal of the events its handlers see
// (the same lines as the headless backend's tests write).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/ui/toolkit.h"

namespace uitest {

using Lines = std::vector<std::string>;

// "窗口_样例", caption "样例", 420 by 330 outside. The pager button "超级按钮_首页" and the label
// "标签_页" sit in the shape box "外形框_外形" at (8, 218).
const ui::Window& sample_window();

// The native control of a declared window by name (its dialog-item id); nullptr when none.
HWND control(HWND window, const ui::Window& declaration, const std::string& name);
// The same for the sample window.
HWND control(HWND window, const std::string& name);

class EventJournal {
 public:
  // Records every event of the window and of the named controls, as "control event index" (the
  // index only for events that carry one; "event" alone for the window itself).
  void watch(ui::Handlers& handlers, const std::vector<std::string>& controls = {});
  // A line of the test's own, to see where something happened among the events.
  void note(const std::string& line) { lines_.push_back(line); }
  const std::vector<std::string>& lines() const { return lines_; }
  // The lines without the window's own created/shown/close_request/destroyed and without the
  // first size it is told of after shown.
  std::vector<std::string> control_lines() const;
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

}  // namespace uitest
