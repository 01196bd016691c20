// A base-services library that a host puts on LD_LIBRARY_PATH: it announces itself when the
// module's trace reaches it.
#include <cstdio>

extern "C" __attribute__((visibility("default"))) void decoy_trace(
    const char*, const char*,
    const char*) __asm__("\xcd\xe2\xb2\xbf\xbd\xd3\xbf\xda\x5f\xb4\xed\xce\xf3\xb1\xa8\xb8\xe6");

void decoy_trace(const char*, const char*, const char*) { std::puts("decoy trace"); }
