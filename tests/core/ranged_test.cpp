// The ranged and holding options: Blast, Bolas, Net, Pin and Grapnel.
#include "action_cases.h"
#include "rules/action_table.h"

namespace {

// Makes the step of a case that carries out one option for the selected hero. Each table row sets
// up a board, runs such a step, and gives the sentence expected and the checks on the people
// afterwards, or nullptr where the sentence is enough. The family and the text are captured by
// value because the returned function runs after this one has ended; the hero is looked up only
// when it runs, once the setup has made one.
auto option(bool (*family)(const Deed&), const std::string& text) {
    return [family, text](Game& g) { return act(g, g, g.selected, text, family); };
}

// Ironman (slot 1, blast 10) two tiles from a gunman with the given health.
auto gunman(double health, int gender = 1) {
    // Health and gender are copied into the setup, which runs after gunman has returned.
    return [=](Board& b) {
        b.hero("Ironman", 2, 5, 40, 5);
        b.g.Mob[1].gun = 10;
        const int t = b.enemy(gender == 1 ? "Frankie" : "Vicky", 2, 3, health, 4, gender);
        // Type 3 and [Loaded] together are what the checks watch: a gunman who drops his gun ends
        // as type 2 with no action.
        b.g.Mob[t].type = 3;
        b.g.Mob[t].action = "[Loaded]";
    };
}

const ActionCase blast[] = {
    {"a_gunman_who_survives_drops_his_gun", "Blast", gunman(16), option(doblast, "Blast Frankie"),
     "Ironman aims at Frankie and lets loose an energy blast, causing 10 damage.  Frankie drops his gun.  ",
     [](Board& b) {
         // The blast takes the hero's gun value off the health: 16 - 10 = 6, so he is still
         // standing and nothing is earned.
         EXPECT_EQ(b.g.Mob[2].health, 6);
         EXPECT_EQ(b.g.Mob[2].type, 2);
         EXPECT_EQ(b.g.Mob[2].action, "");
         EXPECT_EQ(b.g.Mob[2].status, "[Dazed]");
         EXPECT_EQ(b.g.Mob[1].earned, 0);
         EXPECT_EQ(b.g.Mob[1].target, 2);
     }},
    {"a_gunwoman_drops_her_gun", "Blast", gunman(16, 2), option(doblast, "Blast Vicky"),
     "Ironman aims at Vicky and lets loose an energy blast, causing 10 damage.  Vicky drops her gun.  ", nullptr},
    {"a_knocked_out_gunman_keeps_his_kind", "Blast", gunman(8), option(doblast, "Blast Frankie"),
     "Ironman aims at Frankie and lets loose an energy blast, causing 10 damage and knocking him unconscious.  ",
     [](Board& b) {
         // 8 - 10 = -2: health is not held at 0. Only a survivor drops his gun, so the type and
         // [Loaded] stay as they were, though he is dazed all the same.
         EXPECT_EQ(b.g.Mob[2].health, -2);
         EXPECT_EQ(b.g.Mob[2].type, 3);
         EXPECT_EQ(b.g.Mob[2].action, "[Loaded]");
         EXPECT_EQ(b.g.Mob[2].status, "[Dazed]");
         EXPECT_EQ(b.g.Mob[1].earned, 1);
     }},
    {"a_brawler_keeps_its_plan", "Blast",
     [](Board& b) {
         b.hero("Ironman", 2, 5, 40, 5);
         b.g.Mob[1].gun = 10;
         b.enemy("Tony", 3, 4);
         // A plan is set so that the check can see it kept: the blast clears the action of a
         // gunman who loses his gun, not that of everyone it hits.
         b.g.Mob[2].action = "[Fight]";
     },
     option(doblast, "Blast Tony"),
     "Ironman aims at Tony and lets loose an energy blast, causing 10 damage.  ",
     [](Board& b) { EXPECT_EQ(b.g.Mob[2].action, "[Fight]"); }},
};
ACTION_TABLE(Blast, blast);

// Puts the enemy one step away on the diagonal, not on the hero's tile. The gender picks the name
// and so the pronouns that the sentence must use.
auto near(double fight, int gender = 1) {
    return [=](Board& b) {
        b.hero("Batman", 2, 2);
        b.enemy(gender == 1 ? "Tony" : "Vicky", 3, 3, 16, fight, gender);
    };
}

const ActionCase bolas[] = {
    {"bolas_leave_7_points_at_1", "Bolas", near(7), option(dobolas, "Bolas Tony"),
     "Batman flings a bolas at Tony, binding and tying around him and making it hard for him to fight.  ",
     [](Board& b) {
         // A bolas takes 6 points of fighting skill, 7 - 6 = 1. In the next case 4 - 6 would be
         // -2, and the skill stops at 0.
         EXPECT_EQ(b.g.Mob[2].fight, 1);
         // The bolas only lowers the skill; unlike the net and the knife it leaves no tag.
         EXPECT_EQ(b.g.Mob[2].status, "");
     }},
    {"bolas_leave_4_points_at_0", "Bolas", near(4, 2), option(dobolas, "Bolas Vicky"),
     "Batman flings a bolas at Vicky, binding and tying around her and making it hard for her to fight.  ",
     [](Board& b) { EXPECT_EQ(b.g.Mob[2].fight, 0); }},
};
ACTION_TABLE(Bolas, bolas);

const ActionCase net[] = {
    {"a_net_adds_two_tags", "Net", near(4, 2), option(donet, "Net Vicky"),
     "Batman throws a net which twists and wraps around Vicky's legs, holding her in place.  ",
     [](Board& b) { EXPECT_EQ(b.g.Mob[2].status, "[Netted][Netted]"); }},
    {"a_second_net_makes_four", "Net",
     [](Board& b) {
         // near(4) only makes the setup, and the second call runs it. It has to come first, since
         // slot 2 has no enemy to net before that.
         near(4)(b);
         b.g.Mob[2].status = "[Netted][Netted]";
     },
     option(donet, "Net Tony"),
     "Batman throws a net which twists and wraps around Tony's legs, holding him in place.  ",
     [](Board& b) { EXPECT_EQ(b.g.Mob[2].status, "[Netted][Netted][Netted][Netted]"); }},
};
ACTION_TABLE(Net, net);

const ActionCase pin[] = {
    {"a_knife_pins_an_enemy_in_the_far_corner", "Pin",
     [](Board& b) {
         // The two stand in opposite corners of a 5 by 5 area, so neither distance nor a shared
         // row or column limits the knife; the enemy's place at the wall is what counts.
         b.hero("Batman", 1, 1);
         b.enemy("Tony", 5, 5);
     },
     option(dopin, "Pin Tony"),
     "Batman throws a knife which stabs through Tony's clothes and pins him to the wall.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Mob[2].status, "[Pinned][Pinned]");
         // Pinning holds him where he stands, whereas the grapnel moves its target.
         EXPECT_EQ(b.g.Mob[2].a, 5);
     }},
};
ACTION_TABLE(Pin, pin);

