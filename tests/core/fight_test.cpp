// Fight resolution: effective fighting values, group multipliers, rounding and the exchange of blows.
#include <vector>

#include "board_builder.h"
#include "rules/fight.h"

namespace {

// Fighter (a hero) and target (an enemy) on one tile, each with friends of the given statuses.
struct ValueCase {
    // Serves as the test's name too, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest demands of parameter names.
    const char* what;
    double fighterfight;
    std::string fighterstatus;
    // One extra hero for each entry, the entry being that hero's status: {} means no ally, {""}
    // one ally without a status.
    std::vector<std::string> allies;
    double targetfight;
    std::string targetstatus;
    std::vector<std::string> friends;
    double e1, e2;
};

// Two fighters multiply by 1.25, three by 1.5, four by 1.75, five and six by 2. The fighter's side
// is counted by status: a netted ally makes 1.5 fighters, which earns nothing. The target's side
// is counted by head. Alone, netted halves before pinned takes off a point: 5 * 0.5 - 1 = 1.5.
// Results go to the nearest hundredth, ties to the even one: 0.75 * 1.5 = 1.125 becomes 1.12, and
// 0.6875 * 2 = 1.375 becomes 1.38.
const ValueCase valuecases[] = {
    {"lone_fighters_keep_their_skill", 4, "", {}, 3, "", {}, 4, 3},
    {"one_healthy_ally_multiplies_by_1_25", 4, "", {""}, 3, "", {}, 5, 3},
    {"a_dazed_fighter_with_two_allies_counts_2", 4, "[Dazed]", {"", ""}, 3, "", {}, 5, 3},
    {"a_netted_ally_makes_a_fraction_and_no_multiplier", 4, "", {"[Netted]"}, 3, "", {}, 4, 3},
    {"three_fighters_multiply_by_1_5", 4, "", {"", ""}, 3, "", {}, 6, 3},
    {"four_fighters_multiply_by_1_75", 4, "", {"", "", ""}, 3, "", {}, 7, 3},
    {"six_fighters_double", 4, "", {"", "", "", "", ""}, 3, "", {}, 8, 3},
    {"dazed_alone_fights_at_a_fifth", 5, "[Dazed]", {}, 3, "", {}, 1, 3},
    {"netted_alone_fights_at_half", 5, "[Netted]", {}, 3, "", {}, 2.5, 3},
    {"pinned_alone_fights_a_point_weaker", 5, "[Pinned]", {}, 3, "", {}, 4, 3},
    {"netted_and_pinned", 5, "[Netted][Pinned]", {}, 3, "", {}, 1.5, 3},
    {"pinned_with_half_a_point_goes_negative", 0.5, "[Pinned]", {}, 3, "", {}, -0.5, 3},
    {"the_target_counts_dazed_friends_by_head", 4, "", {}, 2, "", {"[Dazed]", "[Dazed]"}, 4, 3},
    {"a_target_with_friends_loses_its_own_status_reduction", 4, "", {}, 2, "[Netted]", {""}, 4, 2.5},
    {"a_half_hundredth_rounds_down_to_even", 0.75, "", {"", ""}, 3, "", {}, 1.12, 3},
    {"a_half_hundredth_rounds_up_to_even", 0.6875, "", {"", "", "", ""}, 3, "", {}, 1.38, 3},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ValueCase; without it a failure would show raw bytes.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.what; }

class FightValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(FightValue, calcfight_gives_both_effective_values) {
    const ValueCase& c = GetParam();
    Board board;
    const int z = board.hero("Batman", 2, 2, 25, c.fighterfight);
    const int t = board.enemy("Tony", 2, 2, 16, c.targetfight);
    board.g.Mob[z].status = c.fighterstatus;
    board.g.Mob[t].status = c.targetstatus;
    for (const std::string& s : c.allies) board.g.Mob[board.hero("Ally", 2, 2)].status = s;
    for (const std::string& s : c.friends) board.g.Mob[board.enemy("Friend", 2, 2)].status = s;
    board.enemy("Elsewhere", 3, 2);  // a person on another tile never counts
    // calcfight is given only z, so the opponent is reached through this slot number.
    board.g.Mob[z].target = t;

