// The owner-drawn picture box: one image of its group on the background it stands on.
#pragma once

#include <windows.h>

#include "platform/ui/win32/live_controls.h"

namespace ui::win32::picture {

void draw(const LiveControl& picture, const DRAWITEMSTRUCT& item, HBRUSH background);

}  // namespace ui::win32::picture
