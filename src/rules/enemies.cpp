// The enemies: review, targeting, planning and deeds.
#include "state/game_state.h"

void Game::mobcheck() {}
void Game::pickatarget(int) {}
void Game::listenemyoptions(int) {}
void Game::doenemyoption(int, const std::string&) {}
void Game::enemyoption(const std::string&) {}
