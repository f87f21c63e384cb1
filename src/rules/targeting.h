// Enemy targeting over the board: the nearest living hero as the crow flies, ties by a coin toss.
#pragma once

#include "state/board_state.h"
#include "state/random.h"

// Sets Mob.target of the enemy in `slot` (0 when no hero is left).
void pickatarget(BoardState& board, Random& random, int slot);
