// A mission's tables written into the board and the campaign: its objective, heroes, tiles,
// furniture and enemies, with no window involved.
#pragma once

#include "campaign/mission_tables.h"
#include "state/board_state.h"
#include "state/campaign_state.h"

// The objective, and the test mission's own heroes written over the roster's first slots.
void setupheroes(BoardState& board, CampaignState& campaign, const MissionTable& table);
// The heroes' tiles, the board's size, then the furniture and the enemies in the table's order.
void setupboard(BoardState& board, const MissionTable& table);
// The abilities of person `slot`, in place of those it had.
void giveabilities(BoardState& board, int slot, const AbilityList& abilities);
