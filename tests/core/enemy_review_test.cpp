// Enemy targeting and the spoken review of the enemies on the cursor tile.
#include "enemy_board.h"
#include "rules/targeting.h"

// Tony stands at A1. In the first case Ann is 2 columns and 2 rows away, the root of 8 or 2.83,
// and Bob is 3 rows away; counting steps instead would make it 4 against 3 and wrongly choose Bob.
TEST(PickATarget, the_nearest_living_hero_by_straight_line_distance) {
    struct Case {
        const char* what;
        int ann_a, ann_b, bob_a, bob_b;
        double bob_health;
        int expected;  // slot, 0 for none
    };
    const std::vector<Case> cases = {
        {"a diagonal of 2.83 beats a straight line of 3", 3, 3, 1, 4, 20, 1},
        {"a straight line of 1 beats a diagonal of 1.41", 2, 2, 1, 2, 20, 2},
        {"a knocked-out hero is never chosen", 5, 5, 1, 2, 0, 1},
        {"no hero standing: no target", 5, 5, 1, 2, 0, 0},
    };
    for (const Case& c : cases) {
        EnemyBoard board;
        const int ann = board.hero("Ann", c.ann_a, c.ann_b);
        board.hero("Bob", c.bob_a, c.bob_b, 20);
        board[2].health = c.bob_health;
        // An expected slot of 0 also serves as the signal to knock out Ann, leaving nobody
        // standing.
        if (c.expected == 0) board[ann].health = 0;
        const int tony = board.enemy("Tony", 2, 1, 1);
        // A leftover value that no case expects, so the pick must overwrite the target even when
        // it finds nobody.
        board[tony].target = 99;
        pickatarget(board.g, board.g.random, tony);
        EXPECT_EQ(board[tony].target, c.expected) << c.what;
    }
}

// Ann and Bob are both one column from Tony. Over 4000 fair picks the standard deviation is about
// 32, so a margin of 150 leaves room for chance only.
TEST(PickATarget, two_heroes_at_one_distance_are_each_chosen_about_half_the_time) {
    EnemyBoard board;
    board.hero("Ann", 1, 3);
    board.hero("Bob", 3, 3);
    board.hero("Cat", 5, 5);  // farther: never chosen
    const int tony = board.enemy("Tony", 2, 2, 3);
    board.g.random.seed(42);
    int counts[4] = {};
    for (int k = 0; k < 4000; k++) {
        // Picking again with a target already set chooses afresh; the earlier choice isn't kept.
        pickatarget(board.g, board.g.random, tony);
        counts[board[tony].target]++;
    }
    EXPECT_NEAR(counts[1], 2000, 150);
    EXPECT_NEAR(counts[2], 2000, 150);
    EXPECT_EQ(counts[3], 0);
}

// The coin is tossed even without a tie: Ann is much nearer than Bob, yet both cost a draw. The
// number of draws matters because everything random that follows comes from the same generator,
// and one toss more or less would shift it all.
TEST(PickATarget, tosses_one_coin_for_every_standing_hero) {
    EnemyBoard board;
    board.hero("Ann", 1, 1);
    board.hero("Bob", 5, 5);
    board.hero("Cat", 4, 4, 0);  // knocked out: no toss
    const int tony = board.enemy("Tony", 2, 2, 2);
    board.g.random.seed(9);
    pickatarget(board.g, board.g.random, tony);
    Random expected;
    expected.seed(9);
    expected.draw();
    expected.draw();
    // After two draws on each side the generators must agree on the third.
    EXPECT_EQ(board.g.rnd(), expected.draw());
}

// The heroes fill slots 1 to 3, so the enemies run from 4 to 9. On tile B2 the keys visit 4, 7 and
// 9 and then start over at 4, passing by those on other tiles and the one in slot 6 with no
// health.
TEST(EnemyReview, cycles_through_the_enemies_on_the_cursor_tile) {
    EnemyBoard board;
    board.hero("Ann", 1, 1);
    board.hero("Bob", 1, 1);
    board.hero("Cat", 1, 1);
    const int first = board.enemy("Tony", 2, 2, 2);
    board.enemy("Elsewhere", 2, 3, 3);
    board.enemy("Down", 2, 2, 2, 0);
    board[6].health = 0;
    const int second = board.enemy("Moe", 3, 2, 2, 16, 4, 6, "[Reload]");
    board.enemy("Away", 2, 4, 4);
    const int third = board.enemy("Vicky", 2, 2, 2);
    // The slots are asserted first because the order below is written in plain numbers, and slot 6
    // was knocked out by its number.
    ASSERT_EQ(first, 4);
    ASSERT_EQ(second, 7);
    ASSERT_EQ(third, 9);
    board.g.cursora = 2;
    board.g.cursorb = 2;
    std::vector<int> order;
    for (int k = 0; k < 4; k++) {
        board.g.mobcheck();
        order.push_back(board.g.looked);
    }
    EXPECT_EQ(order, (std::vector<int>{4, 7, 9, 4}));
    const std::vector<std::string> said = board.lines("say");
    ASSERT_EQ(said.size(), 4u);
    EXPECT_EQ(said[0].rfind("Tony has 10 health, fighting skill 4", 0), 0u) << said[0];
    EXPECT_EQ(said[1].rfind("Moe has 16 health, fighting skill 4", 0), 0u) << said[1];

    board.g.cursora = 3;
    board.g.cursorb = 3;
    board.g.mobcheck();
    // With a single enemy on the tile, the search comes round to the same one again.
    board.g.mobcheck();
    EXPECT_EQ(board.g.looked, 5);  // the only one there, every time
    board.g.cursora = 5;
    board.g.cursorb = 1;
    board.g.mobcheck();
    EXPECT_EQ(board.lines("say").back(), "No enemies here.");
    // An empty tile leaves the last reviewed slot as it was.
    EXPECT_EQ(board.g.looked, 5);
}

