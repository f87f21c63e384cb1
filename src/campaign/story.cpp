// Story text with its placeholders, and the pronouns.
#include "state/game_state.h"

std::string Game::translate(std::string text) { return text; }
std::string Game::heorshe(int) { return ""; }
std::string Game::himorher(int) { return ""; }
std::string Game::hisorher(int) { return ""; }
