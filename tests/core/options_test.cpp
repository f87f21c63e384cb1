// The hero's option list and the message log.
#include "board_helpers.h"
#include "harness.h"

using Lines = std::vector<std::string>;

// Each test starts a game on an emptied 5 by 5 board with Kara in the middle, sets the people,
// items and fields it needs, and compares the whole list, so an extra, missing or misplaced option
// fails. h is declared before g because g is bound to the game that h starts.
class OptionsTest : public ::testing::Test {
protected:
    Harness h;
    Game& g = h.start();
    int hero = 0;
    void SetUp() override {
        emptyboard(g, 5, 5);
        hero = person(g, "Kara", 1, 3, 3);
    }
    // Builds the list anew, so a field changed since the last call shows in the next result. It
    // passes slot 0, not the hero's own, and the list that comes back is Kara's.
    Lines options() {
        g.listoptions(0);
        return g.List2.items();
    }
};

// Who each ability lists, from a hero in the middle of the board.
TEST_F(OptionsTest, each_ability_lists_its_options_for_the_people_it_reaches) {
    person(g, "Near", 2, 3, 3);
    person(g, "Next", 2, 3, 2);
    person(g, "Diag", 2, 4, 4);
    person(g, "Edge", 2, 5, 3);
    person(g, "Corner", 2, 1, 1);
    person(g, "Far", 2, 3, 5);
    person(g, "Down", 2, 3, 3, "", 0);
    person(g, "Ally", 1, 1, 5);
    item(g, "Chair", 3, 3);
    item(g, "Chair", 3, 3);
    item(g, "Table", 3, 3);
    item(g, "Table", 4, 4);
    struct Case {
        std::string ability;
        Lines added;
    };
    // The people are placed to tell the reaches apart. Kick takes Next but not Diag; Pin takes
    // those on the outermost tiles; Blast takes Diag, one step along the diagonal, but not Corner,
    // two steps along it; Grapnel takes straight lines only; Heal takes the hero's own side at a
    // distance and herself too. Down, with health 0, is listed nowhere. Throw has an entry for
    // each chair on the hero's tile, while the table at 4, 4 adds none.
    const std::vector<Case> cases = {
        {"Dive", {"Dive"}},
        {"Shield", {"Shield"}},
        {"Smoke bombs", {"Smoke bombs"}},
        {"Hook", {"Hook"}},
        {"Second wind", {"Second wind"}},
        {"Throw", {"Throw Near", "Throw chair", "Throw chair", "Throw table"}},
        {"Headbutt", {"Headbutt Near"}},
        {"Combo", {"Combo Near"}},
        {"Dust", {"Dust Near"}},
        {"Kick", {"Kick Next"}},
        {"Pin", {"Pin Edge", "Pin Corner", "Pin Far"}},
        {"Blast", {"Blast Next", "Blast Diag", "Blast Edge", "Blast Far"}},
        {"Bolas", {"Bolas Next", "Bolas Diag", "Bolas Edge", "Bolas Far"}},
        {"Grapnel", {"Grapnel Next", "Grapnel Edge", "Grapnel Far"}},
        {"Heal", {"Heal Kara", "Heal Ally"}},
        {"Net", {"Net Next", "Net Diag", "Net Edge", "Net Far"}},
        {"Fly", {}},
    };
    for (const Case& c : cases) {
        // The cases share one board and one hero, so without this each would list the abilities of
        // the cases before it.
        g.Mob[hero].abilitycount = 0;
        ability(g, hero, c.ability, 1);
        Lines expected = {"Move", "Target Near"};
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        expected.push_back("Flip table");
        EXPECT_EQ(options(), expected) << c.ability;
    }
}

TEST_F(OptionsTest, abilities_list_in_their_stored_order_while_uses_last) {
    person(g, "Next", 2, 3, 2);
    ability(g, hero, "Kick", 2);
    ability(g, hero, "Hook", 0);
    ability(g, hero, "Dive", 1);
    // A count below zero must be left out just as 0 is, so a test for "not zero" would not do.
    ability(g, hero, "Smoke bombs", -1);
    EXPECT_EQ(options(), (Lines{"Move", "Kick Next", "Dive"}));
}

