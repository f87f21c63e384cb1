// Enemy deeds: throws of heroes and tables, jump kicks and chairs hurled down a line.
#include "enemy_board.h"
#include "rules/enemy_deeds.h"

namespace {

// A planner with the abilities Throw and Kick, three uses each.
int planner(EnemyBoard& board, int a, int b, const std::string& plan, double fight = 6) {
    // Type 4 makes a planner; health 30 and gun 0 are the same for each test, while the plan is
    // stored as its action from the start.
    const int z = board.enemy("Bruiser", 4, a, b, 30, fight, 0, plan);
    // Starting the count at zero leaves Throw and Kick as the only abilities that uses() can find,
    // with three uses apiece.
    board.g.Mob[z].abilitycount = 0;
    board.g.give(z, "Throw", 3);
    board.g.give(z, "Kick", 3);
    return z;
}

// Looks up how many uses of an ability are left, so that a test can tell a deed that was paid for
// from one that merely waited.
int uses(EnemyBoard& board, int z, const std::string& ability) {
    // Abilities are numbered from 1, so the last one sits at abilitycount itself.
    for (int j = 1; j <= board.g.Mob[z].abilitycount; j++)
        if (board.g.Mob[z].abilityname[j] == ability) return board.g.Mob[z].abilityuses[j];
    // An ability that isn't listed gives -99, which no test expects, so a missing ability can't
    // pass for one with no uses left.
    return -99;
}

}  // namespace

// Ann shares the planner's tile C3 and is thrown one row north, onto Bob at row 2; north lowers b.
// Both end up with two Dazed tags, the deed leaves the plan, and Throw goes from 3 uses to 2.
TEST(EnemyDeeds, a_thrown_hero_lands_dazed_and_torn_free_of_knives) {
    EnemyBoard board;
    const int ann = board.hero("Ann", 3, 3);
    const int bob = board.hero("Bob", 3, 2);
    // Two tags rather than one, because the throw has to clear every Pinned tag and not just the
    // first.
    board[ann].status = "[Pinned][Pinned]";
    const int bruiser = planner(board, 3, 3, "[Throw Ann North]");
    doenemyoption(board.g, board.g, bruiser, board[bruiser].action);
    EXPECT_EQ(board[ann].a, 3);
    EXPECT_EQ(board[ann].b, 2);
    EXPECT_EQ(board[ann].status, "[Dazed][Dazed]");
    EXPECT_EQ(board[ann].health, 20);  // nobody is hurt by a throw
    EXPECT_EQ(board[bob].status, "[Dazed][Dazed]");
    EXPECT_EQ(board[bruiser].action, "");
    EXPECT_EQ(uses(board, bruiser, "Throw"), 2);
}

// A landing tile outside the board is pulled back to the nearest edge. Thrown north from row 1,
// Ann would land on row 0 and stays on row 1; thrown east from column 4 of 4, she stays on column
// 4. In the third case the kicker still steps into column 1, so both end on one tile.
TEST(EnemyDeeds, throws_and_kicks_toward_the_edge_stay_on_the_board) {
    struct Case {
        std::string plan;
        int enemya, enemyb, herotilea, herotileb;
        int heroa, herob, enemyenda, enemyendb;
    };
    const std::vector<Case> cases = {
        // The hero moved to the enemy's tile at the edge after the plan was made.
        {"[Throw Ann North]", 2, 1, 2, 1, 2, 1, 2, 1},
        {"[Throw Ann East]", 4, 2, 4, 2, 4, 2, 4, 2},
        // A kick at the left edge: the knock-back tile is held at column 1.
        {"[Kick West]", 2, 2, 1, 2, 1, 2, 1, 2},
        // A kick out over the edge lands on the kicker's own tile.
        {"[Kick South]", 3, 3, 3, 3, 3, 3, 3, 3},
    };
    for (const Case& c : cases) {
        // Four columns by three rows: with unequal sides, a column checked against the row limit,
        // or the reverse, would give a wrong tile.
        EnemyBoard board(4, 3);
        const int ann = board.hero("Ann", c.herotilea, c.herotileb);
        const int bruiser = planner(board, c.enemya, c.enemyb, c.plan);
        doenemyoption(board.g, board.g, bruiser, c.plan);
        EXPECT_EQ(board[ann].a, c.heroa) << c.plan;
        EXPECT_EQ(board[ann].b, c.herob) << c.plan;
        EXPECT_EQ(board[bruiser].a, c.enemyenda) << c.plan;
        EXPECT_EQ(board[bruiser].b, c.enemyendb) << c.plan;
        // Only the presence of a daze is checked here, not how many tags there are.
        EXPECT_NE(board[ann].status.find("[Dazed]"), std::string::npos) << c.plan;
    }
}

