// The counting allocator: malloc and free underneath, a count on the side.
#include "tests/support/counting_allocator.h"

#include <cstddef>
#include <cstdlib>
#include <new>

// Replaces the program's global operator new and delete. Each new form shown goes through
// allocate, which raises the count only while the flag is set; the delete forms never touch it, so
// the total is of requests made, not of blocks still live.
bool countingAllocations = false;
long allocationsCounted = 0;

// A place for a debugger's breakpoint: each counted allocation passes here.
[[gnu::noinline]] void allocationCounted() { ++allocationsCounted; }

namespace {

void* allocate(std::size_t size, std::size_t alignment) {
    // Counted before the memory is obtained, so a request that then fails is counted too.
    if (countingAllocations) allocationCounted();
    // malloc(0) may return null, which would be taken below for exhausted memory; new must give a
    // non-null pointer even for size 0.
    if (size == 0) size = 1;
    // aligned_alloc wants a size that is a multiple of the alignment, so it is rounded up: 100
    // bytes at alignment 64 become 163 / 64 * 64 = 128.
    void* p = alignment > alignof(std::max_align_t) ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                                                    : std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}

}  // namespace

// Alignment 0 always selects the malloc branch.
void* operator new(std::size_t size) { return allocate(size, 0); }
void* operator new[](std::size_t size) { return allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return allocate(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocate(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // The bad_alloc must be caught here: leaving a noexcept function, it would end the program.
    try { return allocate(size, 0); } catch (...) { return nullptr; }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try { return allocate(size, 0); } catch (...) { return nullptr; }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// free accepts blocks from aligned_alloc as well as malloc, so size and alignment can be ignored.
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

