// The option list of a person and the message log.
#include "state/game_state.h"

void Game::listoptions(int) {}
void Game::list2additem(const std::string&) {}
void Game::list1additem(const std::string&) {}