const ActionCase grapnel[] = {
    {"a_grapnelled_enemy_lands_dazed_on_the_heros_tile", "Grapnel",
     [](Board& b) {
         // The two share column 2, four rows apart, so the pull is along a straight line.
         b.hero("Ironman", 2, 5, 40, 5);
         b.enemy("Muscles", 2, 1, 30, 6);
         b.g.Mob[2].action = "[Kick West]";
     },
     option(dograpnel, "Grapnel Muscles"),
     "Ironman fires a small grapnelling hook into Muscles, yanks him through the air, and stops his flight with a "
     "powerful punch to the face.  Muscles takes 5 damage and hits the floor dazed.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Mob[2].a, 2);
         EXPECT_EQ(b.g.Mob[2].b, 5);
         // The row he was pulled from is kept in lastb while b takes the hero's row.
         EXPECT_EQ(b.g.Mob[2].lastb, 1);
         // The punch costs the hero's fighting skill: 30 - 5 = 25.
         EXPECT_EQ(b.g.Mob[2].health, 25);
         EXPECT_EQ(b.g.Mob[2].status, "[Dazed]");
         EXPECT_EQ(b.g.Mob[2].action, "");
     }},
    {"the_punch_hits_with_the_heros_current_skill", "Grapnel",
     [](Board& b) {
         b.hero("Ironman", 2, 5, 40, 5);
         // The hero is made with a skill of 5 and then lowered to 3. Were the full skill used, the
         // health below would be -2 instead of 3 - 3 = 0.
         b.g.Mob[1].fight = 3;
         b.enemy("Vicky", 5, 5, 3, 4, 2);
     },
     option(dograpnel, "Grapnel Vicky"),
     "Ironman fires a small grapnelling hook into Vicky, yanks her through the air, and stops her flight with a "
     "powerful punch to the face.  Vicky takes 3 damage and hits the floor completely unconscious.  ",
     [](Board& b) {
         // Exactly 0 already counts as knocked out: the sentence says so and the hero earns the
         // point. The body still lands on the hero's tile.
         EXPECT_EQ(b.g.Mob[2].health, 0);
         EXPECT_EQ(b.g.Mob[2].a, 2);
         EXPECT_EQ(b.g.Mob[1].earned, 1);
     }},
};
ACTION_TABLE(Grapnel, grapnel);

}  // namespace
