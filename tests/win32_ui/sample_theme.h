// The sample window as a themed window of the module looks: items in its tree, list and combo,
// the theme's colour and image groups (the reference theme library's files, copied beside the
// program into "theme").
#pragma once

#include <windows.h>

#include <string>

#include "platform/ui/toolkit.h"

namespace uitest {

inline constexpr COLORREF kThemeColour = RGB(220, 232, 244);

// The group file of that name (e.g. "buttons.bmp") beside the program.
std::string theme_file(const char* name);

// Cell k of a reference group is filled with this colour.
COLORREF cell_colour(int k);

void fill_sample(ui::Form& form);
void theme_sample(ui::Form& form);

}  // namespace uitest
