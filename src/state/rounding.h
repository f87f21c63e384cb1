// Rounding to the nearest whole number with halves going to the even neighbour, as every rounding
// of the game does, on the standard library alone and whatever the floating-point rounding mode.
#pragma once

#include <cmath>

inline double roundhalfeven(double x) {
    const double nearest = std::round(x);  // halves away from zero
    // Only an exact half can differ; its even neighbour is twice the nearest whole number to x / 2.
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return nearest;
}
