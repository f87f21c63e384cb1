// The spoken sentence for one tile of the board.
#include "state/game_state.h"

void Game::saytile(int, int) {}
