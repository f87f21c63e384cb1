// The campaign as a value: the mission under way, its objective, the story's "$S" text, the
// creation menu's bonus choices, and the roster the test mission borrows and gives back.
#pragma once

#include <array>
#include <string>

#include "state/board_state.h"

constexpr int lastmission = 3;  // missions 1 to 3 make the campaign
constexpr int thirdvigilantemission = 4;  // the Hideout offers the third vigilante from this mission on

struct CampaignState {
    int mission = 0;
    std::string objective;
    std::string stext;
    int bonus1 = 1, bonus2 = 1, bonus3 = 1;
    // The campaign as the test mission found it, put back when that mission ends in any way.
    bool campaignkept = false;
    std::array<MobRecord, 3> keptroster{};  // roster slots 1 to 3
    int keptmission = 0;
    int keptselected = 1;
};
