// Board queries: who and what stands on a tile, and who is held in a fight.
#include "state/game_state.h"

double Game::menhere(int, int, int, int, const std::string&) { return 0; }
int Game::itemshere(int, int, int) { return 0; }
int Game::finditem(int, int, const std::string&) { return 0; }
void Game::engagedcheck(int) {}
