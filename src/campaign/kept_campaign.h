// The player's campaign kept aside while the test mission plays on the roster's first slots, over
// the board, the campaign and the selected hero alone.
#pragma once

#include "state/board_state.h"
#include "state/campaign_state.h"

// Keeps roster slots 1 to 3, the mission and the selected hero.
void keepcampaign(const BoardState& board, CampaignState& campaign, int selected);
// Puts them back; false, and nothing done, when nothing is kept.
bool restorecampaign(BoardState& board, CampaignState& campaign, int& selected);
