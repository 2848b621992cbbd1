// The program's icon for the desktop: the home planet with a Zerkovan-51
// climbing past it, drawn with the game's own art at any size.
#pragma once

#include <cstdint>
#include <vector>

// size x size pixels as straight (not premultiplied) RGBA bytes, row by row
// from the top; transparent around the pictures.
std::vector<uint8_t> programIcon(int size);
