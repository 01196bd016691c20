// The module's DLL entry point. Loading does nothing beyond the C++ runtime's start-up: the module
// state is created by the first export call. At unload the runtime runs the static destructors
// after this function returns, which releases the module state and the libraries it loaded.
// Thread notifications stay on: the statically linked C++ runtime relies on them.
#include <windows.h>

#include "platform/win32/process_state.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID reserved) {
  // A non-null reserved pointer at detach means the process is ending, not FreeLibrary.
  if (reason == DLL_PROCESS_DETACH && reserved != nullptr) {
    platform::win32::set_process_terminating();
  }
  return TRUE;
}
