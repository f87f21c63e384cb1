// The test mission plays on the roster's first slots; the player's campaign is kept aside meanwhile.
#include "state/game_state.h"

void Game::keepcampaign() {
    for (int s = 1; s <= 3; s++) keptroster[static_cast<size_t>(s - 1)] = Mob[s];
    keptmission = mission;
    keptselected = selected;
    campaignkept = true;
}

void Game::restorecampaign() {
    if (!campaignkept) return;
    campaignkept = false;
    for (int s = 1; s <= 3; s++) Mob[s] = keptroster[static_cast<size_t>(s - 1)];
    mission = keptmission;
    selected = keptselected;
    showselected();
}
