// Checks that the game object is still sound: what must hold after every key, whatever was pressed.
#pragma once

#include <string>

#include "state/game_state.h"

// An empty text when everything holds, else a description of the first fault found.
std::string soundness(const Game& game);
