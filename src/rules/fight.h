// Fight resolution over the board alone: fighting values and the exchange of blows.
#pragma once

#include <string>

#include "state/board_state.h"

namespace crowds {
class Tiles;
}

// The fighting value of `fighter` among its side on its tile, and that of its target (0 none);
// with `tiles`, the groups are counted among those it has on the two tiles alone.
void calcfight(const BoardState& board, int fighter, double& fightervalue, double& targetvalue,
               const crowds::Tiles* tiles = nullptr);
// What the fighter's company on its tile adds to its fighting skill.
double calcfight2(const BoardState& board, int fighter);
// The exchange of blows between `fighter` and its target; returns the report for the message log.
std::string fightexchange(BoardState& board, int fighter, const crowds::Tiles* tiles = nullptr);
// The outcome of `blows` blows between `fighter` and `target` (the target's value `targetvalue`):
// damage, lost points, knock-outs, the earned point of a hero; returns the sentences that follow
// the exchange's opening.
std::string dealblows(BoardState& board, int fighter, int target, int blows, double targetvalue);
