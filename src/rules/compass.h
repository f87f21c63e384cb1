// The four directions an option or a plan can name, and keeping a tile on the board.
#pragma once

#include <algorithm>
#include <string_view>

#include "rules/tags.h"
#include "state/board_state.h"

namespace compass {

struct Heading {
    std::string_view word;  // "North", as it ends an option ("Move North") or a plan ("[Kick North]")
    int da, db;             // the step in column and row
};
inline constexpr Heading headings[4] = {{"North", 0, -1}, {"South", 0, 1}, {"East", 1, 0}, {"West", -1, 0}};
inline constexpr const Heading& north = headings[0];

// The heading whose word ends the text after a blank, or nullptr.
inline const Heading* endingof(std::string_view text) {
    for (const Heading& h : headings)
        if (tags::endswith(text, h.word) && text.size() > h.word.size() && text[text.size() - h.word.size() - 1] == ' ')
            return &h;
    return nullptr;
}

// A tile moved back onto the board where it would lie beyond an edge; reckoned wide, so that a step
// from any place in memory cannot overflow before it is held.
inline int keepcolumn(const BoardState& g, long long a) {
    return static_cast<int>(std::clamp<long long>(a, 1, std::max(1, g.maxa)));
}
inline int keeprow(const BoardState& g, long long b) {
    return static_cast<int>(std::clamp<long long>(b, 1, std::max(1, g.maxb)));
}

}  // namespace compass
