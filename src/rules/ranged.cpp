// The ranged and holding options: Blast, Bolas, Net, Pin, Grapnel.
#include "state/game_state.h"

bool Game::doblast(const std::string&) { return true; }
bool Game::dobolas(const std::string&) { return true; }
bool Game::donet(const std::string&) { return true; }
bool Game::dopin(const std::string&) { return true; }
bool Game::dograpnel(const std::string&) { return true; }
