// Small pieces shared by the hero's action families: finding the person an option names and
// counting blows.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "rules/compass.h"
#include "rules/names.h"
#include "state/board_state.h"

namespace actions {

// A slot the families may act on: a used slot of the mob table, never slot 0.
inline bool usable(const BoardState& g, int slot) { return slot >= 1 && slot <= g.mobcount && slot < tableslots; }

// Writes every slot whose word + name is the whole option into the hero's target, so the highest
// one wins, and returns the target the family then acts on (0 when there is none to act on).
inline int aimat(BoardState& g, int h, const std::string& option, const std::string& word) {
    for (int t = 1; t <= g.mobcount; t++)
        if (option == word + g.Mob[t].name) g.Mob[h].target = t;
    return usable(g, g.Mob[h].target) ? g.Mob[h].target : 0;
}

// The highest slot whose word + name is the whole option, 0 when none is.
inline int named(const BoardState& g, const std::string& option, const std::string& word) {
    int found = 0;
    for (int t = 1; t <= g.mobcount; t++)
        if (option == word + g.Mob[t].name) found = t;
    return found;
}

// (x - y) x 4 truncated toward zero. Fighting values are kept to two decimals, so the sum is done
// in hundredths: a difference of exactly 0.25 is one blow, whatever the binary fractions make of it.
inline int blows(double x, double y) {
    auto hundredths = [](double v) { return std::isfinite(v) ? std::llround(std::clamp(v, -1e9, 1e9) * 100) : 0LL; };
    return static_cast<int>((hundredths(x) - hundredths(y)) * 4 / 100);
}

// Appends the k-th name of a list, with its marker for Game::joinnames.
inline void addname(std::string& message, int& k, const std::string& name) {
    k++;
    message += name + namemarker(k);
}

}  // namespace actions
