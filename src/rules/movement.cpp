// The movement and fighting-stance options: Move, Dive, Hook, Target, Don't target anyone.
#include "state/game_state.h"

void Game::domove(const std::string&) {}
void Game::dostopfighting() {}
void Game::dotarget(const std::string&) {}
void Game::dodive(const std::string&) {}
void Game::dohook(const std::string&) {}
