// Enemy approach and planning, and the plan entries a planner's options turn into.
#include "enemy_board.h"
#include "rules/targeting.h"

// No target is set beforehand, so the approach picks Ann itself. Tony needs two steps from column
// 1 to column 3: the first only moves him, and the second, onto her tile, also engages her and
// plans a fight. A third call changes nothing and returns an empty report.
TEST(EnemyApproach, a_brawler_walks_up_to_its_target_and_engages_it) {
    EnemyBoard board;
    const int ann = board.hero("Ann", 3, 2);
    const int tony = board.enemy("Tony", 2, 1, 2);
    EXPECT_EQ(board.g.enemyapproach(tony), "Tony moves to B, 2.  ");
    EXPECT_EQ(board[tony].target, ann);
    // The column he left is kept in lasta.
    EXPECT_EQ(board[tony].lasta, 1);
    EXPECT_EQ(board[tony].action, "");
    EXPECT_EQ(board.g.enemyapproach(tony), "Tony moves to C, 2 and engages Ann in a fight.  ");
    EXPECT_EQ(board[tony].action, "[Fight]");
    EXPECT_EQ(board[ann].engaged, 1);
    EXPECT_EQ(board.g.enemyapproach(tony), "");  // already there
}

// One call moves a brawler by one tile and never diagonally. When column and row both differ, a
// draw picks the axis: from A1 toward C3, a 1 leads to column 2 of the same row and a 2 to row 2
// of the same column.
TEST(EnemyApproach, steps_along_one_axis_toward_the_target) {
    struct Case {
        int a, b, drawn;  // the brawler's tile; the draw for a diagonal
        int enda, endb;
    };
    // The target stands at C3.
    const std::vector<Case> cases = {
        {3, 5, 1, 3, 4}, {3, 1, 1, 3, 2}, {5, 3, 1, 4, 3}, {1, 1, 1, 2, 1}, {1, 1, 2, 1, 2}, {5, 5, 2, 5, 4},
    };
    for (const Case& c : cases) {
        EnemyBoard board;
        board.hero("Ann", 3, 3);
        const int tony = board.enemy("Tony", 2, c.a, c.b);
        // The target is picked before the seed is set, because picking tosses coins of its own;
        // this way the first draw after seeding is left for the choice of axis.
        pickatarget(board.g, board.g.random, tony);
        // With n = 2 a draw below 0.5 gives 1 and any other gives 2, so the search finds a seed
        // for either axis.
        board.g.random.seed(seedfirstdraw(2, c.drawn));
        board.g.enemyapproach(tony);
        EXPECT_EQ(board[tony].a, c.enda) << c.a << "," << c.b;
        EXPECT_EQ(board[tony].b, c.endb) << c.a << "," << c.b;
    }
}

// For 2000 fair draws the standard deviation is about 22, so a margin of 100 allows for chance but
// not for a lasting bias. The fixed seed makes each run repeat the same count.
TEST(EnemyApproach, a_diagonal_step_takes_either_axis_about_half_the_time) {
    EnemyBoard board;
    board.hero("Ann", 3, 3);
    const int tony = board.enemy("Tony", 2, 1, 1);
    pickatarget(board.g, board.g.random, tony);
    board.g.random.seed(5);
    int columns = 0;
    for (int k = 0; k < 2000; k++) {
        // Back to A1 each time, so that every approach meets the same diagonal choice.
        board[tony].a = board[tony].b = 1;
        board.g.enemyapproach(tony);
        if (board[tony].a == 2) columns++;
    }
    EXPECT_NEAR(columns, 1000, 100);
}

// Ann stands two columns away in the same row, so a brawler free to move would simply step to
// column 2. The status tags, smoke on the enemy's own tile, or being a gunman each keep it where
// it is.
TEST(EnemyApproach, who_stays_put) {
    struct Case {
        const char* what;
        int type;
        std::string status, tiletag;
    };
    const std::vector<Case> cases = {
        {"dazed", 2, "[Dazed]", ""},   {"netted", 2, "[Netted]", ""}, {"pinned", 4, "[Pinned]", ""},
        {"in smoke", 2, "", "[Smoke]"}, {"a gunman", 3, "", ""},
    };
    for (const Case& c : cases) {
        EnemyBoard board;
        board.hero("Ann", 3, 3);
        const int tony = board.enemy("Tony", c.type, 1, 3);
        board[tony].status = c.status;
        // Tile tags are indexed by column first, then row.
        board.g.tiletag[1][3] = c.tiletag;
        board.g.enemyapproach(tony);
        EXPECT_EQ(board[tony].a, 1) << c.what;
        EXPECT_EQ(board[tony].b, 3) << c.what;
    }
}

