// The missions' set-ups.
#include "state/game_state.h"

void Game::mission0() {}
void Game::mission1() {}
void Game::mission2() {}
void Game::mission3() {}
