// The end of a turn over the board: the world answers the player's moves in one fixed order, and
// the narrator keeps the turn's log, speaks it and shows it.
#pragma once

#include "rules/narrator.h"
#include "state/board_state.h"
#include "state/random.h"

void endturn(BoardState& board, Random& random, Narrator& narrator);
