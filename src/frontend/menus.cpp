// The spoken menus.
#include "state/game_state.h"

void Game::menus(int, int) {}
void Game::cycleme(int, int, int, int) {}
