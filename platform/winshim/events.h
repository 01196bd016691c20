// Reporting events to the handler of a top-level window. Handlers call winshim back, so events
// are gathered under the registry lock and delivered after it is released.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "registry.h"
#include "winshim.h"

namespace winshim {

// The event of hwnd (a control, or the window itself) for its top-level window; nullopt when it
// has none. Under the lock.
std::optional<winshim_event> event_of(const Registry& r, int32_t hwnd, int32_t kind,
                                      int32_t index = -1);

// Calls the handler of the event's window; nothing when the window is gone, has no handler or is
// being destroyed (the destroy event itself excepted). Without the lock.
void deliver(const winshim_event& event);

// Events gathered under the lock and delivered, in order, once it is released.
class Outbox {
 public:
  void add(const std::optional<winshim_event>& event);
  // The notifications hwnd's messages raised (dropped for a window without a top-level window).
  void take_notifications(Registry& r, int32_t hwnd);
  void deliver() const;

 private:
  std::vector<winshim_event> events_;
};

}  // namespace winshim
