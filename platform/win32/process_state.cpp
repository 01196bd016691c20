/*
 * Keeps one flag that starts false and, once set, stays set.
 */
#include "platform/win32/process_state.h"

namespace platform::win32 {
namespace {
bool g_terminating = false;
}  // namespace

bool process_terminating() { return g_terminating; }
void set_process_terminating() { g_terminating = true; }

}  // namespace platform::win32
