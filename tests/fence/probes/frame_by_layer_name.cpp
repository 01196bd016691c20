// A header of a layer above, by its layer name.
#include "frame/descriptive_texts.h"
