// Rounding to the nearest whole number with halves going to the even neighbour, as every rounding
// of the game does, on the standard library alone and whatever the floating-point rounding mode.
#pragma once

#include <cmath>

inline double roundhalfeven(double x) {
    // From 2^52 up every double is whole; infinities and NaN stay as they are.
    if (!(std::fabs(x) < 4503599627370496.0)) return x;
    // Only exact steps: some C libraries' round() adds 0.5 first and so misrounds 0.49999999999999994.
    const double whole = std::trunc(x);
    const double fraction = std::fabs(x - whole);
    const double away = whole + (x < 0 ? -1.0 : 1.0);
    if (fraction < 0.5) return whole;
    if (fraction > 0.5) return away;
    return std::fmod(whole, 2.0) == 0 ? whole : away;
}
