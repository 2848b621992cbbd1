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

// The same for a byte a later step will write: the line is asked for to own.
inline void prefetchWrite(void* p) {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetchw %0" : : "m"(*static_cast<char*>(p)));
#else
    __builtin_prefetch(p, 1);
#endif
}
