// Shows the themed sample window filled with items, prints "shown" and closes it after `seconds`
// (for screenshots).
#pragma once

namespace uitest {

int show_sample(int seconds);

}  // namespace uitest
