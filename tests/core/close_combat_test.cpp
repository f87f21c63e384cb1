// The close-combat options: Combo, Headbutt, Dust, Kick, Heal and Second wind.
#include <vector>

#include "action_cases.h"
#include "rules/action_table.h"

namespace {

// Turns one option into the action that an ActionCase runs. The returned lambda holds its own
// copies of the function pointer and the text, so it outlives this call. It reads g.selected when
// the case runs, not when the table is built.
auto option(bool (*family)(const Deed&), const std::string& text) {
    return [family, text](Game& g) { return act(g, g, g.selected, text, family); };
}

// Batman (slot 1) and Tony (slot 2) on one tile, with the given fighting skills.
auto facing(double herofight, double tonyfight, double tonyhealth = 16) {
    // The three numbers are captured by copy because facing has returned by the time the board is
    // set up. The order of the two calls fixes the slots: the checks below read Batman as Mob[1]
    // and Tony as Mob[2].
    return [=](Board& b) {
        b.hero("Batman", 2, 2, 25, herofight);
        b.enemy("Tony", 2, 2, tonyhealth, tonyfight);
    };
}

// The rows follow one rule: the hero's fight counts double, the enemy's is taken off, and each
// point of difference costs the loser 4 health. 3 against 5 gives 6 - 5 = 1, so Tony loses 4; 1
// against 3 gives 2 - 3 = -1, so Batman loses 4. The winner then pays one fight point and the
// loser pays none.
const ActionCase combo[] = {
    {"x_3_against_5_doubles_to_6_and_deals_4", "Combo", facing(3, 5), option(docombo, "Combo Tony"),
     "Batman unleashes a series of attacks on Tony.    Tony loses 4 health.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Mob[2].health, 12);
         EXPECT_EQ(b.g.Mob[1].fight, 2);
         EXPECT_EQ(b.g.Mob[2].fight, 5);
         EXPECT_EQ(b.g.Mob[1].target, 2);
         // The two struggles are read as a sum, so the check does not depend on which side would
         // carry the points. A decided exchange leaves 0, while the draw further down leaves 2.
         EXPECT_EQ(b.g.Mob[1].struggle + b.g.Mob[2].struggle, 0);
     }},
    {"x_1_against_3_costs_the_hero_4_health", "Combo", facing(1, 3), option(docombo, "Combo Tony"),
     "Batman unleashes a series of attacks on Tony.    Batman loses 4 health.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Mob[1].health, 21);
         EXPECT_EQ(b.g.Mob[1].fight, 1);
         EXPECT_EQ(b.g.Mob[2].fight, 2);
         EXPECT_EQ(b.g.Mob[2].health, 16);
     }},
    {"x_1_2_against_2_35_deals_nothing_and_costs_a_point", "Combo", facing(1.2, 2.35),
     option(docombo, "Combo Tony"), "Batman unleashes a series of attacks on Tony.    No damage is dealt.  ",
     [](Board& b) {
         // 2.4 - 2.35 leaves 0.05, worth 0.2 health, which comes out as no damage. Batman still
         // pays the winner's point. EXPECT_NEAR is needed because 1.2 - 1 is not exactly 0.2 in
         // binary floating point.
         EXPECT_NEAR(b.g.Mob[1].fight, 0.2, 1e-9);
         EXPECT_EQ(b.g.Mob[2].health, 16);
         EXPECT_EQ(b.g.Mob[1].struggle + b.g.Mob[2].struggle, 0);
     }},
    {"a_knock_out_earns_a_point_and_ends_the_fight", "Combo",
     [](Board& b) {
         facing(4, 2, 10)(b);
         // Set after the slots are filled, so that the check for an empty action shows a fight
         // being ended and not one that never began.
         b.g.Mob[1].action = "[Fight]";
     },
     option(docombo, "Combo Tony"),
     "Batman unleashes a series of attacks on Tony.    Tony loses 24 health and falls to the floor unconscious.  ",
     [](Board& b) {
         // 8 - 2 = 6 points make 24 damage, and 10 - 24 is kept as -14: health is not stopped at
         // 0. Code that asks who is down must therefore test for 0 or less, not for 0.
         EXPECT_EQ(b.g.Mob[2].health, -14);
         EXPECT_EQ(b.g.Mob[1].target, 0);
         EXPECT_EQ(b.g.Mob[1].action, "");
         EXPECT_EQ(b.g.Mob[1].earned, 1);
     }},
    {"a_combo_leaving_exactly_0_health_knocks_out", "Combo", facing(3, 5, 4), option(docombo, "Combo Tony"),
     "Batman unleashes a series of attacks on Tony.    Tony loses 4 health and falls to the floor unconscious.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Mob[2].health, 0);
         EXPECT_EQ(b.g.Mob[1].target, 0);
         EXPECT_EQ(b.g.Mob[1].earned, 1);
     }},
    {"a_hero_below_one_point_who_wins_is_left_at_0", "Combo", facing(0.5, 0), option(docombo, "Combo Tony"),
     "Batman unleashes a series of attacks on Tony.    Tony loses 4 health.  ",
     [](Board& b) {
         // 0.5 doubles to 1 and beats 0 by 1, hence the 4 damage. The winner's point cannot be
         // paid in full out of 0.5, so fight stops at 0 and does not become -0.5.
         EXPECT_EQ(b.g.Mob[1].fight, 0);
         EXPECT_EQ(b.g.Mob[2].health, 12);
     }},
    {"a_target_below_one_point_who_wins_is_left_at_0", "Combo", facing(0, 0.5), option(docombo, "Combo Tony"),
     "Batman unleashes a series of attacks on Tony.    Batman loses 2 health.  ",
     [](Board& b) {
         // Only the hero's side is doubled. Tony's 0.5 stays 0.5, which costs Batman 2 health and
         // not 4.
         EXPECT_EQ(b.g.Mob[2].fight, 0);
         EXPECT_EQ(b.g.Mob[1].health, 23);
     }},
    {"a_hero_knocked_out_ends_the_enemys_fight", "Combo",
     [](Board& b) {
         b.hero("Batman", 2, 2, 3, 0);
         b.enemy("Tony", 2, 2, 16, 3);
         // Tony already fights slot 1, so the checks can show the survivor's target and action
         // being cleared when his opponent falls. 0 - 3 makes 12 damage and takes Batman from 3 to
         // -9.
         b.g.Mob[2].target = 1;
         b.g.Mob[2].action = "[Fight]";
     },
     option(docombo, "Combo Tony"),
     "Batman unleashes a series of attacks on Tony.    Batman loses 12 health and falls to the floor unconscious.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Mob[1].health, -9);
         EXPECT_EQ(b.g.Mob[2].target, 0);
         EXPECT_EQ(b.g.Mob[2].action, "");
         EXPECT_EQ(b.g.Mob[2].fight, 2);
         EXPECT_EQ(b.g.Mob[1].earned, 0);
     }},
    {"both_at_nothing_catch_their_breath", "Combo", facing(0, 0), option(docombo, "Combo Tony"),
     "Batman and Tony exchange attacks and blocks, then pausing to catch their breath.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Mob[1].struggle + b.g.Mob[2].struggle, 2);
         EXPECT_EQ(b.g.Mob[2].health, 16);
     }},
    {"of_two_people_with_one_name_the_higher_slot_is_meant", "Combo",
     [](Board& b) {
         // Batman gets slot 1, the distant Tony slot 2 and the Tony on Batman's tile slot 3. The
         // option text carries just the name, so the slot it was resolved to shows in the target
         // and in whose health drops.
         b.hero("Batman", 2, 2, 25, 3);
         b.enemy("Tony", 4, 4, 16, 5);
         b.enemy("Tony", 2, 2, 16, 5);
     },
     option(docombo, "Combo Tony"), "Batman unleashes a series of attacks on Tony.    Tony loses 4 health.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Mob[1].target, 3);
         EXPECT_EQ(b.g.Mob[3].health, 12);
         EXPECT_EQ(b.g.Mob[2].health, 16);
     }},
};
ACTION_TABLE(Combo, combo);