TEST_F(OptionsTest, headbutt_needs_more_than_two_health) {
    person(g, "Near", 2, 3, 3);
    ability(g, hero, "Headbutt", 1);
    g.Mob[hero].health = 2;
    EXPECT_EQ(options(), (Lines{"Move", "Target Near"}));
    g.Mob[hero].health = 3;
    EXPECT_EQ(options(), (Lines{"Move", "Target Near", "Headbutt Near"}));
}

TEST_F(OptionsTest, moving_acting_engagement_targets_and_dazing_gate_the_list) {
    const int near = person(g, "Near", 2, 3, 3);
    person(g, "Dazed", 2, 3, 3, "[Dazed]");
    ability(g, hero, "Dive", 1);
    item(g, "Table", 3, 3);
    EXPECT_EQ(options(), (Lines{"Move", "Target Near", "Target Dazed", "Dive", "Flip table"}));

    g.Mob[hero].moved = 1;
    EXPECT_EQ(options(), (Lines{"Target Near", "Target Dazed", "Dive", "Flip table"}));

    // Targeting Near, who is busy: Near is not offered again, and the hero may stop fighting.
    g.Mob[hero].moved = 0;
    g.Mob[hero].acted = 1;
    g.Mob[hero].target = near;
    g.Mob[hero].action = "[Fight]";
    g.Mob[near].action = "[Fight]";
    EXPECT_EQ(options(), (Lines{"Move", "Target Dazed", "Don't target anyone"}));
    // A target doing nothing can be targeted again.
    g.Mob[near].action = "";
    EXPECT_EQ(options(), (Lines{"Move", "Target Near", "Target Dazed", "Don't target anyone"}));

    // moved is 0 again, so it is the engagement that takes Move away. "Don't target anyone" goes
    // as well, although target still holds Near.
    g.Mob[hero].engaged = 1;
    g.Mob[hero].action = "";
    EXPECT_EQ(options(), (Lines{"Target Near", "Target Dazed"}));

    g.Mob[hero].status = "[Netted][Dazed]";
    EXPECT_EQ(options(), Lines{});
}

TEST_F(OptionsTest, the_list_of_another_slot_and_of_the_selected_hero) {
    const int other = person(g, "Rex", 1, 1, 1);
    person(g, "Thug", 2, 1, 1);
    g.listoptions(other);
    EXPECT_EQ(g.List2.items(), (Lines{"Move", "Target Thug"}));
    g.selected = other;
    g.listoptions();
    EXPECT_EQ(g.List2.items(), (Lines{"Move", "Target Thug"}));
    // Rex is still selected, so a slot that is given wins over the selection.
    g.listoptions(hero);
    EXPECT_EQ(g.List2.items(), Lines{"Move"});
}

TEST_F(OptionsTest, the_log_puts_the_newest_first_and_collects_the_turn) {
    g.Mob[1].name = "Kara";
    g.Summarylabel.text = "-Mission 1 begins: Go.";
    g.listtext = "";
    g.listcount = 0;
    g.list1additem("  A happened.  ");
    g.list1additem("$A did B.  ");
    g.list1additem("C");
    EXPECT_EQ(g.List1.items(), (Lines{"C", "Kara did B.", "A happened."}));
    EXPECT_EQ(g.Summarylabel.text, "C\r\nKara did B.\r\nA happened.\r\n-Mission 1 begins: Go.");
    // Unlike the two lists, this text runs oldest first and keeps the spaces around each message,
    // which are what separates the sentences.
    EXPECT_EQ(g.listtext, "  A happened.  Kara did B.  C");
    EXPECT_EQ(g.listcount, 3);
    // Each message silences the voice; it is spoken when the action is over.
    EXPECT_EQ(h.lines("say"), (Lines{"", "", ""}));
}
