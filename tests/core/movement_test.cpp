// Carrying out a hero's option: the direction dialog, the board's edge, moves, dives, the hook,
// targeting and holding back, and the finish that speaks the result and lists the options again.
#include "board_helpers.h"
#include "harness.h"

using Lines = std::vector<std::string>;

namespace {
// Shared by the checks of the voice and of the dialog, which must both carry this exact text.
const std::string prompt = "Enter N S E W to choose your direction, or leave blank to cancel.";
}

class MovementTest : public ::testing::Test {
protected:
    Harness h;
    Game& g = h.start();
    // Kept as a slot number and looked up by me() on each use, so a test that empties the board
    // and places the hero anew only has to assign it again.
    int hero = 0;
    // On a board of 5 by 5 the tile 3,3 is the middle, with two tiles to each edge, so a step or a
    // push in any direction has room.
    void SetUp() override {
        emptyboard(g, 5, 5);
        hero = person(g, "Kara", 1, 3, 3);
        g.Mob[hero].gender = 2;
    }
    // Carries out the option, answering the direction dialog with `answer`; returns what was said.
    Lines run(const std::string& option, const std::string& answer = "") {
        // The function holds its own copy of the answer, because the window keeps it after run()
        // has returned and the parameter is gone.
        h.window.answer = [answer](const std::string&, const std::string&) { return answer; };
        // Cleared before each option, so the dialog and message box lines a test reads after run()
        // also belong to that option alone.
        h.recorder.clear();
        g.dooption(option);
        return h.lines("say");
    }
    MobRecord& me() { return g.Mob[hero]; }
};

TEST_F(MovementTest, a_move_in_each_direction_answered_in_either_case) {
    struct Case {
        std::string answer;
        int a, b, lasta, lastb;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"n", 3, 2, 3, 3, "Kara moves to the North."}, {"S", 3, 4, 3, 3, "Kara moves to the South."},
        {"e", 4, 3, 3, 3, "Kara moves to the East."},  {"W", 2, 3, 3, 3, "Kara moves to the West."},
    };
    for (const Case& c : cases) {
        
        // Each case starts again from the middle. The last place is set to 0, which is no tile of
        // the board, so a coordinate that was not written can be told from one that was; `moved`
        // is cleared because the move before has set it.
        me().a = me().b = 3;
        me().lasta = me().lastb = 0;
        me().moved = 0;
        const Lines said = run("Move", c.answer);
        EXPECT_EQ(said, (Lines{prompt, "", c.message})) << c.answer;
        EXPECT_EQ(h.lines("dialog"), Lines{prompt + " | Choose direction"});
        EXPECT_EQ(std::make_pair(me().a, me().b), std::make_pair(c.a, c.b)) << c.answer;
        // Only the coordinate that changes is remembered.
        EXPECT_EQ(me().a != 3 ? me().lasta : me().lastb, 3) << c.answer;
        // For "n" the column stays 3, so lastb must be 3 and lasta still 0; for "e" the column
        // becomes 4 and it is the other way round.
        EXPECT_EQ(me().a != 3 ? me().lastb : me().lasta, 0) << c.answer;
        EXPECT_EQ(me().moved, 1);
        EXPECT_EQ(me().acted, 0);
        EXPECT_EQ(g.List1.item(0), c.message);
        // Kara has no abilities and there is no enemy, so Move was all she could be offered.
        EXPECT_EQ(g.List2.items(), Lines{}) << "the list is built again, without Move";
    }
}

TEST_F(MovementTest, the_prompt_is_spoken_on_the_voice_channel_only) {
    g.speechmode = 1;
    const Lines said = run("Move", "n");
    // One line fewer than the three that a move gives in the test above.
    EXPECT_EQ(said.size(), 2u);
    EXPECT_EQ(said.back(), "Kara moves to the North.");
}

TEST_F(MovementTest, a_cancelled_or_wrong_answer_changes_nothing) {
    // An empty answer is a cancellation and is spoken, with no message box. Any other answer that
    // is not one of the four letters gets the box and no further speech.
    EXPECT_EQ(run("Move", ""), (Lines{prompt, "Canceled."}));
    EXPECT_TRUE(h.lines("msgbox").empty());
    // The answer is taken whole and as typed: a full word, a doubled letter or a space on either
    // side is refused.
    for (const char* answer : {"north", " n", "n ", "NN", "x", "1"}) {
        EXPECT_EQ(run("Move", answer), Lines{prompt}) << answer;
        EXPECT_EQ(h.lines("msgbox"), Lines{"Canceled | Vantrel"}) << answer;
    }
    EXPECT_EQ(std::make_pair(me().a, me().b), std::make_pair(3, 3));
    EXPECT_EQ(me().moved, 0);
    EXPECT_EQ(g.listcount, 0);
}

