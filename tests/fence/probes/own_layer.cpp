// A header of the layer itself.
#include "category/tree_items.h"
