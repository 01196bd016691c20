// The toolbar as the toolkit drives it: one message per call, and the toolkit's part of its
// procedure (its background in the theme colour).
#pragma once

#include <windows.h>
// commctrl.h builds on the types of windows.h.
#include <commctrl.h>

#include <string>

#include "platform/ui/win32/live_controls.h"

namespace ui::win32::toolbar {

void prepare(HWND toolbar);  // before the first button
// A text button whose command id and image are its index.
void add_button(HWND toolbar, int index, const std::string& caption);
void set_image_list(HWND toolbar, HIMAGELIST images);
void lay_out(HWND toolbar);  // after the buttons or their images changed

LRESULT procedure(LiveControl& toolbar, UINT msg, WPARAM wparam, LPARAM lparam);

}  // namespace ui::win32::toolbar
