// The picture of a cursor, as the window system takes it.
#pragma once

#include <array>
#include <cstdint>

// A monochrome cursor: 32 x 32, data and mask bits as rows of 4 bytes, top
// bit leftmost (data 1 + mask 1 black, data 0 + mask 1 white, 0/0 transparent).
struct CursorImage {
    std::array<uint8_t, 128> data{};
    std::array<uint8_t, 128> mask{};
    int hotX = 0, hotY = 0;
};
