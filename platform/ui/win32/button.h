// The owner-drawn button: its face in the three states (normal, hot, pressed) with the state's
// picture of its group beside the caption, greyed when disabled; and the toolkit's part of its
// procedure (tracking the mouse for the hot state, the hand cursor).
#pragma once

#include <windows.h>

#include "platform/ui/win32/live_controls.h"

namespace ui::win32::button {

void draw(const LiveControl& button, const DRAWITEMSTRUCT& item, HBRUSH face);

LRESULT procedure(LiveControl& button, UINT msg, WPARAM wparam, LPARAM lparam);

}  // namespace ui::win32::button
