// The campaign kept aside and put back over a board and a campaign alone.
#include <gtest/gtest.h>

#include "campaign/kept_campaign.h"

// Restoring hands back the roster, the mission and the selected slot, which returns through the
// reference as the 3 given when keeping. That uses up the kept copy: a second call returns false
// and leaves the newer name and selection alone.
TEST(KeptCampaign, what_is_kept_comes_back_once_and_nothing_kept_changes_nothing) {
    BoardState board;
    CampaignState campaign;
    campaign.mission = 2;
    board.Mob[1].name = "Kara";
    board.Mob[3].name = "Zed";
    keepcampaign(board, campaign, 3);
    board.Mob[1].name = "Batman";
    board.Mob[3].name = "Tony";
    campaign.mission = 0;
    int selected = 1;
    EXPECT_TRUE(restorecampaign(board, campaign, selected));
    EXPECT_EQ(board.Mob[1].name, "Kara");
    EXPECT_EQ(board.Mob[3].name, "Zed");
    EXPECT_EQ(campaign.mission, 2);
    EXPECT_EQ(selected, 3);
    board.Mob[1].name = "Ann";
    selected = 2;
    EXPECT_FALSE(restorecampaign(board, campaign, selected));
    EXPECT_EQ(board.Mob[1].name, "Ann");
    EXPECT_EQ(selected, 2);
}
