// A hint to the cache that a later step will read the byte at p. Nothing
// changes if it is wrong. An instruction the optimiser keeps: the builtin is
// dropped as dead code in some loops.
#pragma once

inline void prefetchRead(const void* p) {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(p)));
#else
    __builtin_prefetch(p);
#endif
}
