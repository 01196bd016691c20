// The module's window declarations, linked from the module's sources: the one table the Win32
// backend numbers the controls from (platform/ui/win32/control_ids.h), so that the test host
// finds each control by its declared name as the module's own window does.
#pragma once

#include <string>

#include "platform/ui/toolkit.h"

namespace wt {

// The declaration of the window of that name; nullptr for an unknown name.
const ui::Window* declared_window(const std::string& name);

}  // namespace wt