TEST_F(MovementTest, moves_dives_and_hooks_never_leave_the_board) {
    ability(g, hero, "Dive", 5);
    ability(g, hero, "Hook", 5);
    struct Case {
        int a, b;
        std::string answer;
    };
    // Each hero stands on the edge that the answer points across. North lowers b and west lowers
    // a, so 3,1 has no tile to its north and 1,3 none to its west.
    const std::vector<Case> cases = {{3, 1, "N"}, {3, 5, "S"}, {5, 3, "E"}, {1, 3, "W"}};
    for (const std::string option : {"Move", "Dive", "Hook"}) {
        for (const Case& c : cases) {
            me().a = c.a;
            me().b = c.b;
            run(option, c.answer);
            EXPECT_EQ(h.lines("msgbox"), Lines{"Canceled | Vantrel"}) << option << c.answer;
            EXPECT_EQ(std::make_pair(me().a, me().b), std::make_pair(c.a, c.b)) << option << c.answer;
        }
    }
    // Checked once after all twelve refused options: none of them may have spent the move, the
    // action or a use of Dive (slot 1) or Hook (slot 2).
    EXPECT_EQ(me().moved, 0);
    EXPECT_EQ(me().acted, 0);
    EXPECT_EQ(me().abilityuses[1], 5);
    EXPECT_EQ(me().abilityuses[2], 5);
}

TEST_F(MovementTest, a_dive_says_why_the_hero_dives) {
    ability(g, hero, "Dive", 9);
    struct Case {
        int engaged, moved;
        std::string answer, message;
        int a, b;
    };
    // Being engaged comes first: the second row has also moved, yet the dive is "out of a fight".
    // A hero who is not engaged but has moved wants more distance, and with neither the message
    // gives no reason.
    const std::vector<Case> cases = {
        {1, 0, "n", "Kara dives North, out of a fight.", 3, 2},
        {1, 1, "s", "Kara dives South, out of a fight.", 3, 4},
        {0, 0, "e", "Kara dives to the East.", 4, 3},
        {0, 0, "n", "Kara dives to the North.", 3, 2},
        {0, 1, "w", "Kara dives West, to get more distance.", 2, 3},
        {0, 1, "e", "Kara dives East, to get more distance.", 4, 3},
        {0, 1, "s", "Kara dives South, to get more distance.", 3, 4},
    };
    int uses = 9;
    for (const Case& c : cases) {
        me().a = me().b = 3;
        me().engaged = c.engaged;
        me().moved = c.moved;
        me().acted = 0;
        EXPECT_EQ(run("Dive", c.answer).back(), c.message);
        EXPECT_EQ(std::make_pair(me().a, me().b), std::make_pair(c.a, c.b)) << c.message;
        EXPECT_EQ(me().acted, 1);
        EXPECT_EQ(me().moved, c.moved) << "a dive is not the hero's move";
        // Each of the seven dives costs one use, so the count expected runs from 8 down to 2.
        EXPECT_EQ(me().abilityuses[1], --uses);
    }
}

TEST_F(MovementTest, a_hook_knocks_down_the_enemies_in_its_line_and_takes_the_hero_to_the_edge) {
    ability(g, hero, "Hook", 2);
    // The hook flies from 3,3 to 3,1, and each person stands for one rule. Tony is already on the
    // edge, Frankie shares Kara's tile, Moe lies in the line with a status of his own, Rex is on
    // her side and Al is one column beside it.
    const int top = person(g, "Tony", 2, 3, 1);
    const int here = person(g, "Frankie", 2, 3, 3);
    const int dazed = person(g, "Moe", 2, 3, 2, "[Netted]");
    const int friendly = person(g, "Rex", 1, 3, 2);
    const int aside = person(g, "Al", 2, 4, 2);
    g.Mob[here].action = "[Fight]";
    EXPECT_EQ(run("Hook", "N").back(),
              "Kara fires a grappling hook North.  Tony and Frankie were knocked to the ground as Kara flew past.");
    EXPECT_EQ(g.Mob[top].b, 1);
    // A person who is hit is pushed one tile along the flight, here from 3 to 2. Tony stays on 1,
    // because the edge stops the push.
    EXPECT_EQ(g.Mob[here].b, 2);
    EXPECT_EQ(g.Mob[top].status, "[Dazed]");
    EXPECT_EQ(g.Mob[here].status, "[Dazed]");
    // Being knocked down also ends a fight stance.
    EXPECT_EQ(g.Mob[here].action, "");
    EXPECT_EQ(g.Mob[dazed].status, "[Netted]");
    EXPECT_EQ(g.Mob[friendly].status, "");
    EXPECT_EQ(g.Mob[aside].status, "");
    EXPECT_EQ(std::make_pair(me().a, me().b), std::make_pair(3, 1));
    EXPECT_EQ(me().lastb, 3);
    EXPECT_EQ(me().acted, 1);
    EXPECT_EQ(me().abilityuses[1], 1);
}

