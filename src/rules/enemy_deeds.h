// Enemy deeds over the board: a planner carries out its planned throw, kick or hurled chair.
#pragma once

#include <string>

#include "rules/narrator.h"
#include "state/board_state.h"

namespace crowds {
class Tiles;
}

// Carries out the plan (such as "[Kick West]") of the enemy in `slot`; a plan of no deed does nothing.
// With `tiles`, those on a tile are looked for among those it has there, and it is told of who is
// kicked or thrown elsewhere.
void doenemyoption(BoardState& board, Narrator& narrator, int slot, const std::string& plan, crowds::Tiles* tiles = nullptr);
// False when carrying out the plan can take nobody's health: throwing a hero only dazes those it
// lands on. True for every plan that may be a kick, a table or a chair.
bool deedmayhurt(const std::string& plan);
