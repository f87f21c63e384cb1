// Starting a mission: the heroes made ready, then the mission's set-up.
#include "state/game_state.h"

void Game::startusout() {}
