// Closing and destroying windows. Called without the registry lock: a top-level window reports
// both to its event handler.
#pragma once

#include <cstdint>

namespace winshim {

// Destroys hwnd and everything inside it. A top-level window reports WINSHIM_EVENT_DESTROY first,
// while its controls still exist; one that is already being destroyed is left to that.
void destroy(int32_t hwnd);

// The close request of a top-level window, then its destruction; nothing while it is closing or
// being destroyed, and with by_person nothing unless a person can reach it.
void close(int32_t window, bool by_person);

}  // namespace winshim
