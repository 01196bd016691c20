// The groups of tests, one function per file.
#pragma once

namespace uitest {

void modal_tests();
void control_tests();
void form_tests();

// Shows the themed sample window filled with items, prints "shown" and closes it after `seconds`
// (for screenshots).
int show_sample(int seconds);

}  // namespace uitest
