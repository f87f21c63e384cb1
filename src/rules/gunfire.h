// Enemy gunfire over the board: the gunman's reloading, aiming at the target's tile and shooting.
#pragma once

#include <string>

#include "rules/narrator.h"
#include "state/board_state.h"

namespace crowds {
class Tiles;
}
#include "state/random.h"

// The tags on a tile; a tile outside the table reads as bare.
const std::string& enemytiletag(const BoardState& board, int column, int row);
// The aimed tile of a shoot tag "[Shoot,column,row]" in an action; false when there is none.
bool readshoottag(const std::string& action, int& column, int& row);
// Each returns the report of its step ("" when it says nothing).
// "[Loaded]" becomes a shoot tag at the target's tile.
std::string gunaim(BoardState& board, Narrator& narrator, int gunman);
// "[Reload]" becomes "[Loaded]", perhaps with a side step.
std::string gunreload(BoardState& board, Random& random, int gunman);
// The shoot tag is fired and becomes "[Reload]"; with `tiles`, only those it has on the tile are
// looked at.
std::string gunshoot(BoardState& board, Narrator& narrator, Random& random, int gunman,
                     const crowds::Tiles* tiles = nullptr);
