// The end of a mission: victory or defeat.
#include "state/game_state.h"

void Game::endcheck() {}
