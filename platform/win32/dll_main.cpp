// The module's DLL entry point. Loading does nothing beyond the C++ runtime's start-up: the module
// state is created by the first export call. At unload the runtime runs the static destructors
// after this function returns; they release memory only, never a DLL (see kept_libraries.h).
// Thread notifications stay on: the statically linked C++ runtime relies on them.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
