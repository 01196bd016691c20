/*
 * Builds events from window handles while the registry is locked and later calls the top-level
 * window's handler with the lock released. Delivery looks the window up again for each event, so a
 * handler that destroys its window or changes its handler also affects the events still queued
 * behind it.
 */
#include "events.h"

#include <cstdio>

#include "top_level.h"
#include "tree_view.h"

namespace winshim {

std::optional<winshim_event> event_of(const Registry& r, int32_t hwnd, int32_t kind,
                                      int32_t index) {
  const int32_t window = r.top_level_of(hwnd);
  if (window == 0) return std::nullopt;
  // The control field is 0 when the event is about the window itself: under window 3, hwnd 7 gives
  // {kind, 3, 7, index} and hwnd 3 gives {kind, 3, 0, index}.
  return winshim_event{kind, window, hwnd == window ? 0 : hwnd, index};
}

void deliver(const winshim_event& event) {
  TopLevel::Handler handler;
  {
    Registry& r = registry();
    std::lock_guard lock(r.mutex);
    const TopLevel* top = r.find_as<TopLevel>(event.window);
    if (!top || (top->destroying() && event.kind != WINSHIM_EVENT_DESTROY)) return;
    handler = top->handler();
  }
  if (!handler.fn) return;
  try {
    handler.fn(handler.user, &event);
  } catch (...) {
    // Nothing can be done with it here: the caller is the person's action, not the handler's.
    std::fputs("[winshim] an event handler threw; the exception was dropped\n", stderr);
  }
}

void Outbox::add(const std::optional<winshim_event>& event) {
  if (event) events_.push_back(*event);
}

void Outbox::take_notifications(Registry& r, int32_t hwnd) {
  Window* w = r.find(hwnd);
  if (!w) return;
  for (const Notification& n : w->take_notifications()) {
    std::optional<winshim_event> event = event_of(r, hwnd, n.kind, n.index);
    if (event && n.item != 0) {
      const TopLevel* top = r.find_as<TopLevel>(event->window);
      if (top == nullptr || !top->handler().fn) continue;  // nobody to tell: no walk
      // The key is turned into an index now, under the lock, because the tree may have changed by
      // the time the event is delivered.
      if (const auto* tree = dynamic_cast<const TreeView*>(w))
        event->index = tree->index_of(n.item);
    }
    add(event);
  }
}

void Outbox::deliver() const {
  for (const winshim_event& event : events_) winshim::deliver(event);
}

}  // namespace winshim
