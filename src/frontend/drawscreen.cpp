// The board drawn for onlookers below the mirrored sentence.
#include "state/game_state.h"

void Game::drawscreen() {}
