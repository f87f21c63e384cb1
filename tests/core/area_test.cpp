// The area and furniture options: Shield, Smoke bombs, Flip table and the throws.
#include <vector>

#include "action_cases.h"
#include "rules/action_table.h"

namespace {

// Runs the area and furniture actions on small boards and checks the log, the uses and the changes
// to people, items and tiles. A row arranges its board, `option` binds a family to its option
// text, and `runcase` calls the result with the game as both board and narrator. The text is
// copied into the closure because the rows run long after the arrays are built. A row's first
// field becomes its test's name, so it must be unique in its table and hold only letters, digits
// and underscores. The last test goes through `dooption` instead, covering the direction question
// and the speech.
auto option(bool (*family)(const Deed&), const std::string& text) {
    return [family, text](Game& g) { return act(g, g, g.selected, text, family); };
}

const ActionCase shield[] = {
    {"two_allies_anywhere_are_covered", "Shield",
     [](Board& b) {
         // Heroes and enemies share one numbering in the order they are added: Batman 1, Robin 2,
         // Tony 3, Kara 4. Tony stands on Batman's own tile and still gets no cover, while Robin
         // in the far corner does.
         b.hero("Batman", 1, 1);
         b.hero("Robin", 5, 5);
         b.enemy("Tony", 1, 1);
         b.hero("Kara", 3, 3, 25, 5, 2);
         b.g.Mob[1].action = "[Fight]";
     },
     option(doshield, "Shield"), "Batman raises his shield to cover himself and his allies.  ",
     [](Board& b) {
         // The shield tag is added after what the action already holds instead of replacing it.
         EXPECT_EQ(b.g.Mob[1].action, "[Fight][Shield]");
         EXPECT_EQ(b.g.Mob[2].action, "[Shield]");
         EXPECT_EQ(b.g.Mob[3].action, "");
         EXPECT_EQ(b.g.Mob[4].action, "[Shield]");
     }},
    {"one_ally_is_an_ally", "Shield",
     [](Board& b) {
         b.hero("Kara", 1, 1, 25, 5, 2);
         // One ally gives "an ally" where two gave "his allies".
         b.hero("Robin", 5, 5);
     },
     option(doshield, "Shield"), "Kara raises her shield to cover herself and an ally.  ", nullptr},
    {"alone_on_his_side_he_takes_cover", "Shield",
     [](Board& b) {
         b.hero("Batman", 1, 1);
         // With 0 health Robin does not count as an ally: he gets no tag, and the message speaks
         // of Batman alone.
         b.hero("Robin", 5, 5, 0);  // knocked out
     },
     option(doshield, "Shield"), "Batman raises his shield for cover.  ",
     [](Board& b) { EXPECT_EQ(b.g.Mob[2].action, ""); }},
};
ACTION_TABLE(Shield, shield);

const ActionCase smoke[] = {
    {"in_a_corner_of_a_small_board", "Smoke bombs",
     [](Board& b) {
         // Smoke thins with the steps from Batman's corner, counted along rows and columns: four
         // tags at 0 and 1 step, two at 2 steps, none at 3. The small board puts its edges within
         // that reach.
         b.g.maxa = 4;
         b.g.maxb = 3;
         b.hero("Batman", 1, 1);
         b.enemy("Tony", 3, 1);
         b.g.Mob[2].action = "[Fight]";
         b.g.Mob[2].target = 1;
         b.enemy("Vicky", 1, 3, 16, 4, 2);
         // Robin stands in the thick smoke but is not named, as the message lists enemies only.
         b.hero("Robin", 1, 2);
         // Moe is 3 + 2 = 5 steps away, out of the smoke, so he keeps his "[Loaded]".
         b.enemy("Moe", 4, 3);
         b.g.Mob[5].action = "[Loaded]";
     },
     option(dosmoke, "Smoke bombs"),
     "Batman throws down a handful of smoke bombs, engulfing the area around him.  Vicky and Tony are gasping in the "
     "smoke.  ",
     [](Board& b) {
         const std::string four = "[Smoke][Smoke][Smoke][Smoke]", two = "[Smoke][Smoke]";
         const auto& tag = b.g.tiletag;
         EXPECT_EQ(tag[1][1], four);
         EXPECT_EQ(tag[2][1], four);
         EXPECT_EQ(tag[1][2], four);
         EXPECT_EQ(tag[3][1], two);
         EXPECT_EQ(tag[2][2], two);
         EXPECT_EQ(tag[1][3], two);
         EXPECT_EQ(tag[4][1], "");
         EXPECT_EQ(tag[3][2], "");
         EXPECT_EQ(tag[2][3], "");
         // Column 0 lies off the board but inside the array; it must stay empty.
         EXPECT_EQ(tag[0][1], "");
         EXPECT_EQ(b.g.Mob[2].action, "");
         EXPECT_EQ(b.g.Mob[2].target, 0);
         EXPECT_EQ(b.g.Mob[5].action, "[Loaded]");
     }},
    {"one_enemy_is_gasping", "Smoke bombs",
     [](Board& b) {
         b.hero("Batman", 3, 3);
         b.enemy("Tony", 3, 3);
         // What the tile already holds must survive, with the smoke added behind it.
         b.g.tiletag[3][3] = "[Table]";
     },
     option(dosmoke, "Smoke bombs"),
     "Batman throws down a handful of smoke bombs, engulfing the area around him.  Tony is gasping in the smoke.  ",
     [](Board& b) { EXPECT_EQ(b.g.tiletag[3][3], "[Table][Smoke][Smoke][Smoke][Smoke]"); }},
    {"nobody_near", "Smoke bombs",
     [](Board& b) {
         b.hero("Kara", 3, 3, 25, 5, 2);
         // Two columns and two rows away makes 4 steps, so the sentence about gasping is left out.
         b.enemy("Tony", 5, 5);
     },
     option(dosmoke, "Smoke bombs"),
     "Kara throws down a handful of smoke bombs, engulfing the area around her.  ", nullptr},
};
ACTION_TABLE(Smoke, smoke);

const ActionCase flip[] = {
    {"a_flipped_table_is_cover_and_logs_nothing", "",
     [](Board& b) {
         b.hero("Batman", 2, 2);
         // The chair takes item slot 1 and the table slot 2, so the checks show that the flip
         // picks the table by name and not the first item on the tile.
         b.item("Chair", 2, 2);
         b.item("Table", 2, 2);
     },
     option(doflip, "Flip table"), "",
     [](Board& b) {
         EXPECT_EQ(b.g.Item[2].health, 0);
         EXPECT_EQ(b.g.Item[1].health, 1);
         EXPECT_EQ(b.g.tiletag[2][2], "[Table]");
     }},
};
ACTION_TABLE(Flip, flip);

const ActionCase throwperson[] = {
    {"thrown_north_from_row_1_it_lands_on_its_own_tile", "Throw",
     [](Board& b) {
         // North lowers the second coordinate, and row 1 is the edge, so Tony comes down where he
         // stood.
         b.hero("Batman", 3, 1);
         b.enemy("Tony", 3, 1);
         b.g.Mob[2].action = "[Fight]";
         b.g.Mob[2].target = 1;
     },
     option(dothrowperson, "Throw Tony North"),
     "Batman hurls Tony North.  Tony was knocked over as Tony came crashing down.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Mob[2].a, 3);
         EXPECT_EQ(b.g.Mob[2].b, 1);
         // Two tags for being thrown and one more for being an enemy on the landing tile, which is
         // also why the message names Tony twice.
         EXPECT_EQ(b.g.Mob[2].status, "[Dazed][Dazed][Dazed]");
         EXPECT_EQ(b.g.Mob[2].action, "");
         EXPECT_EQ(b.g.Mob[2].target, 0);
         // The thrower ends up targeting the person thrown.
         EXPECT_EQ(b.g.Mob[1].target, 2);
     }},
    {"a_pinned_enemy_is_torn_free_and_knocks_over_the_unhindered", "Throw",
     [](Board& b) {
         b.hero("Batman", 2, 2);
         b.enemy("Tony", 2, 2);
         // Both pins must be gone after the throw, leaving just the two "[Dazed]" tags.
         b.g.Mob[2].status = "[Pinned][Pinned]";
         b.enemy("Moe", 3, 2);
         b.enemy("Vicky", 3, 2, 16, 4, 2);
         // A netted enemy on the landing tile is passed over: Vicky is neither dazed nor named,
         // unlike Moe and Joe beside her.
         b.g.Mob[4].status = "[Netted]";
         b.enemy("Joe", 3, 2);
         b.g.Mob[5].action = "[Loaded]";
     },
     option(dothrowperson, "Throw Tony East"),
     "Batman hurls Tony East.  Moe and Joe were knocked over as Tony came crashing down.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Mob[2].a, 3);
         EXPECT_EQ(b.g.Mob[2].status, "[Dazed][Dazed]");
         EXPECT_EQ(b.g.Mob[3].status, "[Dazed]");
         EXPECT_EQ(b.g.Mob[4].status, "[Netted]");
         EXPECT_EQ(b.g.Mob[5].status, "[Dazed]");
         EXPECT_EQ(b.g.Mob[5].action, "");
         // Throwing a person costs nobody health; the heroes' default is 25 and the enemies' 16.
         for (int m = 1; m <= 5; m++) EXPECT_EQ(b.g.Mob[m].health, m == 1 ? 25 : 16);
     }},
    {"onto_an_empty_tile", "Throw",
     [](Board& b) {
         b.hero("Batman", 2, 2);
         b.enemy("Tony", 2, 2);
     },
     option(dothrowperson, "Throw Tony West"), "Batman hurls Tony West.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Mob[2].a, 1);
         EXPECT_EQ(b.g.Mob[2].b, 2);
     }},
    {"a_name_nobody_has_does_nothing", "Throw",
     [](Board& b) {
         b.hero("Batman", 2, 2);
         b.enemy("Tony", 2, 2);
     },
     option(dothrowperson, "Throw Nobody North"), "",
     [](Board& b) { EXPECT_EQ(b.g.Mob[2].b, 2); }, false},
};
ACTION_TABLE(ThrowPerson, throwperson);