TEST_F(MovementTest, hooks_in_the_other_directions_push_up_to_the_edge_and_name_one_or_nobody) {
    ability(g, hero, "Hook", 9);
    struct Case {
        std::string answer;
        int enemya, enemyb, pusheda, pushedb, heroa, herob;
        std::string message;
    };
    // The first four rows hit: Tony on the edge stays there, and from 3,4, from 4,3 or from Kara's
    // own tile he is pushed one tile on. In the last two he stands behind her, on the side away
    // from the flight, and is neither moved nor named.
    const std::vector<Case> cases = {
        {"S", 3, 5, 3, 5, 3, 5,
         "Kara fires a grappling hook South.  Tony was knocked to the ground as Kara flew past."},
        {"S", 3, 4, 3, 5, 3, 5,
         "Kara fires a grappling hook South.  Tony was knocked to the ground as Kara flew past."},
        {"E", 4, 3, 5, 3, 5, 3, "Kara fires a grappling hook East.  Tony was knocked to the ground as Kara flew past."},
        {"W", 3, 3, 2, 3, 1, 3, "Kara fires a grappling hook West.  Tony was knocked to the ground as Kara flew past."},
        {"W", 4, 3, 4, 3, 1, 3, "Kara fires a grappling hook West."},
        {"N", 3, 4, 3, 4, 3, 1, "Kara fires a grappling hook North."},
    };
    for (const Case& c : cases) {
        // A new board for each case, so Tony's daze and place from the case before cannot decide
        // this one.
        emptyboard(g, 5, 5);
        hero = person(g, "Kara", 1, 3, 3);
        ability(g, hero, "Hook", 9);
        const int tony = person(g, "Tony", 2, c.enemya, c.enemyb);
        EXPECT_EQ(run("Hook", c.answer).back(), c.message);
        EXPECT_EQ(std::make_pair(g.Mob[tony].a, g.Mob[tony].b), std::make_pair(c.pusheda, c.pushedb)) << c.message;
        EXPECT_EQ(std::make_pair(me().a, me().b), std::make_pair(c.heroa, c.herob)) << c.message;
    }
}

// A hero far off the board (a place a hostile save once left in memory) made one hook walk every
// column or row up to it, a billion of them. The hook walks the board's tiles alone: the enemies
// on the board in its line are met, one standing off it is not.
TEST_F(MovementTest, a_hook_from_far_off_the_board_walks_only_the_board) {
    struct Case {
        std::string answer;
        int heroa, herob;    // where the hero stands, far off the board
        int ona, onb;        // an enemy on the board in the hook's line
        int offa, offb;      // one off the board in that line, between the board and the hero
        int landa, landb;    // where the hero lands
    };
    // The last two rows start at the ends of a 32-bit int, where one step further out would
    // overflow. The lowest value is written as a subtraction because 2147483648 does not fit in an
    // int before the minus sign is applied.
    const std::vector<Case> cases = {
        {"E", -1000000000, 3, 4, 3, 0, 3, 5, 3},
        {"W", 1000000000, 3, 2, 3, 7, 3, 1, 3},
        {"S", 3, -1000000000, 3, 4, 3, 0, 3, 5},
        {"N", 3, 1000000000, 3, 2, 3, 9, 3, 1},
        {"N", 3, 2147483647, 3, 2, 3, 6, 3, 1},
        {"E", -2147483647 - 1, 3, 4, 3, -4, 3, 5, 3},
    };
    for (const Case& c : cases) {
        emptyboard(g, 5, 5);
        hero = person(g, "Kara", 1, c.heroa, c.herob);
        ability(g, hero, "Hook", 1);
        const int on = person(g, "Tony", 2, c.ona, c.onb);
        const int off = person(g, "Ghost", 2, c.offa, c.offb);
        // The message names Tony alone, so the ghost must be missing from the count as well as
        // from the text.
        EXPECT_EQ(run("Hook", c.answer).back(), "Kara fires a grappling hook " +
                                                    std::string(c.answer == "E"   ? "East"
                                                                : c.answer == "W" ? "West"
                                                                : c.answer == "S" ? "South"
                                                                                  : "North") +
                                                    ".  Tony was knocked to the ground as Kara flew past.")
            << c.answer << " from " << c.heroa << "," << c.herob;
        EXPECT_EQ(g.Mob[on].status, "[Dazed]");
        EXPECT_EQ(g.Mob[off].status, "") << "an enemy off the board is not met";
        // He is not pushed either, though he stands in the line between the hero and the board.
        EXPECT_EQ(std::make_pair(g.Mob[off].a, g.Mob[off].b), std::make_pair(c.offa, c.offb));
        EXPECT_EQ(std::make_pair(me().a, me().b), std::make_pair(c.landa, c.landb));
    }
}