const ActionCase headbutt[] = {
    {"a_headbutt_with_3_health_knocks_out_and_leaves_1", "Headbutt",
     [](Board& b) {
         // Batman pays 2 of his 3 health and stays up with 1. Tony has exactly 7, so 7 damage
         // brings him to 0, the highest health that counts as knocked out.
         b.hero("Batman", 2, 2, 3, 7);
         b.g.Mob[1].fight = 2;  // the damage is the full skill, not what is left of it
         b.enemy("Tony", 2, 2, 7, 4);
     },
     option(doheadbutt, "Headbutt Tony"),
     "Batman headbutts Tony dealing 7 damage but also taking 2 damage.  Tony drops to the floor unconscious.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Mob[1].health, 1);
         EXPECT_EQ(b.g.Mob[2].health, 0);
         EXPECT_EQ(b.g.Mob[2].status, "[Dazed]");
         EXPECT_EQ(b.g.Mob[1].earned, 1);
     }},
    {"a_headbutt_that_leaves_the_target_standing_dazes_it", "Headbutt",
     [](Board& b) {
         facing(7, 4)(b);
         // Status is a run of bracketed tags. Starting with one shows that the daze is appended
         // behind it and does not replace it.
         b.g.Mob[2].status = "[Netted]";
     },
     option(doheadbutt, "Headbutt Tony"), "Batman headbutts Tony dealing 7 damage but also taking 2 damage.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Mob[1].health, 23);
         EXPECT_EQ(b.g.Mob[2].health, 9);
         EXPECT_EQ(b.g.Mob[2].status, "[Netted][Dazed]");
         EXPECT_EQ(b.g.Mob[1].earned, 0);
     }},
};
ACTION_TABLE(Headbutt, headbutt);

