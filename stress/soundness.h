// Checks that the game object is still sound: what must hold after every key, whatever was pressed.
#pragma once

#include <string>

#include "state/game_state.h"

// An empty text when everything holds, else a description of the first fault found. `lastkey` is
// the key code just handled (0 for none or a click): after an arrow the options menu's position is
// back within its list.
std::string soundness(const Game& game, int lastkey = 0);
