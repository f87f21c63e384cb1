// Carrying out a hero's option over the board: the direction asked through the narrator, the board's
// edge, the rows of the table of hero actions that act on it, and the finish.
#pragma once

#include <string>

#include "rules/narrator.h"
#include "state/board_state.h"

// `hero` carries out `option`; nothing for a slot outside the table.
void dooption(BoardState& board, Narrator& narrator, int hero, std::string option);
