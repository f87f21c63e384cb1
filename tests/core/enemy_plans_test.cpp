// A planner's plan list as a value, and its draw from it, over a board alone with a narrator of the test's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_people.h"
#include "rules/enemy_plans.h"

namespace {

// The plan lists shown, one after another.
struct Shown : Narrator {
    std::vector<std::vector<std::string>> plans;
    void log(const std::string&) override {}
    void say(const std::string&) override {}
    void cue(const std::string&, int) override {}
    void hold(double) override {}
    void showplan(const std::vector<std::string>& plan) override { plans.push_back(plan); }
};


}  // namespace

TEST(EnemyPlans, a_planner_beside_a_hero_plans_a_kick_toward_it_and_keeps_two_idle_entries) {
    BoardState board;
    board.maxa = board.maxb = 5;
    const int ann = placeonboard(board, "Ann", 1, 1, 2, 3);
    const int rex = placeonboard(board, "Rex", 2, 4, 3, 3);
    board.give(rex, "Kick", 2);
    board.Mob[rex].target = ann;
    EXPECT_EQ(enemyplan(board, rex), (std::vector<std::string>{"[Kick West]", "", ""}));
}

TEST(EnemyPlans, a_slot_outside_the_table_has_no_plan_and_adds_no_entries) {
    BoardState board;
    EXPECT_TRUE(enemyplan(board, 0).empty());
    EXPECT_TRUE(enemyplan(board, tableslots).empty());
    std::vector<std::string> plan;
    planentries(board, -1, "Throw chair", plan);
    planentries(board, tableslots, "Kick ", plan);
    EXPECT_TRUE(plan.empty());
}

TEST(EnemyPlans, the_planners_deed_is_drawn_from_the_plan_the_narrator_was_shown) {
    int kicks = 0;
    for (unsigned seed = 1; seed <= 20; seed++) {
        BoardState board;
        board.maxa = board.maxb = 5;
        const int ann = placeonboard(board, "Ann", 1, 1, 2, 3);
        const int rex = placeonboard(board, "Rex", 2, 4, 3, 3);
        board.give(rex, "Kick", 2);
        board.Mob[rex].target = ann;
        board.tiletag[3][3] = "[Smoke]";  // it stays where it stands
        Random random;
        random.seed(seed);
        Shown shown;
        const std::string report = enemyapproach(board, random, shown, rex);
        ASSERT_EQ(shown.plans.size(), 1u) << seed;
        EXPECT_EQ(shown.plans[0], enemyplan(board, rex)) << seed;
        // An empty entry leaves it idle; off its target's tile it is given no fight.
        const std::string& action = board.Mob[rex].action;
        EXPECT_TRUE(action.empty() || action == "[Kick West]") << seed << " " << action;
        EXPECT_EQ(report, action.empty() ? "" : "Rex is planning to [Kick West] next turn.  ") << seed;
        kicks += action.empty() ? 0 : 1;
    }
    EXPECT_GT(kicks, 0);
    EXPECT_LT(kicks, 20);
}
