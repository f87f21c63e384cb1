// A mission's outcome read from a board alone: who is still in the fight, and a victory's pay.
#include <gtest/gtest.h>

#include <vector>

#include "campaign/mission_outcome.h"

TEST(MissionOutcome, a_side_is_in_the_fight_while_one_stands_or_is_still_to_arrive) {
    struct Case {
        const char* what;
        double health;
        int spawntime, turn;
        bool in;
    };
    // An arrival counts only while its turn lies ahead: on turn 3 a spawntime of 4 keeps the side
    // in the fight at zero health, but a spawntime of 3 no longer does.
    const std::vector<Case> cases = {
        {"standing", 5, 0, 3, true},
        {"knocked out", 0, 0, 3, false},
        {"still to arrive", 0, 4, 3, true},
        {"arriving this turn and down", 0, 3, 3, false},
    };
    for (const Case& c : cases) {
        BoardState board;
        board.turn = c.turn;
        board.mobcount = 2;
        board.Mob[1].aliance = 1;
        board.Mob[1].health = 10;
        board.Mob[2].aliance = 2;
        board.Mob[2].health = c.health;
        board.Mob[2].spawntime = c.spawntime;
        EXPECT_EQ(inthefight(board, 2), c.in) << c.what;
        // The hero in slot 1 stands throughout, so side 1 must stay in whatever becomes of side 2.
        EXPECT_TRUE(inthefight(board, 1)) << c.what;
    }
    // A board with nobody on it has no side in the fight.
    EXPECT_FALSE(inthefight(BoardState{}, 1));
}

TEST(MissionOutcome, a_victory_pays_the_heroes_once_and_gives_every_ability_its_uses_back) {
    BoardState board;
    board.mobcount = 2;
    board.Mob[1].aliance = 1;
    board.Mob[1].earned = 8;
    board.Mob[1].upgradepoints = 2;
    board.give(1, "Kick", 4);
    board.Mob[1].abilitysaved[1] = 4;
    // Three of the four kicks are spent, leaving one, so the 4 expected below can only come from
    // abilitysaved.
    board.useup(1, "Kick", 3);
    board.Mob[2].aliance = 2;
    board.Mob[2].earned = 5;
    payvictory(board);
    EXPECT_EQ(board.Mob[1].upgradepoints, 10);
    EXPECT_EQ(board.Mob[1].earned, 0);
    EXPECT_EQ(board.Mob[1].abilityuses[1], 4);
    EXPECT_EQ(board.Mob[2].upgradepoints, 0);  // an enemy earns nothing
    // The first payment turned 2 points and 8 earned into 10 and set earned to zero, so paying
    // again adds nothing.
    payvictory(board);
    EXPECT_EQ(board.Mob[1].upgradepoints, 10);
}
