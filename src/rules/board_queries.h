// Who and what stands on a tile, and who is held in a fight: queries over the board alone.
#pragma once

#include <string>

#include "state/board_state.h"

namespace crowds {
class Tiles;
}

// People standing alive on the tile (column, row) among slots `firstslot` to mobcount, of `side`
// (-1 every side); `reason` "fight" weighs each by what its status leaves of its strength.
double menhere(const BoardState& board, int firstslot, int column, int row, int side, const std::string& reason);
// menhere from slot 1, asking only those `tiles` has on the tile: the same sum in the same order.
double menhere(const BoardState& board, const crowds::Tiles& tiles, int column, int row, int side, const std::string& reason);
// Intact items on the tile among slots `firstslot` to itemcount.
int itemshere(const BoardState& board, int firstslot, int column, int row);
// The highest slot of an intact item named `name` on the tile; 0 none.
int finditem(const BoardState& board, int column, int row, const std::string& name);
// Sets Mob.engaged of `slot`: 1 when someone of another side holds its tile in a fight.
void engagedcheck(BoardState& board, int slot);
