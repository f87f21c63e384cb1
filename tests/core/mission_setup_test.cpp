// A mission's tables written into a board and a campaign of their own, with no game or window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campaign/mission_setup.h"

namespace {

// One mission's expected board. Slots count from 1, as in Mob, while the roster list here counts
// from 0.
struct MissionCase {
    const char* what;
    int mission;
    const char* objective;
    int maxa, maxb;
    int mobcount, itemcount;
    std::vector<std::pair<int, int>> roster;  // the tiles of slots 1 to 3 afterwards
    std::string firstenemy;
    int firstenemyslot;
};

// Three heroes placed on tile 9, 9, which lies outside the boards tested here, so a hero whom the
// mission does not move can be told from one it places.
BoardState roster() {
    BoardState board;
    board.mobcount = 3;
    for (int slot = 1; slot <= 3; slot++) {
        board.Mob[slot].name = "Hero " + std::to_string(slot);
        board.Mob[slot].aliance = 1;
        board.Mob[slot].a = 9;
        board.Mob[slot].b = 9;
    }
    return board;
}

}  // namespace

TEST(MissionSetup, each_missions_tables_fill_the_board_and_the_campaign) {
    // The test mission cuts the mob count to its own two heroes, so its first enemy takes slot 3
    // and the third tile listed, 2, 2, is that enemy's. The other missions keep all three heroes
    // and begin their enemies at slot 4. In the second mission only slot 1 leaves 9, 9.
    const std::vector<MissionCase> cases = {
        {"the test mission brings two heroes", 0, "Invade the mobster meeting at the pool hall.", 5, 5, 14, 9,
         {{2, 5}, {2, 5}, {2, 2}}, "Mobster Tony", 3},
        {"the first mission adds its punks before the furniture", 1, "Defeat the punks at the tattoo parlor.", 4, 3,
         6, 2, {{1, 2}, {1, 2}, {1, 2}}, "Punk Jessie", 4},
        {"the second mission moves the first hero", 2, "Invade the mobster meeting at the pool hall.", 5, 5, 9, 9,
         {{3, 1}, {9, 9}, {9, 9}}, "Mobster Tony", 4},
        {"the third mission places two heroes", 3, "Intercept the shipment at the dock.", 5, 5, 9, 9,
         {{3, 1}, {5, 3}, {9, 9}}, "Mobster Tony", 4},
    };
    for (const MissionCase& c : cases) {
        BoardState board = roster();
        CampaignState campaign;
        const MissionTable& table = missiontable(c.mission);
        // Heroes go first because they settle how many slots are taken before the enemies are
        // added: after this call the test mission has a mob count of 2, and the full board ends at
        // 14.
        setupheroes(board, campaign, table);
        setupboard(board, table);
        EXPECT_EQ(campaign.objective, c.objective) << c.what;
        EXPECT_EQ(board.maxa, c.maxa) << c.what;
        EXPECT_EQ(board.maxb, c.maxb) << c.what;
        EXPECT_EQ(board.mobcount, c.mobcount) << c.what;
        EXPECT_EQ(board.itemcount, c.itemcount) << c.what;
        for (int slot = 1; slot <= 3; slot++) {
            EXPECT_EQ(board.Mob[slot].a, c.roster[slot - 1].first) << c.what << " slot " << slot;
            EXPECT_EQ(board.Mob[slot].b, c.roster[slot - 1].second) << c.what << " slot " << slot;
        }
        EXPECT_EQ(board.Mob[c.firstenemyslot].name, c.firstenemy) << c.what;
        EXPECT_EQ(board.Mob[c.firstenemyslot].aliance, 2) << c.what;
    }
}

TEST(MissionSetup, the_test_missions_heroes_keep_their_own_uses_to_be_given_back) {
    BoardState board = roster();
    // A leftover from the hero who held this slot. It must be overwritten, or a victory would hand
    // Batman 7 uses of his first ability whatever he started with.
    board.Mob[1].abilitysaved[1] = 7;
    CampaignState campaign;
    setupheroes(board, campaign, missiontable(0));
    EXPECT_EQ(board.mobcount, 2);
    EXPECT_EQ(board.Mob[1].name, "Batman");
    EXPECT_EQ(board.Mob[2].name, "Ironman");
    EXPECT_EQ(board.Mob[2].abilitycount, 10);
    // Abilities are numbered from 1 up to and including abilitycount.
    for (int j = 1; j <= board.Mob[1].abilitycount; j++)
        EXPECT_EQ(board.Mob[1].abilitysaved[j], board.Mob[1].abilityuses[j]) << board.Mob[1].abilityname[j];
    EXPECT_EQ(board.Mob[1].health, board.Mob[1].maxhealth);
    EXPECT_EQ(board.Mob[1].fight, board.Mob[1].maxfight);
}

TEST(MissionSetup, giving_abilities_replaces_those_held) {
    BoardState board;
    board.give(1, "Net", 3);
    board.give(1, "Heal", 2);
    // Two abilities are held at this point. A count of 1 with Kick in first place shows that the
    // list was started afresh rather than added to.
    giveabilities(board, 1, {{"Kick", 4}});
    EXPECT_EQ(board.Mob[1].abilitycount, 1);
    EXPECT_EQ(board.Mob[1].abilityname[1], "Kick");
    EXPECT_EQ(board.Mob[1].abilityuses[1], 4);
}
