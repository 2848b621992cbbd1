// Single-precision arc tangent of a heading slope, bit for bit the value of
// float(std::atan(double(q))) but mostly without calling the library.
#pragma once

// float(std::atan(double(q))), for every float q.
float headingAtan(float q);

// The same value from the fast approximation alone: false (result untouched)
// where the approximation cannot decide the rounding to float, or q is not
// finite, and the library has to answer.
bool headingAtanFast(float q, float& result);
