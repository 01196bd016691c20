// Exports and host-library functions use the standard Windows calling convention on Windows;
// x86-64 Linux has only one. An export is named by the module definition file on Windows; on
// Linux it is visible and its symbol carries the GBK bytes of its name (DY_EXPORT_NAME_n, from
// the generated export_names.h).
#pragma once

#if defined(_WIN32)
#define DY_STDCALL __stdcall
#else
#define DY_STDCALL
#endif

#if defined(_WIN32)
#define DY_EXPORT(n) extern "C"
#define DY_SYMBOL(n)
#else
#define DY_EXPORT(n) extern "C" __attribute__((visibility("default")))
#define DY_SYMBOL(n) __asm__(DY_EXPORT_NAME_##n)
#endif
