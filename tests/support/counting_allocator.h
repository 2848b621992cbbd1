// A replacement of the global allocator that counts the allocations made
// while countingAllocations is set (for the checks that a tick, or an agent's
// step, allocates nothing once warm). Linked into a program, it replaces
// operator new and delete for the whole program.
#pragma once

extern bool countingAllocations;
extern long allocationsCounted;
