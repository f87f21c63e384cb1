// A mission's outcome over the board: whether a side is still in the fight, and a victory's pay.
#pragma once

#include "state/board_state.h"

// A member of `side` still stands, or is still to arrive.
bool inthefight(const BoardState& board, int side);
// Each hero's earned points become upgrade points, paid once; every ability's uses are given back.
void payvictory(BoardState& board);