// Health 5 less the kicker's skill 6 gives -1, so health isn't held at zero. The kick pushes Ann
// from column 2 to 1 and brings the kicker to column 2. The second kick finds nobody, yet it still
// moves the kicker a tile and costs a use.
TEST(EnemyDeeds, a_kick_hurts_by_the_kickers_skill_and_an_empty_tile_is_a_miss) {
    EnemyBoard board;
    const int ann = board.hero("Ann", 2, 3, 5);
    // A second entry follows the kick, to show that a finished deed removes only its own entry and
    // leaves the rest of the plan.
    const int bruiser = planner(board, 3, 3, "[Kick West][Shield]", 6);
    doenemyoption(board.g, board.g, bruiser, "[Kick West]");
    EXPECT_EQ(board[ann].health, -1);
    EXPECT_EQ(board[ann].a, 1);
    EXPECT_EQ(board[bruiser].a, 2);
    EXPECT_EQ(board[bruiser].action, "[Shield]");
    EXPECT_EQ(uses(board, bruiser, "Kick"), 2);
    doenemyoption(board.g, board.g, bruiser, "[Kick East]");
    EXPECT_EQ(board[bruiser].a, 3);
    EXPECT_EQ(uses(board, bruiser, "Kick"), 1);
}

// With no table on the tile nothing is spent: the plan entry stays for a later turn and Throw
// keeps its 3 uses.
TEST(EnemyDeeds, a_table_throw_without_a_table_waits) {
    EnemyBoard board;
    board.hero("Ann", 3, 2);
    const int bruiser = planner(board, 3, 3, "[Throw table North]");
    doenemyoption(board.g, board.g, bruiser, board[bruiser].action);
    EXPECT_EQ(board[bruiser].action, "[Throw table North]");
    EXPECT_EQ(uses(board, bruiser, "Throw"), 3);
}

// The chair flies north from row 5, passes Tony in row 4 and stops at Near in row 3, so Far in row
// 1 keeps all 20 health. The hit costs 4 health although the thrower's skill is 6, and it also
// wipes the plan Near had made.
TEST(EnemyDeeds, a_chair_hits_the_nearest_hero_in_line) {
    EnemyBoard board;
    const int far = board.hero("Far", 3, 1);
    const int near = board.hero("Near", 3, 3);
    board[near].action = "[Shield]";
    board.enemy("Tony", 2, 3, 4);  // an enemy in between is no obstacle
    const int bruiser = planner(board, 3, 5, "[Throw chair North]");
    doenemyoption(board.g, board.g, bruiser, board[bruiser].action);
    EXPECT_EQ(board[near].health, 16);
    EXPECT_EQ(board[near].status, "[Dazed][Dazed]");
    EXPECT_EQ(board[near].action, "");
    EXPECT_EQ(board[far].health, 20);
    EXPECT_EQ(board[bruiser].action, "");
    EXPECT_EQ(uses(board, bruiser, "Throw"), 2);
}

