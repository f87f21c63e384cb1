// Fight resolution: effective fighting values and the exchange of blows.
#include "state/game_state.h"

void Game::calcfight(int, double& temp3, double& temp5) { temp3 = temp5 = 0; }
double Game::calcfight2(int) { return 0; }
std::string Game::fightexchange(int) { return ""; }
