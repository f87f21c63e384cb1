// The hit and knock-out cues of a deed: the health of every slot before it, and a cue for each
// person who lost some since.
#pragma once

#include <array>

#include "rules/narrator.h"
#include "state/board_state.h"

std::array<double, tableslots> healths(const BoardState& board);
// The cue of the one person in `slot`, whose health was `was` before the deed; what cuewounds says
// of that slot, for a deed that can hurt no one else.
void cuewound(const BoardState& board, Narrator& narrator, int slot, double was);
void cuewounds(const BoardState& board, Narrator& narrator, const std::array<double, tableslots>& before);