// Smoke on the tile ahead doesn't stop the step, unlike smoke on the tile the enemy stands on. Two
// smoke tags still give just one sentence.
TEST(EnemyApproach, a_step_into_smoke_is_reported) {
    EnemyBoard board;
    board.hero("Ann", 3, 3);
    const int tony = board.enemy("Tony", 2, 1, 3);
    board.g.tiletag[2][3] = "[Smoke][Smoke]";
    EXPECT_EQ(board.g.enemyapproach(tony), "Tony moves to B, 3.  The thick smoke makes it hard to see.  ");
}

// The planner reaches Ann's tile in one step, but unlike a brawler it leaves her engaged count at
// 0. Its plan is a fight whichever entry is drawn, since an idle draw on the target's tile is
// replaced by a fight.
TEST(EnemyApproach, a_planner_on_its_targets_tile_does_not_engage_but_fights) {
    EnemyBoard board;
    const int ann = board.hero("Ann", 2, 3);
    const int bruiser = board.enemy("Bruiser", 4, 1, 3, 30, 6);
    const std::string report = board.g.enemyapproach(bruiser);
    // Only the opening is compared, as the report may go on to tell of the plan.
    EXPECT_EQ(report.rfind("Bruiser moves to B, 3.  ", 0), 0u) << report;
    EXPECT_EQ(board[ann].engaged, 0);
    EXPECT_EQ(board[bruiser].action, "[Fight]");  // drawn, or given for want of any other plan
}

// Planning happens only when the action is empty, so the Kick West already waiting is left alone.
// Moe has nothing planned and shares Ann's tile, so he is given a fight instead of staying idle.
TEST(EnemyApproach, a_pending_plan_is_kept_and_a_gunman_idle_on_its_targets_tile_fights) {
    EnemyBoard board;
    board.hero("Ann", 2, 3);
    const int bruiser = board.enemy("Bruiser", 4, 5, 5, 30, 6, 0, "[Kick West]");
    board.g.random.seed(3);
    board.g.enemyapproach(bruiser);
    EXPECT_EQ(board[bruiser].action, "[Kick West]");
    const int moe = board.enemy("Moe", 3, 2, 3, 16, 4, 6);
    board.g.enemyapproach(moe);
    EXPECT_EQ(board[moe].action, "[Fight]");
}

// Sharing a tile with a hero isn't enough for a fight entry: it appears only once that hero is the
// target. The second list has three entries and not five, so each call starts the list afresh.
TEST(EnemyOptions, the_plan_list_ends_with_two_idle_entries_and_a_fight_with_the_target_here) {
    EnemyBoard board;
    const int ann = board.hero("Ann", 2, 2);
    const int tony = board.enemy("Tony", 4, 2, 2);
    board.g.listenemyoptions(tony);
    EXPECT_EQ(board.g.List3.items(), (std::vector<std::string>{"", ""}));
    board[tony].target = ann;
    board.g.listenemyoptions(tony);
    EXPECT_EQ(board.g.List3.items(), (std::vector<std::string>{"", "", "[Fight]"}));
    EXPECT_EQ(board.g.listmob, 0);
}

