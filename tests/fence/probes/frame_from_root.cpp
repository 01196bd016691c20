// The same header, spelt from the source tree's root.
#include "src/frame/descriptive_texts.h"