const ActionCase dust[] = {
    {"dust_leaves_2_fighting_points_at_0_and_a_hero_at_full_gains_nothing", "Dust", facing(5, 2),
     option(dodust, "Dust Tony"), "Batman blasts a puff of sand into Tony's eyes, distracting him during the fight.  ",
     [](Board& b) {
         // Dust takes 3, but 2 - 3 is held at 0. In the same way the point Batman would gain is
         // held at his full skill of 5.
         EXPECT_EQ(b.g.Mob[2].fight, 0);
         EXPECT_EQ(b.g.Mob[1].fight, 5);
         EXPECT_EQ(b.g.Mob[1].target, 2);
         EXPECT_EQ(b.g.Mob[1].action, "[Fight]");
     }},
    {"dust_takes_3_and_gives_the_hero_1", "Dust",
     [](Board& b) {
         b.hero("Batman", 2, 2, 25, 5);
         // Lowered below the skill of 5 to leave room for the gain, so 3 becomes 4. Vicky's last
         // argument, 2, is what makes the message say "her".
         b.g.Mob[1].fight = 3;
         b.enemy("Vicky", 2, 2, 16, 6, 2);
     },
     option(dodust, "Dust Vicky"),
     "Batman blasts a puff of sand into Vicky's eyes, distracting her during the fight.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Mob[2].fight, 3);
         EXPECT_EQ(b.g.Mob[1].fight, 4);
     }},
};
ACTION_TABLE(Dust, dust);

const ActionCase kick[] = {
    {"a_kick_against_the_east_edge_leaves_both_on_its_tile", "Kick",
     [](Board& b) {
         // The kick carries Batman onto Tony's tile and pushes Tony one tile on in the same
         // direction. Here that would be column 6, past the edge, so Tony stays and both end on
         // column 5, spoken as E.
         b.hero("Batman", 4, 2, 25, 5);
         b.enemy("Tony", 5, 2);
         b.g.Mob[2].action = "[Fight]";
         b.g.Mob[2].target = 1;
     },
     option(dokick, "Kick Tony"),
     "Batman does a flying kick, knocking Tony to the floor at E, 2.  Tony suffered 5 damage and is currently dazed.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Mob[1].a, 5);
         // lasta keeps the column Batman came from, and moved stays 0 although the kick changed
         // his tile.
         EXPECT_EQ(b.g.Mob[1].lasta, 4);
         EXPECT_EQ(b.g.Mob[1].moved, 0);
         EXPECT_EQ(b.g.Mob[2].a, 5);
         EXPECT_EQ(b.g.Mob[2].b, 2);
         EXPECT_EQ(b.g.Mob[2].health, 11);
         EXPECT_EQ(b.g.Mob[2].status, "[Dazed]");
         EXPECT_EQ(b.g.Mob[2].action, "");
         EXPECT_EQ(b.g.Mob[2].target, 0);
     }},
    {"a_kick_south_sends_the_target_one_tile_further", "Kick",
     [](Board& b) {
         b.hero("Batman", 2, 2, 25, 5);
         b.enemy("Tony", 2, 3);
     },
     option(dokick, "Kick Tony"),
     "Batman does a flying kick, knocking Tony to the floor at B, 4.  Tony suffered 5 damage and is currently dazed.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Mob[1].b, 3);
         EXPECT_EQ(b.g.Mob[2].b, 4);
         EXPECT_EQ(b.g.Mob[2].a, 2);
     }},
    {"a_kick_that_knocks_out_earns_a_point", "Kick",
     [](Board& b) {
         b.hero("Batman", 3, 3, 25, 5);
         b.enemy("Tony", 2, 3, 5);
     },
     option(dokick, "Kick Tony"),
     "Batman does a flying kick, knocking Tony to the floor at A, 3.  Tony suffered 5 damage and won't be getting back up.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Mob[2].health, 0);
         EXPECT_EQ(b.g.Mob[1].earned, 1);
     }},
};
ACTION_TABLE(Kick, kick);

