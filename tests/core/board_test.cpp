// Board queries: counting and weighing people on a tile, furniture, and who is held in a fight.
#include "board_helpers.h"
#include "harness.h"
#include "rules/board_queries.h"

// Checks the board queries against tiles filled by hand. Each test gets a fresh 5 by 5 board from
// SetUp. People and items take slots in the order they are added, so the slot numbers expected
// below depend on that order.
class BoardTest : public ::testing::Test {
protected:
    Harness h;
    Game& g = h.start();
    void SetUp() override { emptyboard(g, 5, 5); }
};

TEST_F(BoardTest, fighting_weight_of_each_status) {
    struct Case {
        std::string status;
        double weight;
    };
    // Netted costs 0.5 and Pinned 0.1, and the two add up: 1 - 0.5 - 0.1 = 0.4. A repeated Pinned
    // costs its 0.1 only once, and Dazed brings the weight to 0 whatever else is there.
    for (const Case& c : std::vector<Case>{{"", 1},
                                           {"[Pinned]", 0.9},
                                           {"[Netted]", 0.5},
                                           {"[Netted][Pinned]", 0.4},
                                           {"[Pinned][Pinned]", 0.9},
                                           {"[Dazed]", 0},
                                           {"[Netted][Pinned][Dazed]", 0}}) {
        emptyboard(g, 5, 5);
        person(g, "X", 2, 3, 3, c.status);
        EXPECT_DOUBLE_EQ(menhere(g, 1, 3, 3, 2, "fight"), c.weight) << c.status;
        // With an empty last argument heads are counted, so even someone Dazed still counts as 1.
        EXPECT_EQ(menhere(g, 1, 3, 3, 2, ""), 1) << c.status;
    }
}

TEST_F(BoardTest, menhere_counts_the_living_of_a_side_from_a_slot_upward) {
    person(g, "Hero", 1, 2, 2);
    person(g, "Thug", 2, 2, 2, "[Pinned]");
    person(g, "Goon", 2, 2, 2);
    person(g, "Down", 2, 2, 2, "", 0);
    // Any health above 0 counts as living: Half is counted with 0.5, Down with 0 is not.
    person(g, "Half", 2, 2, 2, "", 0.5);
    person(g, "Away", 2, 3, 2);
    EXPECT_EQ(menhere(g, 1, 2, 2, -1, ""), 4);
    EXPECT_EQ(menhere(g, 1, 2, 2, 1, ""), 1);
    EXPECT_EQ(menhere(g, 1, 2, 2, 2, ""), 3);
    // Thug pinned 0.9, Goon 1 and Half 1 make 2.9; low health takes nothing off the weight.
    EXPECT_DOUBLE_EQ(menhere(g, 1, 2, 2, 2, "fight"), 2.9);
    // Starting at slot 3 skips Hero and Thug and leaves Goon and Half. A start past the last slot,
    // as with 7 below, gives 0.
    EXPECT_EQ(menhere(g, 3, 2, 2, -1, ""), 2);
    EXPECT_EQ(menhere(g, 7, 2, 2, -1, ""), 0);
    EXPECT_EQ(menhere(g, 1, 4, 4, -1, ""), 0);
}

TEST_F(BoardTest, itemshere_and_finditem_see_intact_furniture_only_and_the_highest_slot) {
    item(g, "Chair", 2, 2);
    item(g, "Chair", 2, 2);
    item(g, "Chair", 2, 2, 0);
    item(g, "Table", 2, 2);
    item(g, "Chair", 3, 2);
    EXPECT_EQ(itemshere(g, 1, 2, 2), 3);
    EXPECT_EQ(itemshere(g, 3, 2, 2), 1);
    EXPECT_EQ(itemshere(g, 9, 2, 2), 0);
    // Slot 3 is a broken Chair and slot 5 stands on another tile, so 2 is the highest match. Names
    // match by exact case, and 0 means nothing was found.
    EXPECT_EQ(finditem(g, 2, 2, "Chair"), 2);
    EXPECT_EQ(finditem(g, 2, 2, "Table"), 4);
    EXPECT_EQ(finditem(g, 2, 2, "chair"), 0);
    EXPECT_EQ(finditem(g, 4, 4, "Chair"), 0);
}

TEST_F(BoardTest, engagedcheck_needs_a_fighting_opponent_without_status_on_the_tile) {
    struct Case {
        std::string action, status;
        double fight, health;
        int a, aliance, engaged;
    };
    // The first two rows engage the hero, the second showing that other tags may stand before
    // [Fight]. Every later row changes one condition of the first, which is enough to free him.
    const std::vector<Case> cases = {
        {"[Fight]", "", 4, 10, 2, 2, 1},         {"[Loaded][Fight]", "", 4, 10, 2, 2, 1},
        {"[Fight]", "[Dazed]", 4, 10, 2, 2, 0},  {"[Fight]", "[Netted]", 4, 10, 2, 2, 0},
        {"[Fight]", "[Pinned]", 4, 10, 2, 2, 0}, {"[Fight]", "", 0, 10, 2, 2, 0},
        {"[Shield]", "", 4, 10, 2, 2, 0},        {"[Fight]", "", 4, 0, 2, 2, 0},
        {"[Fight]", "", 4, 10, 3, 2, 0},         {"[Fight]", "", 4, 10, 2, 1, 0},
    };
    for (const Case& c : cases) {
        emptyboard(g, 5, 5);
        const int hero = person(g, "Hero", 1, 2, 2);
        // Starts from the opposite of the expected value, so engagedcheck must write both 1 and 0
        // itself to pass.
        g.Mob[hero].engaged = 1 - c.engaged;
        g.Mob[hero].action = "[Fight]";  // one's own fighting never holds oneself
        const int other = person(g, "Other", c.aliance, c.a, 2, c.status, c.health);
        g.Mob[other].action = c.action;
        g.Mob[other].fight = c.fight;
        engagedcheck(g, hero);
        EXPECT_EQ(g.Mob[hero].engaged, c.engaged) << c.action << c.status << c.fight << c.health << c.a << c.aliance;
    }
}
