// The rules number a recording carries: a replay refuses a recording of
// another one, as a change meant to change games would make it differ. Raise
// RulesNumber with every such change, which is every change of the saved
// games' hashes in tests/perf/output_hashes.inc; RulesTableDigest is then set
// to that table's new digest (OutputHashes.TheRulesNumberFollowsTheTable
// fails until both are raised, and prints the digest).
#pragma once

#include <cstdint>

constexpr int RulesNumber = 1;
// FNV-1a 64 over the table's rows as "RUN TICK SAVE\n" (the frames' hashes
// are left out: drawing changes no game).
constexpr uint64_t RulesTableDigest = 0x8176208e502e4a97ull;