// Each case runs one deed on a fresh board and compares the whole sentence. The knock-out cases
// bring health to exactly zero, 6 less 6 for the kick and 4 less 4 for the chair, so zero already
// counts as unconscious. The table knocks out Ann with 5 health but not Bob with 8.
TEST(EnemyDeeds, the_report_of_each_deed) {
    struct Case {
        const char* what;
        std::string plan;
        std::vector<std::pair<int, double>> heroes;  // column in row 3 and health of each hero
        bool table, chair;
        std::string report;
    };
    // The planner Bruiser stands at C3 with fighting skill 6.
    const std::vector<Case> cases = {
        {"a hero thrown onto two others", "[Throw Ann East]", {{3, 20}, {4, 20}, {4, 20}}, false, false,
         "Bruiser picks up Ann and throws her East.  Bob and Cat was knocked over as Ann came crashing down."},
        {"a hero thrown onto nobody", "[Throw Ann West]", {{3, 20}}, false, false,
         "Bruiser picks up Ann and throws her West."},
        {"a table onto two heroes", "[Throw table West]", {{2, 5}, {2, 8}}, true, false,
         "Bruiser picks up a table and throws it West.  Ann and Bob was knocked over as the table came crashing "
         "down.  Ann was knocked unconscious.  The table has splintered into scraps of wood."},
        {"a kick", "[Kick East]", {{4, 20}}, false, false,
         "Bruiser jump kicked to the East, knocking Ann back and dazing her.  Ann suffered 6 damage."},
        {"a knock-out kick", "[Kick East]", {{4, 6}}, false, false,
         "Bruiser jump kicked to the East, knocking Ann back and dazing her.  Ann suffered 6 damage and was knocked "
         "unconscious."},
        {"a kick at nobody", "[Kick West]", {{4, 20}}, false, false,
         "Bruiser jump kicked to the West, but missed his target."},
        {"a chair at a hero", "[Throw chair East]", {{5, 4}}, false, true,
         "Bruiser grabs a chair and hurls it East.  Ann was hit by it and suffered 4 damage.  Ann was knocked "
         "unconscious by the impact."},
        {"a chair at nobody", "[Throw chair West]", {{5, 4}}, false, true, "Bruiser grabs a chair and hurls it West."},
    };
    for (const Case& c : cases) {
        EnemyBoard board;
        // Names go to heroes by their order in the case, so a case can hold three heroes at most.
        const char* names[] = {"Ann", "Bob", "Cat"};
        for (size_t k = 0; k < c.heroes.size(); k++) board.hero(names[k], c.heroes[k].first, 3, c.heroes[k].second);
        // The last argument is the item's health. One throw uses up a table with health 1, which
        // brings the splintering sentence into the report.
        if (c.table) board.g.newitem("Table", 3, 3, 1);
        if (c.chair) board.g.newitem("Chair", 3, 3, 1);
        const int bruiser = planner(board, 3, 3, c.plan);
        doenemyoption(board.g, board.g, bruiser, board[bruiser].action);
        // A deed must be reported as a single line, so the count is asserted before that line is
        // read.
        ASSERT_EQ(board.g.List1.count(), 1) << c.what;
        EXPECT_EQ(board.g.List1.item(0), c.report) << c.what;
    }
}

// The table lands one tile away, in row 2, and never reaches Ann in row 1. The chair flies on down
// the column until it hits her and comes to rest on her tile. Each throw takes one from the item's
// health, 2 to 1.
TEST(EnemyDeeds, a_thrown_table_lands_and_a_hurled_chair_lands_on_the_hero_it_hit) {
    EnemyBoard board;
    board.hero("Ann", 3, 1);
    board.g.newitem("Table", 3, 3, 2);
    board.g.newitem("Chair", 3, 3, 2);
    const int bruiser = planner(board, 3, 3, "[Throw table North]");
    doenemyoption(board.g, board.g, bruiser, "[Throw table North]");
    EXPECT_EQ(board.g.Item[1].b, 2);
    EXPECT_EQ(board.g.Item[1].health, 1);
    // The stored plan never named this chair: the deed follows the option passed in.
    doenemyoption(board.g, board.g, bruiser, "[Throw chair North]");
    EXPECT_EQ(board.g.Item[2].b, 1);
    EXPECT_EQ(board.g.Item[2].health, 1);
    EXPECT_EQ(board[1].health, 16);
}
