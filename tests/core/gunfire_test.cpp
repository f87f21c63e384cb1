// Enemy gunfire: reloading with its side step, aiming at the target's tile, and the shot.
#include "enemy_board.h"
#include "rules/gunfire.h"

namespace {

// The size test has to come first: for a text shorter than the ending, the unsigned subtraction
// would wrap around and compare would throw out_of_range.
bool endswith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// One draw picks the step: 1 lowers the column, 2 raises it, 3 lowers the row, 4 raises it, and 5
// or 7 means no step. With draw 2 a gunman at 3, 2 goes to 4, 2, while one already at 4, 2 stays
// there, since column 5 is off the board. Moved or not, he ends up loaded.
TEST(Gunfire, reloading_steps_aside_when_the_draw_proposes_a_tile_on_the_board) {
    struct Case {
        int draw;  // r from 1 to 7
        int a, b;  // the gunman's tile on a 4 x 3 board
        std::string status, tiletag;
        int enda, endb;
    };
    const std::vector<Case> cases = {
        {1, 1, 2, "", "", 1, 2},  // column 0 is off the board: stays put and only loads
        {1, 3, 2, "", "", 2, 2},         {2, 3, 2, "", "", 4, 2},  {2, 4, 2, "", "", 4, 2},
        {3, 3, 2, "", "", 3, 1},         {3, 3, 1, "", "", 3, 1},  {4, 3, 2, "", "", 3, 3},
        {4, 3, 3, "", "", 3, 3},         {5, 3, 2, "", "", 3, 2},  {7, 3, 2, "", "", 3, 2},
        {1, 3, 2, "", "[Smoke]", 3, 2},  // standing in smoke: no step
        {2, 3, 2, "[Netted]", "", 3, 2},
    };
    for (const Case& c : cases) {
        EnemyBoard board(4, 3);
        board.hero("Ann", 1, 1);
        const int moe = board.enemy("Moe", 3, c.a, c.b, 16, 4, 6, "[Reload]");
        // A status or a tile tag can each hold the gunman back; both cases use a draw that does
        // move him from this same tile when the two are empty.
        board[moe].status = c.status;
        board.g.tiletag[c.a][c.b] = c.tiletag;
        // Seeded for the first draw out of 7, so the expected tiles hold only while gunreload
        // draws its step before anything else from this generator.
        board.g.random.seed(seedfirstdraw(7, c.draw));
        const std::string report = gunreload(board.g, board.g.random, moe);
        EXPECT_EQ(board[moe].action, "[Loaded]");
        EXPECT_EQ(board[moe].a, c.enda) << "draw " << c.draw;
        EXPECT_EQ(board[moe].b, c.endb) << "draw " << c.draw;
        const bool moved = c.enda != c.a || c.endb != c.b;
        // rfind from position 0 can match only at the very start, so the rest of the sentence is
        // left open here.
        EXPECT_EQ(report.rfind(moved ? "Moe moves to " + saycoords(c.enda) + ", " + std::to_string(c.endb) + " and loaded "
                                     : "Moe loads ",
                               0),
                  0u)
            << report;
        // After a step, lasta and lastb hold the tile he left.
        if (moved) {
            EXPECT_EQ(board[moe].lasta, c.a);
            EXPECT_EQ(board[moe].lastb, c.b);
        }
    }
}

// Aiming stores the target's column and row in the action, so the later shot goes to a tile and
// not to a person. Smoke on the target's tile gives an empty report and leaves the gun loaded, so
// the same call succeeds once the smoke is gone.
TEST(Gunfire, aiming_fixes_the_target_tile_or_waits_in_smoke) {
    EnemyBoard board;
    const int ann = board.hero("Ann", 2, 4);
    const int moe = board.enemy("Moe", 3, 5, 5, 16, 4, 6, "[Loaded]");
    board[moe].target = ann;
    board.g.tiletag[2][4] = "[Smoke]";
    EXPECT_EQ(gunaim(board.g, board.g, moe), "");
    EXPECT_EQ(board[moe].action, "[Loaded]");
    board.g.tiletag[2][4] = "";
    const std::string report = gunaim(board.g, board.g, moe);
    EXPECT_EQ(board[moe].action, "[Shoot,2,4]");
    EXPECT_TRUE(endswith(report, " gun at Ann, at B, 4.  ")) << report;
    int column = 0, row = 0;
    // The tag must be found behind another one, and a column may have two digits.
    ASSERT_TRUE(readshoottag("[Shield][Shoot,12,3]", column, row));
    EXPECT_EQ(column, 12);
    EXPECT_EQ(row, 3);
}

TEST(Gunfire, a_gunman_without_a_target_stays_loaded) {
    EnemyBoard board;
    const int moe = board.enemy("Moe", 3, 5, 5, 16, 4, 6, "[Loaded]");
    EXPECT_EQ(gunaim(board.g, board.g, moe), "");
    EXPECT_EQ(board[moe].action, "[Loaded]");
}

// Each person on the tile loses the full 6: Ann 20 to 14, Bob 5 to -1, Tony 10 to 4. Health is not
// clamped at zero, and a death gets its own sentence after the shared one.
TEST(Gunfire, three_people_hit_by_one_shot_are_named_in_one_sentence) {
    EnemyBoard board;
    const int ann = board.hero("Ann", 2, 2, 20);
    const int bob = board.hero("Bob", 2, 2, 5);
    const int tony = board.enemy("Tony", 2, 2, 2, 10);  // the gunman's own side is hit as well
    const int moe = board.enemy("Moe", 3, 5, 2, 16, 4, 6, "[Shoot,2,2]");
    const std::string report = gunshoot(board.g, board.g, board.g.random, moe);
    EXPECT_TRUE(endswith(report, " gun at location B, 2.  Ann, Bob and Tony were shot by Moe, suffering 6 damage.  "
                                 "Bob dropped dead from the injuries.  "))
        << report;
    EXPECT_EQ(board[ann].health, 14);
    EXPECT_EQ(board[bob].health, -1);
    EXPECT_EQ(board[tony].health, 4);
    EXPECT_EQ(board[moe].action, "[Reload]");
    EXPECT_EQ(board[ann].earned + board[bob].earned, 1);  // one random hero earns the point
}

// Smoke and an overturned table stop the shot for the whole tile, while a shield covers only its
// holder: with Ann fighting and Bob shielded, Ann drops from 20 to 14 and Bob is reported
// separately. If everyone is shielded, the report is the plain miss. The gun needs reloading after
// a miss too.
TEST(Gunfire, shields_smoke_and_overturned_tables) {
    struct Case {
        std::string tiletag, annaction, bobaction, ending;
        double annhealth;
    };
    const std::vector<Case> cases = {
        {"[Smoke]", "", "", "Moe unleashes a hail of bullets into the thick smoke at location C, 3, but hits nothing.  ", 20},
        {"[Table]", "", "",
         "Moe unleashes a hail of bullets at location C, 3, but the overturned table absorbs the shots.  ", 20},
        {"", "[Shield]", "[Shield]", " gun at location C, 3, but hits nothing.  ", 20},
        {"", "[Fight]", "[Shield]",
         " gun at location C, 3.  Ann was shot by Moe, suffering 6 damage.  Bob was safe behind a shield.  ", 14},
        {"", "", "", " gun at location C, 3.  Ann and Bob were shot by Moe, suffering 6 damage.  ", 14},
    };
    for (const Case& c : cases) {
        EnemyBoard board;
        const int ann = board.hero("Ann", 3, 3);
        const int bob = board.hero("Bob", 3, 3);
        board[ann].action = c.annaction;
        board[bob].action = c.bobaction;
        board.g.tiletag[3][3] = c.tiletag;
        const int moe = board.enemy("Moe", 3, 1, 1, 16, 4, 6, "[Shoot,3,3]");
        const std::string report = gunshoot(board.g, board.g, board.g.random, moe);
        EXPECT_TRUE(endswith(report, c.ending)) << report;
        EXPECT_EQ(board[ann].health, c.annhealth);
        EXPECT_EQ(board[moe].action, "[Reload]");
    }
}

// The shot takes Tony from 3 to -3. Ann stands elsewhere and did not fire, yet the point is hers,
// as she is the one recruited hero.
TEST(Gunfire, an_enemy_shot_dead_by_its_own_side_earns_a_hero_the_point) {
    EnemyBoard board;
    board.hero("Ann", 1, 1);
    board.g.mobcount = 3;  // slots 2 and 3 are not recruited
    const int tony = board.enemy("Tony", 2, 4, 4, 3);
    const int moe = board.enemy("Moe", 3, 1, 4, 16, 4, 6, "[Shoot,4,4]");
    gunshoot(board.g, board.g, board.g.random, moe);
    EXPECT_LE(board[tony].health, 0);
    EXPECT_EQ(board[1].earned, 1);
}

TEST(Gunfire, a_death_with_no_hero_in_the_first_slots_earns_nobody_a_point) {
    EnemyBoard board;
    // Set before the enemies are added, so that they do not fill the roster slots the point is
    // drawn from.
    board.g.mobcount = 3;  // three empty roster slots: nobody can be drawn
    const int tony = board.enemy("Tony", 2, 4, 4, 3);
    const int moe = board.enemy("Moe", 3, 1, 4, 16, 4, 6, "[Shoot,4,4]");
    gunshoot(board.g, board.g, board.g.random, moe);
    EXPECT_LE(board[tony].health, 0);
    EXPECT_EQ(board[1].earned + board[2].earned + board[3].earned, 0);
}

// One gunman goes through the cycle with her state carried along: reload, aim, shoot. The step
// from 4, 1 to C, 1 comes from draw 1, and draw 6 leaves her in place.
TEST(Gunfire, the_whole_sentences_of_the_cycle) {
    EnemyBoard board(4, 3);
    const int ann = board.hero("Ann", 2, 3);
    const int vicky = board.g.newmob("Vicky", "F", 3, 16, 4, 1, 4, 6, "[Reload]", 0, "");
    board[vicky].target = ann;
    board.g.random.seed(seedfirstdraw(7, 6));
    EXPECT_EQ(gunreload(board.g, board.g.random, vicky), "Vicky loads her gun.  ");
    board.g.random.seed(seedfirstdraw(7, 1));
    // The first reload left her loaded, so the action is put back to reload a second time.
    board[vicky].action = "[Reload]";
    EXPECT_EQ(gunreload(board.g, board.g.random, vicky), "Vicky moves to C, 1 and loaded her gun.  ");
    EXPECT_EQ(gunaim(board.g, board.g, vicky), "Vicky aims her gun at Ann, at B, 3.  ");
    EXPECT_EQ(gunshoot(board.g, board.g, board.g.random, vicky), "Vicky fires her gun at location B, 3.  Ann was shot by Vicky, suffering 6 damage.  ");
    // The shot has used up its tag; this one is set by hand and points at a tile where nobody
    // stands.
    board[vicky].action = "[Shoot,1,1]";
    EXPECT_EQ(gunshoot(board.g, board.g, board.g.random, vicky), "Vicky fires her gun at location A, 1, but hits nothing.  ");
}