const ActionCase throwtable[] = {
    {"onto_enemies_of_5_and_8_health_knocks_out_the_first", "Throw",
     [](Board& b) {
         b.hero("Batman", 2, 2);
         b.item("Table", 2, 2, 2);
         // The table does 6 damage: Punk goes from 5 to -1, as health is not stopped at zero, and
         // Thug from 8 to 2.
         b.enemy("Punk", 3, 2, 5);
         b.enemy("Thug", 3, 2, 8);
         b.g.Mob[3].status = "[Netted]";
         b.hero("Robin", 3, 2);
     },
     option(dothrowtable, "Throw table East"),
     "Batman lifts and throws a table East.  Punk and Thug were knocked over by the incoming table, suffering 6 "
     "damage.  Punk was knocked unconscious.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Mob[2].health, -1);
         EXPECT_EQ(b.g.Mob[3].health, 2);
         EXPECT_EQ(b.g.Mob[2].status, "[Dazed]");
         // Unlike a thrown person, a table dazes a netted enemy too.
         EXPECT_EQ(b.g.Mob[3].status, "[Netted][Dazed]");
         EXPECT_EQ(b.g.Mob[4].health, 25);
         EXPECT_EQ(b.g.Mob[1].earned, 1);
         EXPECT_EQ(b.g.Item[1].a, 3);
         EXPECT_EQ(b.g.Item[1].b, 2);
         EXPECT_EQ(b.g.Item[1].health, 1);
     }},
    {"a_table_of_1_health_splinters", "Throw",
     [](Board& b) {
         b.hero("Batman", 2, 2);
         // A throw costs the table 1 health, so this one reaches 0 and breaks, yet it is still
         // moved to the tile it was thrown at.
         b.item("Table", 2, 2, 1);
     },
     option(dothrowtable, "Throw table North"),
     "Batman lifts and throws a table North.  The table has splintered into scraps of wood.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Item[1].b, 1);
         EXPECT_EQ(b.g.Item[1].health, 0);
     }},
    {"two_knocked_out_by_one_table", "Throw",
     [](Board& b) {
         // West of column 1 is off the board, so the table lands on Batman's own tile and hits the
         // enemies there.
         b.hero("Batman", 1, 3);
         b.item("Table", 1, 3, 1);
         // Exactly 6 health leaves 0, which already counts as knocked out; with Thug at -4 that
         // earns 2 points.
         b.enemy("Punk", 1, 3, 6);
         b.enemy("Thug", 1, 3, 2);
     },
     option(dothrowtable, "Throw table West"),
     "Batman lifts and throws a table West.  Punk and Thug were knocked over by the incoming table, suffering 6 "
     "damage.  Punk and Thug were knocked unconscious.  The table has splintered into scraps of wood.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Mob[1].earned, 2);
         EXPECT_EQ(b.g.Item[1].a, 1);
     }},
};
ACTION_TABLE(ThrowTable, throwtable);

