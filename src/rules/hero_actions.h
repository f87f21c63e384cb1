// Small pieces shared by the hero's action families: finding the person an option names,
// directions and landing tiles, and counting blows.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "state/game_state.h"

namespace actions {

// A slot the families may act on: a used slot of the mob table, never slot 0.
inline bool usable(const Game& g, int slot) { return slot >= 1 && slot <= g.mobcount && slot < tableslots; }

// Writes every slot whose word + name is the whole option into the hero's target, so the highest
// one wins, and returns the target the family then acts on (0 when there is none to act on).
inline int aimat(Game& g, int h, const std::string& option, const std::string& word) {
    for (int t = 1; t <= g.mobcount; t++)
        if (option == word + g.Mob[t].name) g.Mob[h].target = t;
    return usable(g, g.Mob[h].target) ? g.Mob[h].target : 0;
}

// The highest slot whose word + name is the whole option, 0 when none is.
inline int named(const Game& g, const std::string& option, const std::string& word) {
    int found = 0;
    for (int t = 1; t <= g.mobcount; t++)
        if (option == word + g.Mob[t].name) found = t;
    return found;
}

// One of the four directions an option can end with.
struct Heading {
    const char* word;  // " North", as appended to the option
    int da, db;        // the step in column and row
};
inline constexpr Heading headings[4] = {{" North", 0, -1}, {" South", 0, 1}, {" East", 1, 0}, {" West", -1, 0}};

// The heading the option ends with, or nullptr.
inline const Heading* headingof(const std::string& option) {
    for (const Heading& h : headings) {
        const std::string word = h.word;
        if (option.size() >= word.size() && option.compare(option.size() - word.size(), word.size(), word) == 0)
            return &h;
    }
    return nullptr;
}

// A tile moved back onto the board where it would lie beyond an edge.
inline int keepcolumn(const Game& g, int a) { return std::clamp(a, 1, std::max(1, g.maxa)); }
inline int keeprow(const Game& g, int b) { return std::clamp(b, 1, std::max(1, g.maxb)); }

// (x - y) x 4 truncated toward zero. Fighting values are kept to two decimals, so the sum is done
// in hundredths: a difference of exactly 0.25 is one blow, whatever the binary fractions make of it.
inline int blows(double x, double y) {
    auto hundredths = [](double v) { return std::isfinite(v) ? std::llround(std::clamp(v, -1e9, 1e9) * 100) : 0LL; };
    return static_cast<int>((hundredths(x) - hundredths(y)) * 4 / 100);
}

// Appends the k-th name of a list, with its marker for Game::joinnames.
inline void addname(std::string& message, int& k, const std::string& name) {
    k++;
    message += name + Game::namemarker(k);
}

}  // namespace actions
