// The end of a turn.
#include "state/game_state.h"

void Game::endturn() {}
