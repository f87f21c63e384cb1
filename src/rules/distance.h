// How far apart two people stand as the crow flies: the distance the enemies pick their target by,
// and the player's search for the nearest enemy with it.
#pragma once

#include <cmath>

#include "state/board_state.h"

inline double straightline(const MobRecord& from, const MobRecord& to) {
    const double da = static_cast<double>(from.a) - to.a;
    const double db = static_cast<double>(from.b) - to.b;
    return std::sqrt(da * da + db * db);
}
