// Win32 window-message declarations: the real ones on Windows, winshim's own on Linux. Both keep
// the Win32 names, values and field order, so code that drives a tree view compiles unchanged.
#pragma once

#ifdef _WIN32
#include <windows.h>
// commctrl.h builds on the types of windows.h.
#include <commctrl.h>
#else
#include <winshim.h>
#endif
