// The close-combat options: Combo, Headbutt, Dust, Kick, Heal, Second wind.
#include "state/game_state.h"

bool Game::docombo(const std::string&) { return true; }
bool Game::doheal(const std::string&) { return true; }
bool Game::dosecondwind() { return true; }
bool Game::doheadbutt(const std::string&) { return true; }
bool Game::dokick(const std::string&) { return true; }
bool Game::dodust(const std::string&) { return true; }
