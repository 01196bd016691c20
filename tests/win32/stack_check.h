// How many bytes of arguments a function removed from the stack when it returned: 4 per argument
// for the standard Windows calling convention, none for the C convention.
#pragma once

#include <cstdint>

extern "C" uint32_t dy_bytes_popped_by(const void* function, const uint32_t* arguments,
                                       uint32_t count);
