/* A C caller of winshim, for the test that the public header works from C. */
#ifndef WINSHIM_TESTS_FROM_C_H
#define WINSHIM_TESTS_FROM_C_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Builds a parent with one child from C; returns the item count (2), or -1 when a step failed. */
int32_t from_c_tree_round_trip(void);

#ifdef __cplusplus
}
#endif

#endif
