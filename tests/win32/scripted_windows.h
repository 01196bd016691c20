// The module's windows on real Win32 windows, each driven by its script as a person would drive
// it once it shows (a window still open after its script gets its close box).
#pragma once

#include <string>

#include "context.h"
#include "module.h"
#include "window_scenario.h"

namespace wt {

// Opens the scenario's window through its export, with the scripts for the windows that open;
// the export's result as text.
std::string open_scripted(Context& c, const Module& module, const scenarios::WindowScenario& s,
                          scenarios::Scripts& scripts);

}  // namespace wt
