// Event names for reports.
#pragma once

#include "platform/ui/toolkit.h"

namespace ui::win32 {

const char* event_name(Event event);

}  // namespace ui::win32
