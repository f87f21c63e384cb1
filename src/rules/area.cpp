// The area and furniture options: Shield, Smoke bombs, Flip table, and the throws.
#include "state/game_state.h"

bool Game::doshield() { return true; }
bool Game::dosmoke() { return true; }
bool Game::doflip() { return true; }
bool Game::dothrowperson(const std::string&) { return true; }
bool Game::dothrowtable(const std::string&) { return true; }
bool Game::dothrowchair(const std::string&) { return true; }
