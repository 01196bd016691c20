/* The process's heap in use, counted by malloc and free themselves, and its peak since the last
 * reset: the client memory an operation needs at its height (module, client library and all). */
#ifndef CATBENCH_HEAP_PEAK_H
#define CATBENCH_HEAP_PEAK_H

#ifdef __cplusplus
extern "C" {
#endif

/* 0 when the build cannot count (sanitizers bring their own allocator). */
int heap_counting(void);
long long heap_in_use(void);
/* Starts a new peak at the bytes in use now; returns them. */
long long heap_reset_peak(void);
long long heap_peak(void);

#ifdef __cplusplus
}
#endif

#endif