    // No row expects -99, so an output that calcfight left unwritten fails. Zero and small
    // negatives are too close to real results such as -0.5.
    double e1 = -99, e2 = -99;
    calcfight(board.g, z, e1, e2);
    EXPECT_DOUBLE_EQ(e1, c.e1);
    EXPECT_DOUBLE_EQ(e2, c.e2);
    // calcfight2 gives the change against the raw value, not the value itself: 5 - 4 = 1 with one
    // healthy ally, 1 - 5 = -4 for a dazed fighter alone.
    EXPECT_DOUBLE_EQ(calcfight2(board.g, z), c.e1 - c.fighterfight);
    EXPECT_EQ(board.g.Mob[z].fight, c.fighterfight);  // nothing changes
}

INSTANTIATE_TEST_SUITE_P(Cases, FightValue, ::testing::ValuesIn(valuecases),
                         [](const auto& info) { return std::string(info.param.what); });

// One exchange between slot 1 (side `fighterside`) and slot 2, alone on their tile.
struct ExchangeCase {
    const char* what;
    // Side 1 is the heroes' and 2 the enemies'; the target gets 3 - fighterside, which turns 1
    // into 2 and 2 into 1.
    int fighterside;
    double fighterfight, fighterhealth;
    double targetfight, targethealth;
    std::string report;
    double fighterfightafter, fighterhealthafter, targetfightafter, targethealthafter;
    int struggle;  // of both, afterwards
    int earned;    // the fighter's
    int fightertarget, targettarget;
    std::string fighteraction, targetaction;
};

// Each full quarter point of difference costs the weaker one 1 health, so 4 against 3 deals 4 and
// 5 against 1 deals 16. Whoever deals damage loses a fight point, held at 0; on equal values above
// zero the fighter pays it. Health is not held at 0: 4 - 16 leaves -12, and exactly 0 is already a
// knock-out. The one left standing then drops its target and its "[Fight]" action, while the
// fallen one keeps both.
const ExchangeCase exchangecases[] = {
    {"fighter_4_against_3_deals_4", 1, 4, 25, 3, 16, "Batman fights with Tony.    Tony loses 4 health.  ", 3, 25, 3, 12, 0,
     0, 2, 1, "[Fight]", "[Fight]"},
    {"the_target_wins_and_the_fighter_loses_health", 1, 3, 25, 4, 16,
     "Batman fights with Tony.    Batman loses 4 health.  ", 3, 21, 3, 16, 0, 0, 2, 1, "[Fight]", "[Fight]"},
    {"equal_values_deal_nothing_and_cost_the_fighter", 1, 4, 25, 4, 16,
     "Batman fights with Tony.    No damage is dealt.  ", 3, 25, 4, 16, 0, 0, 2, 1, "[Fight]", "[Fight]"},
    {"both_zero_square_up_and_change_nothing", 1, 0, 25, 0, 16,
     "Batman and Tony square eachother up, pausing to catch their breath.  ", 0, 25, 0, 16, 1, 0, 2, 1, "[Fight]",
     "[Fight]"},
    {"a_hero_knocking_out_earns_a_point_and_stops", 1, 5, 25, 1, 4,
     "Batman fights with Tony.    Tony loses 16 health and falls to the floor unconscious.  ", 4, 25, 1, -12, 0, 1, 0,
     1, "", "[Fight]"},
    {"an_enemy_knocking_out_a_hero_earns_nothing", 2, 5, 25, 1, 10,
     "Batman fights with Tony.    Tony loses 16 health and falls to the floor unconscious.  ", 4, 25, 1, -6, 0, 0, 0,
     1, "", "[Fight]"},
    {"a_fighter_knocked_out_by_its_target_earns_nothing", 1, 1, 4, 5, 16,
     "Batman fights with Tony.    Batman loses 16 health and falls to the floor unconscious.  ", 1, -12, 4, 16, 0, 0,
     2, 0, "[Fight]", ""},
    {"a_blow_leaving_exactly_0_health_knocks_out_and_earns", 1, 4, 25, 3, 4,
     "Batman fights with Tony.    Tony loses 4 health and falls to the floor unconscious.  ", 3, 25, 3, 0, 0, 1, 0, 1,
     "", "[Fight]"},
    {"a_fighter_left_at_exactly_0_health_is_knocked_out", 1, 3, 4, 4, 16,
     "Batman fights with Tony.    Batman loses 4 health and falls to the floor unconscious.  ", 3, 0, 3, 16, 0, 0, 2,
     0, "[Fight]", ""},
    {"a_winning_fighter_below_one_point_is_left_at_0", 1, 0.5, 25, 0, 16,
     "Batman fights with Tony.    Tony loses 2 health.  ", 0, 25, 0, 14, 0, 0, 2, 1, "[Fight]", "[Fight]"},
    {"a_winning_target_below_one_point_is_left_at_0", 1, 0, 25, 0.5, 16,
     "Batman fights with Tony.    Batman loses 2 health.  ", 0, 23, 0, 16, 0, 0, 2, 1, "[Fight]", "[Fight]"},
    {"a_fighter_below_one_point_dealing_nothing_is_left_at_0", 1, 0.5, 25, 0.5, 16,
     "Batman fights with Tony.    No damage is dealt.  ", 0, 25, 0.5, 16, 0, 0, 2, 1, "[Fight]", "[Fight]"},
    {"a_point_lost_at_zero_stays_at_zero", 1, 0, 25, 1, 16, "Batman fights with Tony.    Batman loses 4 health.  ", 0,
     21, 0, 16, 0, 0, 2, 1, "[Fight]", "[Fight]"},
};

void PrintTo(const ExchangeCase& c, std::ostream* os) { *os << c.what; }

class FightExchange : public ::testing::TestWithParam<ExchangeCase> {};

TEST_P(FightExchange, deals_damage_costs_a_point_and_reports) {
    const ExchangeCase& c = GetParam();
    Board board;
    // The targets expected in the rows are bare slot numbers, so Batman has to be added first to
    // get slot 1 and Tony second to get slot 2.
    const int z = board.person("Batman", c.fighterside, 2, 2, c.fighterhealth, c.fighterfight);
    const int t = board.person("Tony", 3 - c.fighterside, 2, 2, c.targethealth, c.targetfight);
    Game& g = board.g;
    g.Mob[z].target = t;
    g.Mob[t].target = z;
    g.Mob[z].action = g.Mob[t].action = "[Fight]";

    EXPECT_EQ(fightexchange(g, z), c.report);
    // Exact comparison works because the fight and health values in the table are wholes or
    // halves, which doubles hold exactly.
    EXPECT_EQ(g.Mob[z].fight, c.fighterfightafter);
    EXPECT_EQ(g.Mob[z].health, c.fighterhealthafter);
    EXPECT_EQ(g.Mob[t].fight, c.targetfightafter);
    EXPECT_EQ(g.Mob[t].health, c.targethealthafter);
    EXPECT_EQ(g.Mob[z].struggle, c.struggle);
    EXPECT_EQ(g.Mob[t].struggle, c.struggle);
    EXPECT_EQ(g.Mob[z].earned, c.earned);
    EXPECT_EQ(g.Mob[t].earned, 0);
    EXPECT_EQ(g.Mob[z].target, c.fightertarget);
    EXPECT_EQ(g.Mob[t].target, c.targettarget);
    EXPECT_EQ(g.Mob[z].action, c.fighteraction);
    EXPECT_EQ(g.Mob[t].action, c.targetaction);
}

INSTANTIATE_TEST_SUITE_P(Cases, FightExchange, ::testing::ValuesIn(exchangecases),
                         [](const auto& info) { return std::string(info.param.what); });

// An edge of 0.2 is short of the 0.25 that one blow takes, so no fight point is paid and struggle
// goes up as when both stand at zero. "No damage is dealt." belongs to equal values above zero.
TEST(FightExchange, a_tiny_edge_over_nothing_is_only_the_opening_sentence) {
    Board board;
    const int z = board.hero("Batman", 2, 2, 25, 0.2);
    const int t = board.enemy("Tony", 2, 2, 16, 0);
    board.g.Mob[z].target = t;
    EXPECT_EQ(fightexchange(board.g, z), "Batman fights with Tony.  ");
    EXPECT_EQ(board.g.Mob[z].fight, 0.2);
    EXPECT_EQ(board.g.Mob[z].struggle, 1);
    EXPECT_EQ(board.g.Mob[t].health, 16);
}

// The action is emptied only when it is exactly "[Fight]". The blow takes (6 - 1) * 4 = 20 from 2
// health, so the target slot is still reset to 0.
TEST(FightExchange, an_action_with_more_than_the_fight_tag_is_kept_after_a_knock_out) {
    Board board;
    const int z = board.hero("Batman", 2, 2, 25, 6);
    const int t = board.enemy("Tony", 2, 2, 2, 1);
    board.g.Mob[z].target = t;
    board.g.Mob[z].action = "[Fight][Shield]";
    fightexchange(board.g, z);
    EXPECT_EQ(board.g.Mob[z].target, 0);
    EXPECT_EQ(board.g.Mob[z].action, "[Fight][Shield]");
}

TEST(FightExchange, a_quarter_point_difference_is_exactly_one_blow) {
    Board board;
    // 2.4 and 2.15 differ by 0.25, which binary fractions would make a hair less.
    const int z = board.hero("Batman", 2, 2, 25, 2.4);
    const int t = board.enemy("Tony", 2, 2, 16, 2.15);
    board.g.Mob[z].target = t;
    // If the difference came out below 0.25, the count of whole blows would be 0 and the report
    // would end after its opening sentence.
    EXPECT_EQ(fightexchange(board.g, z), "Batman fights with Tony.    Tony loses 1 health.  ");
}

TEST(FightExchange, a_target_slot_outside_the_table_changes_nothing) {
    Board board;
    const int z = board.hero("Batman", 2, 2, 25, 4);
    // People's slots start at 1, so 0 stands for no target, while 500 has to be turned away before
    // it is used as an index.
    board.g.Mob[z].target = 0;
    EXPECT_EQ(fightexchange(board.g, z), "");
    board.g.Mob[z].target = 500;
    EXPECT_EQ(fightexchange(board.g, z), "");
    EXPECT_EQ(board.g.Mob[z].fight, 4);
}

}  // namespace
