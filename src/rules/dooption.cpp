// Carrying out a hero's option.
#include "state/game_state.h"

void Game::dooption(std::string) {}
