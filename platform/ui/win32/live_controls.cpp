/*
 * Keeps the control records in declaration order, with lookups by name and by handle that store
 * indices. A record is added first and attached to its handle once the native window exists. Box
 * links lead from a control to its enclosing box, and the recursive checks rely on them never
 * forming a cycle.
 */
#include "platform/ui/win32/live_controls.h"

namespace ui::win32 {

LiveControl& LiveControls::add(LiveControl control) {
  control.index = size();
  // With a duplicate name the first control keeps the entry; an unnamed one is reachable by index
  // or handle.
  if (!control.name.empty()) by_name_.emplace(control.name, control.index);
  controls_.push_back(std::move(control));
  return controls_.back();
}

void LiveControls::attach(LiveControl& control, HWND hwnd) {
  control.hwnd = hwnd;
  by_hwnd_[hwnd] = control.index;
}

LiveControl* LiveControls::find(std::string_view name) {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : &at(it->second);
}

const LiveControl* LiveControls::find(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : &at(it->second);
}

LiveControl* LiveControls::find(HWND hwnd) {
  auto it = by_hwnd_.find(hwnd);
  return it == by_hwnd_.end() ? nullptr : &at(it->second);
}

LiveControl* LiveControls::containing(HWND hwnd, HWND window) {
  // Climbs from an inner window, such as a control's own child, to the nearest known control.
  for (HWND at = hwnd; at != nullptr && at != window; at = GetParent(at)) {
    if (LiveControl* c = find(at)) return c;
  }
  return nullptr;
}

bool LiveControls::shows(const LiveControl& control) const {
  return control.shown && (control.box < 0 || shows(at(control.box)));
}

bool LiveControls::usable(const LiveControl& control) const {
  return control.enabled && (control.box < 0 || usable(at(control.box)));
}

// A control counts as within itself. For control 5 in box 3 in box 1, it is true for 5, 3 and 1.
bool LiveControls::within(const LiveControl& control, int box) const {
  if (control.index == box) return true;
  return control.box >= 0 && within(at(control.box), box);
}

}  // namespace ui::win32