// The words come in a fixed order, dazed, netted, pinned, whatever the order of the tags, and a
// tag held twice is named once. Without any status the sentence changes from "is ... with" to
// "has".
TEST(EnemyReview, status_words_come_before_the_health) {
    struct Case {
        std::string status, opening;
    };
    const std::vector<Case> cases = {
        {"[Dazed][Dazed]", "Tony is dazed,  with 7 health, fighting skill 3. "},
        {"[Pinned][Dazed]", "Tony is dazed and pinned,  with 7 health, fighting skill 3. "},
        {"[Netted][Pinned][Dazed]", "Tony is dazed, netted and pinned,  with 7 health, fighting skill 3. "},
        {"", "Tony has 7 health, fighting skill 3. "},
    };
    for (const Case& c : cases) {
        EnemyBoard board;
        board.hero("Ann", 1, 1);
        const int tony = board.enemy("Tony", 2, 2, 2, 7, 3);
        board[tony].status = c.status;
        board.g.cursora = board.g.cursorb = 2;
        board.g.mobcheck();
        ASSERT_FALSE(board.lines("say").empty());
        // Only the opening is compared, cut to the length of the expected text.
        EXPECT_EQ(board.lines("say").back().substr(0, c.opening.size()), c.opening) << c.status;
    }
}

// The shot's target is spoken as a column letter and a row number, so 3,4 becomes C 4. The whole
// text is compared, so for the kick nothing at all may follow the fighting skill.
TEST(EnemyReview, the_plan_sentences_follow_the_action) {
    struct Case {
        std::string action, plans;
    };
    const std::vector<Case> cases = {
        {"[Fight]", "she will fight when you end your turn.  "},
        {"[Reload]", "she will reload her gun when you end your turn.  "},
        {"[Loaded]", "she will finish reloading and aim her gun when you end your turn.  "},
        {"[Shoot,3,4]", "she will fire her gun at location C 4 when you end your turn.  "},
        {"[Kick West]", ""},  // a planner's deed stays a surprise
    };
    for (const Case& c : cases) {
        EnemyBoard board;
        board.hero("Ann", 1, 1);
        // Made through newmob directly, since the board's own helper always passes "M" and the
        // sentences here need "she" and "her".
        const int vicky = board.g.newmob("Vicky", "F", 3, 16, 2, 2, 4, 6, c.action, 0, "");
        board.g.cursora = board.g.cursorb = 2;
        board.g.mobcheck();
        ASSERT_EQ(board.g.looked, vicky);
        EXPECT_EQ(board.lines("say").back(), "Vicky has 16 health, fighting skill 4. " + c.plans) << c.action;
    }
}

// One ally on the tile adds 1.25 to the spoken skill of 5, as a separate number after the plus
// sign. A netted enemy is read out with the plain 5.
TEST(EnemyReview, a_group_bonus_is_spoken_and_a_penalty_is_not) {
    struct Case {
        std::string status;
        int allies;
        std::string opening;
    };
    const std::vector<Case> cases = {
        {"", 1, "Tony has 10 health, fighting skill 5 + 1.25. "},
        {"", 0, "Tony has 10 health, fighting skill 5. "},
        {"[Netted]", 0, "Tony is netted,  with 10 health, fighting skill 5. "},
    };
    for (const Case& c : cases) {
        EnemyBoard board;
        board.hero("Ann", 1, 1);
        const int tony = board.enemy("Tony", 2, 2, 2, 10, 5);
        board[tony].status = c.status;
        // The allies come after Tony and take later slots, so the first key reviews Tony.
        for (int k = 0; k < c.allies; k++) board.enemy("Ally", 2, 2, 2);
        board.g.cursora = board.g.cursorb = 2;
        board.g.mobcheck();
        EXPECT_EQ(board.lines("say").back(), c.opening) << c.status << c.allies;
    }
}