const ActionCase heal[] = {
    {"an_ally_lacking_15_gets_10", "Heal",
     [](Board& b) {
         b.hero("Batman", 2, 2);
         b.hero("Robin", 4, 4);
         // Robin lacks 15 and gets 10, the most one heal gives; the rows that lack less get just
         // what is missing. He stands at 4, 4 and the healer at 2, 2, so the two need not share a
         // tile.
         b.g.Mob[2].health = 10;
     },
     option(doheal, "Heal Robin"), "Batman heals Robin for 10 points of health.  ",
     [](Board& b) { EXPECT_EQ(b.g.Mob[2].health, 20); }},
    {"an_ally_lacking_1_gets_1_point", "Heal",
     [](Board& b) {
         b.hero("Batman", 2, 2);
         b.hero("Robin", 4, 4);
         b.g.Mob[2].health = 24;
     },
     option(doheal, "Heal Robin"), "Batman heals Robin for 1 point of health.  ",
     [](Board& b) { EXPECT_EQ(b.g.Mob[2].health, 25); }},
    {"healing_himself", "Heal",
     [](Board& b) {
         b.hero("Batman", 2, 2);
         b.g.Mob[1].health = 22;
     },
     option(doheal, "Heal Batman"), "Batman heals himself for 3 points of health.  ",
     [](Board& b) { EXPECT_EQ(b.g.Mob[1].health, 25); }},
    {"healing_herself_for_1", "Heal",
     [](Board& b) {
         // This row is about the wording, so it has nullptr in place of a board check: the last
         // argument, 2, gives "herself", and a gain of 1 gives "point" in the singular.
         b.hero("Kara", 2, 2, 25, 5, 2);
         b.g.Mob[1].health = 24;
     },
     option(doheal, "Heal Kara"), "Kara heals herself for 1 point of health.  ", nullptr},
    {"healing_oneself_at_full_health_does_nothing_at_all", "Heal", [](Board& b) { b.hero("Batman", 2, 2); },
     option(doheal, "Heal Batman"), "", [](Board& b) { EXPECT_EQ(b.g.Mob[1].health, 25); }, false, false},
    {"a_fighting_healer_keeps_his_target", "Heal",
     [](Board& b) {
         b.hero("Batman", 2, 2);
         b.enemy("Tony", 2, 2);
         b.hero("Robin", 2, 2);
         b.g.Mob[3].health = 20;
         // Combo and Dust make the person they name the hero's target. Heal must not, or helping
         // Robin would break off the fight with Tony.
         b.g.Mob[1].target = 2;
         b.g.Mob[1].action = "[Fight]";
     },
     option(doheal, "Heal Robin"), "Batman heals Robin for 5 points of health.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Mob[1].target, 2);
         EXPECT_EQ(b.g.Mob[3].health, 25);
     }},
};
ACTION_TABLE(Heal, heal);

const ActionCase secondwind[] = {
    {"second_wind_restores_the_full_skill", "Second wind",
     [](Board& b) {
         b.hero("Batman", 2, 2, 25, 7);
         b.g.Mob[1].fight = 1;
     },
     option(dosecondwind, "Second wind"),
     "Batman has gained a burst of inner strength, putting him back to full fighting capacity.  ",
     [](Board& b) { EXPECT_EQ(b.g.Mob[1].fight, 7); }},
};
ACTION_TABLE(SecondWind, secondwind);

}  // namespace

TEST(Heal, at_full_health_the_option_leaves_without_a_word_and_stays_offered) {
    Board board;
    board.hero("Batman", 2, 2);
    board.ability(1, "Heal");
    board.g.listoptions();
    // Held as a vector of its own, so it still shows the old list if dooption rebuilds List2.
    const std::vector<std::string> offered = board.g.List2.items();
    const size_t said = board.harness.lines("say").size();
    board.g.dooption("Heal Batman");
    EXPECT_EQ(board.harness.lines("say").size(), said);
    EXPECT_EQ(board.g.List2.items(), offered);
    EXPECT_EQ(board.uses(1, "Heal"), 3);
}
