// The game's one pseudo-random generator: uniform non-negative 31-bit values,
// seedable so that a run can be replayed.
#pragma once

#include <cstdint>

class Rng {
public:
    void seed(uint64_t s) {
        state_ = s ^ 0x9E3779B97F4A7C15ull;
        if (state_ == 0) state_ = 1;
    }
    // Next uniform value in 0..2^31-1 (xorshift64*).
    uint32_t next31() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 33);
    }
    uint64_t state() const { return state_; }
    void setState(uint64_t s) { state_ = s ? s : 1; }

private:
    uint64_t state_ = 1;
};