// A chair adds an entry for each hero in the same row or column, a table only for heroes on
// adjoining tiles, and neither for a hero on the enemy's own tile. Throwing a person adds every
// direction that stays on the board, and one more for a hero standing beside: Bob at column 4
// gives the second East.
TEST(EnemyOptions, throws_turn_into_one_entry_per_hero_and_direction) {
    struct Case {
        const char* what;
        std::string option;
        int enemya, enemyb;
        std::vector<std::pair<int, int>> heroes;
        std::vector<std::string> entries;
    };
    const std::vector<Case> cases = {
        {"two heroes north in the column", "Throw chair", 3, 3, {{3, 1}, {3, 2}, {4, 4}},
         {"[Throw chair North]", "[Throw chair North]"}},
        {"heroes in every line", "Throw chair", 3, 3, {{3, 5}, {1, 3}, {5, 3}},
         {"[Throw chair South]", "[Throw chair West]", "[Throw chair East]"}},
        {"a hero on the enemy's own tile", "Throw chair", 3, 3, {{3, 3}}, {}},
        {"a table toward each hero beside", "Throw table", 3, 3, {{3, 2}, {2, 3}, {3, 3}, {5, 3}},
         {"[Throw table North]", "[Throw table West]"}},
        {"a person from the middle", "Throw Ann", 3, 3, {{3, 3}, {4, 3}},
         {"[Throw Ann West]", "[Throw Ann East]", "[Throw Ann North]", "[Throw Ann South]", "[Throw Ann East]"}},
        {"a person from the top right corner", "Throw Ann", 5, 1, {{5, 1}},
         {"[Throw Ann West]", "[Throw Ann South]"}},
        {"options that plan nothing", "Target Ann", 3, 3, {{3, 3}}, {}},
        {"options that plan nothing", "Headbutt Ann", 3, 3, {{3, 3}}, {}},
        {"options that plan nothing", "Hook", 3, 3, {{3, 3}}, {}},
        {"options that plan nothing", "Dive", 3, 3, {{3, 3}}, {}},
    };
    for (const Case& c : cases) {
        EnemyBoard board;
        // Four names, so a case can place four heroes at most.
        const char* names[] = {"Ann", "Bob", "Cat", "Dan"};
        for (size_t k = 0; k < c.heroes.size(); k++) board.hero(names[k], c.heroes[k].first, c.heroes[k].second);
        const int tony = board.enemy("Tony", 4, c.enemya, c.enemyb);
        // enemyoption is told only the option's text. It appends to List3 and reads the acting
        // enemy from listmob, so a direct call needs both prepared, and listmob put back to 0
        // afterwards.
        board.g.List3.clear();
        board.g.listmob = tony;
        board.g.enemyoption(c.option);
        board.g.listmob = 0;
        EXPECT_EQ(board.g.List3.items(), c.entries) << c.what;
    }
}

// Ann stands directly north, where a chair throw would normally gain an entry, but the daze
// suppresses it. Once she is the target on Tony's tile, the two idle entries and the fight are
// still listed.
TEST(EnemyOptions, a_dazed_enemy_plans_nothing_but_a_fight) {
    EnemyBoard board;
    const int ann = board.hero("Ann", 3, 2);
    const int tony = board.enemy("Tony", 4, 3, 3);
    board[tony].status = "[Dazed]";
    board.g.listmob = tony;
    board.g.enemyoption("Throw chair");
    board.g.enemyoption("Throw Ann");
    board.g.listmob = 0;
    EXPECT_EQ(board.g.List3.count(), 0);
    board[ann].b = 3;
    board[tony].target = ann;
    board.g.listenemyoptions(tony);
    EXPECT_EQ(board.g.List3.items(), (std::vector<std::string>{"", "", "[Fight]"}));
}

// Bob and Cat share the tile to the south, so each option adds one South kick rather than two. Ann
// is the target but stands a tile away, so no fight follows the idle entries.
TEST(EnemyOptions, every_kick_option_adds_a_kick_toward_each_side_with_a_hero) {
    EnemyBoard board;
    const int ann = board.hero("Ann", 2, 3);
    board.hero("Bob", 3, 4);
    board.hero("Cat", 3, 4);
    const int tony = board.enemy("Tony", 4, 3, 3);
    board[tony].abilitycount = 0;
    board.g.give(tony, "Kick", 2);
    board[tony].target = ann;
    board.g.listenemyoptions(tony);
    // One "Kick " option per hero beside: three options, each adding the West and the South kick.
    EXPECT_EQ(board.g.List3.items(),
              (std::vector<std::string>{"[Kick West]", "[Kick South]", "[Kick West]", "[Kick South]", "[Kick West]",
                                        "[Kick South]", "", ""}));
    EXPECT_EQ(board.g.listmob, 0);
}
