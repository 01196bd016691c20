// Exports and host-library functions use the standard Windows calling convention on Windows;
// x86-64 Linux has only one.
#pragma once

#if defined(_WIN32)
#define DY_STDCALL __stdcall
#else
#define DY_STDCALL
#endif
