// The test mission plays on the roster's first slots; the player's campaign is kept aside meanwhile.
#include "campaign/kept_campaign.h"

void keepcampaign(const BoardState& board, CampaignState& campaign, int selected) {
    for (int s = 1; s <= 3; s++) campaign.keptroster[static_cast<size_t>(s - 1)] = board.Mob[s];
    campaign.keptmission = campaign.mission;
    campaign.keptselected = selected;
    campaign.campaignkept = true;
}

bool restorecampaign(BoardState& board, CampaignState& campaign, int& selected) {
    if (!campaign.campaignkept) return false;
    campaign.campaignkept = false;
    for (int s = 1; s <= 3; s++) board.Mob[s] = campaign.keptroster[static_cast<size_t>(s - 1)];
    campaign.mission = campaign.keptmission;
    selected = campaign.keptselected;
    return true;
}
