// A header of the reference host, spelt from the source tree's root.
#include "refhost/module.h"
