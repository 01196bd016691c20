// The toolkit's procedure in front of the native one of the controls that need it (trees,
// buttons, toolbars); the control's LiveControl rides in its GWLP_USERDATA.
#pragma once

#include "platform/ui/win32/live_controls.h"

namespace ui::win32 {

void subclass(LiveControl& control);

}  // namespace ui::win32