// A hero beyond an edge, where no mission put it, steps back toward the board and never further out,
// so that its place stays one that a saved game may hold.
TEST_F(MovementTest, a_hero_beyond_an_edge_may_step_back_but_not_further_out) {
    struct Case {
        int a, b;
        std::string answer;
        bool moves;
    };
    // What decides is the direction, not whether the hero is on the board now: from 9,3 a step
    // west is allowed and one east refused. At 0,0 both coordinates lie outside, so north and west
    // are refused while south and east are not.
    const std::vector<Case> cases = {
        {0, 0, "N", false}, {0, 0, "W", false}, {0, 0, "S", true},  {0, 0, "E", true},
        {9, 3, "E", false}, {9, 3, "W", true},  {3, 12, "S", false}, {3, 12, "N", true},
    };
    for (const Case& c : cases) {
        me().a = c.a;
        me().b = c.b;
        me().moved = 0;
        run("Move", c.answer);
        // A refused step shows the message box and an allowed one does not, so an empty list must
        // go together with `moves`.
        EXPECT_EQ(h.lines("msgbox").empty(), c.moves) << c.a << "," << c.b << " " << c.answer;
        EXPECT_EQ(std::make_pair(me().a, me().b) != std::make_pair(c.a, c.b), c.moves) << c.a << "," << c.b << " " << c.answer;
    }
}

TEST_F(MovementTest, targeting_sizes_up_or_crouches_over_and_holding_back_keeps_the_action) {
    // Both enemies stand on Kara's tile and differ in status: one on his feet is sized up, a dazed
    // one is crouched over.
    const int tony = person(g, "Tony", 2, 3, 3);
    const int vicky = person(g, "Vicky", 2, 3, 3, "[Dazed]");
    g.Mob[vicky].gender = 2;
    EXPECT_EQ(run("Target Tony").back(), "Kara sizes up Tony for a fight.");
    EXPECT_TRUE(h.lines("dialog").empty());
    EXPECT_EQ(me().target, tony);
    EXPECT_EQ(me().action, "[Fight]");
    EXPECT_EQ(me().acted, 1);
    // With a target set, the list also offers to drop it. The targets are still there although
    // Kara has acted, so she may change her mind, as the next step does.
    EXPECT_EQ(g.List2.items(), (Lines{"Move", "Target Tony", "Target Vicky", "Don't target anyone"}));

    EXPECT_EQ(run("Target Vicky").back(), "Kara crouches over Vicky preparing to hit her while he's down.");
    EXPECT_EQ(me().target, vicky);

    // Two fight tags around another one: holding back must remove both and leave [Shield] as it
    // was.
    me().action = "[Fight][Shield][Fight]";
    EXPECT_EQ(run("Don't target anyone").back(),
              "Kara holds back from proactively engaging in hand to hand combat.");
    EXPECT_EQ(me().target, 0);
    EXPECT_EQ(me().action, "[Shield]");
    EXPECT_EQ(me().acted, 1);
}

TEST_F(MovementTest, the_finish_refreshes_engagement_and_speaks_the_newest_message_even_for_no_family) {
    const int tony = person(g, "Tony", 2, 3, 3);
    // Tony's stance on the same tile is what engages Kara; the test never sets `engaged` itself,
    // so the finish must work it out.
    g.Mob[tony].action = "[Fight]";
    g.list1additem("Earlier.");
    // The text fits no option, so no new message is added and the one already on top is spoken
    // again.
    EXPECT_EQ(run("Nothing at all"), (Lines{"Earlier."}));
    EXPECT_EQ(me().engaged, 1);
    // She has not moved, yet Move is missing: an engaged hero is not offered it.
    EXPECT_EQ(g.List2.items(), (Lines{"Target Tony"}));
}

TEST_F(MovementTest, a_name_shared_by_two_enemies_is_targeted_in_each_slot) {
    person(g, "Tony", 2, 3, 3);
    const int second = person(g, "Tony", 2, 1, 1);
    const Lines said = run("Target Tony");
    // The option names a person, not a slot, so each Tony is targeted in turn with a message of
    // his own, and the later slot stays as the target. The second one stands on 1,1, away from
    // Kara, and is matched all the same.
    EXPECT_EQ(g.listcount, 2);
    EXPECT_EQ(me().target, second);
    EXPECT_EQ(said.back(), "Kara sizes up Tony for a fight.");
}
