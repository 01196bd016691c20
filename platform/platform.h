// The module's only view of the operating system. Linux implements it on libwinshim, Windows on
// user32 and the Windows loader; the module's logic never knows which one runs.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "platform/win_types.h"

namespace platform {

// SendMessageA to a native window; 0 for a window that does not exist.
intptr_t send_message(int32_t hwnd, uint32_t msg, uintptr_t wparam, intptr_t lparam);

// MessageBoxA without an owner; returns the button pressed (IDOK, IDYES, IDNO ...).
int32_t message_box(const char* text, const char* title, uint32_t style);

// The client connection (MYSQL*) behind a host's connection handle; nullptr when unknown.
void* connection(int32_t handle);

// A host library by its base name ("dll_Korlan"), found the way the platform's loader finds a
// plain file name; nullptr when it cannot be loaded, with the loader's error text in `error` for
// the one-time report of a missing library. Symbols are looked up by their exact bytes.
void* open_library(const char* base_name, std::string& error);
void* library_symbol(void* library, const char* name);
// Releases what open_library returned. On Windows nothing: the host's libraries stay in the
// process until it ends, since releasing them at the module's unload would happen under the
// loader lock.
void close_library(void* library);

// The calendar time of a moment in the local time zone, by the C library's thread-safe form.
std::tm local_time(std::time_t moment);

// A line for the host's programmer (a missing host library or function), ending in "\n": on
// stderr, and on Windows through OutputDebugString as well, where a host without a console sees
// it in a debugger or a debug-output viewer.
void report_line(const char* line);

}  // namespace platform
