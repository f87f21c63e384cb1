// Enemy deeds over the board: a planner carries out its planned throw, kick or hurled chair.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/narrator.h"
#include "state/board_state.h"

namespace crowds {
class Tiles;
}

// Carries out the plan (such as "[Kick West]") of the enemy in `slot`; a plan of no deed does nothing.
// With `tiles`, those on a tile are looked for among those it has there, and it is told of who is
// kicked or thrown elsewhere. With `hurt`, each slot whose health the deed takes is added with its
// health before, in the order they are hit.
void doenemyoption(BoardState& board, Narrator& narrator, int slot, const std::string& plan, crowds::Tiles* tiles = nullptr,
                   std::vector<std::pair<int, double>>* hurt = nullptr);