const ActionCase throwchair[] = {
    {"west_along_a_row_hits_only_the_nearest_enemy", "Throw",
     [](Board& b) {
         b.hero("Batman", 4, 2);
         b.item("Chair", 4, 2, 2);
         // Moe is added before Tony but stands farther along the row, so the hit must go by
         // distance and not by slot. Robin, nearer still, is passed over as an ally.
         b.enemy("Moe", 1, 2);
         b.enemy("Tony", 2, 2);
         b.hero("Robin", 3, 2);
         b.g.Mob[3].action = "[Fight]";
     },
     option(dothrowchair, "Throw chair West"),
     "Batman grabs a chair and hurls it West.  Tony was hit by it and suffered 4 damage.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Mob[3].health, 12);
         EXPECT_EQ(b.g.Mob[3].status, "[Dazed]");
         EXPECT_EQ(b.g.Mob[3].action, "");
         EXPECT_EQ(b.g.Mob[2].health, 16);
         EXPECT_EQ(b.g.Mob[2].status, "");
         EXPECT_EQ(b.g.Mob[4].health, 25);
         // The chair ends on the tile of the person it hit and loses 1 of its 2 health.
         EXPECT_EQ(b.g.Item[1].a, 2);
         EXPECT_EQ(b.g.Item[1].health, 1);
     }},
    {"past_nobody_the_chair_stays", "Throw",
     [](Board& b) {
         b.hero("Batman", 4, 2);
         b.item("Chair", 4, 2, 1);
         // Tony shares the thrower's tile and Moe is one column off the line, so neither is hit.
         // The chair keeps its place and health, but the action and one use are spent.
         b.enemy("Tony", 4, 2);
         b.enemy("Moe", 3, 1);
     },
     option(dothrowchair, "Throw chair North"), "Batman grabs a chair and hurls it North.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Item[1].a, 4);
         EXPECT_EQ(b.g.Item[1].b, 2);
         EXPECT_EQ(b.g.Item[1].health, 1);
         EXPECT_EQ(b.g.Mob[2].health, 16);
     }},
    {"a_chair_that_knocks_out_earns_a_point", "Throw",
     [](Board& b) {
         b.hero("Batman", 2, 1);
         b.item("Chair", 2, 1, 1);
         // The chair flies four tiles to the edge, and 4 health less 4 damage is 0, a knock-out.
         // It breaks as well, without the message a table would log.
         b.enemy("Tony", 2, 5, 4);
     },
     option(dothrowchair, "Throw chair South"),
     "Batman grabs a chair and hurls it South.  Tony was hit by it and suffered 4 damage.  Tony was knocked "
     "unconscious by the impact.  ",
     [](Board& b) {
         EXPECT_EQ(b.g.Mob[2].health, 0);
         EXPECT_EQ(b.g.Mob[1].earned, 1);
         EXPECT_EQ(b.g.Item[1].b, 5);
         EXPECT_EQ(b.g.Item[1].health, 0);
     }},
};
ACTION_TABLE(ThrowChair, throwchair);

}  // namespace

TEST(ThrowTable, chosen_with_its_direction_it_is_thrown_and_spoken) {
    Board board;
    board.hero("Batman", 2, 2);
    board.ability(1, "Throw");
    board.item("Table", 2, 2, 2);
    board.enemy("Punk", 2, 3);
    // Answers the direction question, so it must be set before `dooption` runs; the small "s"
    // becomes "South" in the text.
    board.harness.window.answer = [](const std::string&, const std::string&) { return "s"; };
    board.g.dooption("Throw table");
    // Written without the two closing spaces of the table rows, since the logged line is compared
    // here directly and not through `logline`.
    const std::string message = "Batman lifts and throws a table South.  Punk was knocked over by the incoming table, suffering 6 damage.";
    EXPECT_EQ(board.said(), message);
    EXPECT_EQ(board.harness.lines("say").back(), message);
    EXPECT_EQ(board.uses(1, "Throw"), 2);  // one use, though two families look at the text
}
