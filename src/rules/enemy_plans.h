// The enemies' planning over the board: a planner's plan list as a value, and each enemy's step
// toward its target with the deed a planner draws from that list.
#pragma once

#include <string>
#include <vector>

#include "rules/narrator.h"
#include "state/board_state.h"
#include "state/random.h"

namespace crowds {
class Tiles;
}

// The entries one hero option of enemy `enemy` adds to its plan list ("[Kick West]",
// "[Throw chair North]", ...); none for a slot outside the table or a dazed enemy.
// With `tiles`, the heroes beside are looked for among those it has on the tiles beside.
void planentries(const BoardState& board, int enemy, const std::string& option, std::vector<std::string>& plan,
                 const crowds::Tiles* tiles = nullptr);
// The plan list of enemy `enemy`: the entries of its options, two empty entries (doing nothing is
// always among the choices), and "[Fight]" when its target stands on its tile.
// With `tiles`, the options and entries are looked for among those it has on the tiles concerned.
std::vector<std::string> enemyplan(const BoardState& board, int enemy, const crowds::Tiles* tiles = nullptr);
// A step of enemy `enemy` toward its target, engaging it, and a planner's next deed drawn from its
// plan list, which `narrator` shows; returns the step's report.
// `tiles`, when given, is told of the step and asked by the planning.
std::string enemyapproach(BoardState& board, Random& random, Narrator& narrator, int enemy, crowds::Tiles* tiles = nullptr);
