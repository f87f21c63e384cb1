// The player's review of the enemies on the cursor's tile: one enemy a key, said through the narrator.
#pragma once

#include "rules/narrator.h"
#include "state/board_state.h"
#include "state/menu_position.h"

// The next enemy on the cursor's tile after the one reviewed last (`looked`), its health, skill,
// state and what it will do; "No enemies here." when there is none.
void mobcheck(const BoardState& board, MenuPosition& position, Narrator& narrator);
