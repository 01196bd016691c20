/* malloc and its kin, defined here so that every allocation of the process (libmariadb, the
 * module, winshim) passes a counter on its way to glibc's own allocator. */
#include "heap_peak.h"

#include <stdatomic.h>
#include <stddef.h>

#if defined(__SANITIZE_ADDRESS__)

/* Under AddressSanitizer nothing is replaced, and the 0 makes count_heap_peak set no counter. */
int heap_counting(void) { return 0; }
long long heap_in_use(void) { return 0; }
long long heap_reset_peak(void) { return 0; }
long long heap_peak(void) { return 0; }

#else

#include <errno.h>
#include <malloc.h>

extern void* __libc_malloc(size_t size);
extern void __libc_free(void* p);
extern void* __libc_calloc(size_t n, size_t size);
extern void* __libc_realloc(void* p, size_t size);
extern void* __libc_memalign(size_t alignment, size_t size);

static _Atomic long long in_use;
static _Atomic long long peak;

/* Adds delta and lifts the peak if the new total exceeds it. With a peak of 1000 and a total of
   1100, the exchange stores 1100; if another thread stored 1200 first, it fails, reloads high as
   1200 and the loop ends. */
static void count(long long delta) {
  const long long now = atomic_fetch_add(&in_use, delta) + delta;
  long long high = atomic_load(&peak);
  while (now > high && !atomic_compare_exchange_weak(&peak, &high, now)) {
  }
}

/* The usable size, not the requested one, because free can read it again from the pointer alone,
   so additions and subtractions match. NULL counts 0, which covers failed allocations and
   free(NULL). */
static long long size_of(void* p) { return p != NULL ? (long long)malloc_usable_size(p) : 0; }

/* Exported from the executable, so that the shared libraries' calls land here too. */
#define EXPORTED __attribute__((visibility("default")))

EXPORTED void* malloc(size_t size) {
  void* p = __libc_malloc(size);
  count(size_of(p));
  return p;
}

EXPORTED void free(void* p) {
  /* Measured first, as the block may not be inspected once released. */
  count(-size_of(p));
  __libc_free(p);
}

EXPORTED void* calloc(size_t n, size_t size) {
  void* p = __libc_calloc(n, size);
  count(size_of(p));
  return p;
}

EXPORTED void* realloc(void* p, size_t size) {
  /* Read before the call, which may move or free the block. */
  const long long old = size_of(p);
  void* q = __libc_realloc(p, size);
  /* A NULL for a nonzero size means failure: p is still allocated and the count stays. */
  if (q != NULL) {
    count(size_of(q) - old);
  } else if (size == 0) {
    count(-old); /* glibc frees p */
  }
  return q;
}

EXPORTED void* memalign(size_t alignment, size_t size) {
  void* p = __libc_memalign(alignment, size);
  count(size_of(p));
  return p;
}

/* Counted inside memalign, so not again here. */
EXPORTED void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }

EXPORTED int posix_memalign(void** out, size_t alignment, size_t size) {
  void* p = memalign(alignment, size);
  if (p == NULL) return ENOMEM;
  *out = p;
  return 0;
}

int heap_counting(void) { return 1; }
long long heap_in_use(void) { return atomic_load(&in_use); }
long long heap_reset_peak(void) {
  const long long now = atomic_load(&in_use);
  atomic_store(&peak, now);
  return now;
}
long long heap_peak(void) { return atomic_load(&peak); }

#endif
