// What the DLL entry point tells the rest of the Windows platform layer about the process.
#pragma once

namespace platform::win32 {

// True once DLL_PROCESS_DETACH came from process termination rather than FreeLibrary. The other
// DLLs of the process may be gone already, so clean-up must not release libraries then.
bool process_terminating();
void set_process_terminating();

}  // namespace platform::win32
