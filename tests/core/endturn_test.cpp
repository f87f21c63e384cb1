// The end of turn: its steps in order, statuses and smoke wearing off, arrivals, and the spoken report.
#include <algorithm>

#include "enemy_board.h"

namespace {

// The reports of the last end of turn, oldest first, without the opening line.
std::vector<std::string> reports(EnemyBoard& board) {
    // The list holds the newest line first, so the copy is turned round to put the opening line in
    // front, where it is dropped. With no lines at all there is nothing to drop and the result is
    // empty.
    std::vector<std::string> lines = board.g.List1.items();
    std::reverse(lines.begin(), lines.end());
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
}

}  // namespace

// Two copies of the daze are given because one wears off during the call; the second keeps Ann on
// the floor, so there is a line to report after the opening one.
TEST(EndTurn, opens_with_the_turn_number_and_speaks_the_whole_report_once) {
    EnemyBoard board;
    board.hero("Ann", 1, 1);
    board[1].status = "[Dazed][Dazed]";
    board.g.turn = 4;
    // Forgets what was said while the board was set up, so only the speech of this end of turn is
    // counted.
    board.recorder.clear();
    board.g.endturn();
    EXPECT_EQ(board.g.turn, 5);
    ASSERT_FALSE(board.g.List1.items().empty());
    EXPECT_EQ(board.g.List1.items().back(), "-End of turn number 5.");
    // Each line is preceded by two blanks, the first one included.
    EXPECT_EQ(board.g.listtext, "  -End of turn number 5.  Ann lies dazed on the floor.");
    std::vector<std::string> spoken;
    // Empty sentences are passed over; exactly one other must remain, holding the whole report and
    // not one sentence per line.
    for (const std::string& line : board.lines("say"))
        if (!line.empty()) spoken.push_back(line);
    EXPECT_EQ(spoken, std::vector<std::string>{board.g.listtext});
    EXPECT_TRUE(board.g.Summarylabel.visible);
    EXPECT_EQ(board.g.focus, Focus::Summarylabel);
}

TEST(EndTurn, statuses_wear_off_one_copy_a_turn) {
    struct Case {
        const char* what;
        std::string status;
        std::vector<std::vector<std::string>> turns;  // the reports of each end of turn
    };
    // The nets come off before the knife, whatever their order in the status: with
    // [Netted][Pinned][Netted] the first turn leaves one net, the second frees her of it, and only
    // the third deals with the knife. An empty list means a turn with nothing to report but its
    // opening line.
    const std::vector<Case> cases = {
        {"two turns dazed",
         "[Dazed][Dazed]",
         {{"Ann lies dazed on the floor."}, {"Ann shakes off some dizziness and gets to her feet."}, {}}},
        {"netted twice, then pinned",
         "[Netted][Pinned][Netted]",
         {{"Ann struggles to free herself from the net."},
          {"Ann finally gets free of the net and tosses it aside."},
          {"Ann finally yanks out the knife that had her pinned."},
          {}}},
        {"pinned twice",
         "[Pinned][Pinned]",
         {{"Ann struggles to pull out the knife that has her pinned."},
          {"Ann finally yanks out the knife that had her pinned."}}},
    };
    for (const Case& c : cases) {
        EnemyBoard board;
        board.hero("Ann", 1, 1);
        board[1].status = c.status;
        // The same board goes through all the turns, so each one starts from the status the last
        // one left.
        for (size_t k = 0; k < c.turns.size(); k++) {
            board.g.endturn();
            EXPECT_EQ(reports(board), c.turns[k]) << c.what << ", end of turn " << k + 1;
        }
        EXPECT_EQ(board[1].status, "") << c.what;
    }
}

// Ann has 2 of her 4 fighting points and a single net, so a quiet turn would change both. Tony's
// attack on her tile is what holds them back: her struggle stays at 0 and the net stays on.
TEST(EndTurn, a_fighter_regains_no_point_and_works_no_net_free_in_a_turn_it_fought) {
    EnemyBoard board;
    const int ann = board.hero("Ann", 2, 2, 20, 4);
    board[ann].fight = 2;
    board[ann].status = "[Netted]";
    const int tony = board.enemy("Tony", 2, 2, 2, 20, 4, 0, "[Fight]");
    board[tony].target = ann;
    board.g.endturn();
    EXPECT_EQ(board[ann].struggle, 0);
    EXPECT_EQ(board[ann].status, "[Netted]");
    EXPECT_EQ(board[ann].fight, 2);
    const std::vector<std::string> said = reports(board);
    ASSERT_FALSE(said.empty());
    // Only the beginning is compared, as the rest of the sentence depends on how the fight goes.
    EXPECT_EQ(said[0].rfind("Tony fights with Ann.", 0), 0u) << said[0];
}

TEST(EndTurn, second_wind_for_everyone_who_did_not_fight) {
    EnemyBoard board;
    const int ann = board.hero("Ann", 1, 1, 20, 4);
    const int bob = board.hero("Bob", 1, 1, 20, 4, 1);
    board[ann].fight = 2;
    board[bob].fight = 2;
    // The knife comes out in this very turn, yet Bob still gets no point: 2 stays 2, while Ann,
    // with no status, goes from 2 to 3.
    board[bob].status = "[Pinned]";  // a status keeps the point away
    board.g.endturn();
    EXPECT_EQ(board[ann].fight, 3);
    EXPECT_EQ(board[bob].fight, 2);
    EXPECT_EQ(reports(board), (std::vector<std::string>{"Ann regains 1 fighting point.",
                                                        "Bob finally yanks out the knife that had him pinned."}));
}

TEST(EndTurn, late_arrivals_come_in_at_their_turn_with_their_sentence) {
    EnemyBoard board;
    const int ann = board.hero("Ann", 2, 5);
    // Both wait for turn 3 at column 2, row 5, the tile where Ann stands. Until then their health
    // is 0, which keeps them out of play.
    const int vicky = board.g.newmob("Gunman Vicky", "F", 3, 16, 2, 5, 4, 6, "", 3, "$N rushes in to help defend her boss.");
    const int tito = board.g.newmob("Mobster Tito", "M", 2, 16, 2, 5, 5, 0, "", 3, "Follows Shane in from the alley.  ");
    // Starting from 1, the first end of turn makes it 2, too early for them, and the second makes
    // it 3.
    board.g.turn = 1;
    board.g.endturn();
    EXPECT_EQ(board[vicky].health, 0);
    board.g.endturn();
    EXPECT_EQ(board.g.turn, 3);
    EXPECT_EQ(board[vicky].health, 16);
    EXPECT_EQ(board[tito].health, 16);
    EXPECT_EQ(board[vicky].action, "[Reload]");  // a gunman comes in ready to load
    const std::vector<std::string> said = reports(board);
    EXPECT_NE(std::find(said.begin(), said.end(), "Gunman Vicky rushes in to help defend her boss. Location B, 5."),
              said.end());
    // A sentence without $N is used as written. Its own two closing blanks stay, and with the one
    // before Location they make three. Tito engages Ann on arrival, which Vicky's line does not
    // say of her.
    EXPECT_NE(std::find(said.begin(), said.end(),
                        "Follows Shane in from the alley.   Location B, 5 and engaged Ann in a fight."),
              said.end());
    // Arriving, even into a fight, costs Ann nothing in that same turn.
    EXPECT_EQ(board[ann].health, 20);
}

// Two tiles lose their last layer in the first turn but the sentence comes once. The tile with two
// layers keeps one and clears a turn later, giving the sentence again. Other tags on a tile, here
// [Table], are left in place.
TEST(EndTurn, smoke_thins_one_layer_a_turn_and_clearing_is_said_once) {
    EnemyBoard board;
    board.hero("Ann", 1, 1);
    board.g.tiletag[2][2] = "[Smoke][Smoke]";
    board.g.tiletag[3][3] = "[Smoke]";
    board.g.tiletag[4][4] = "[Smoke][Table]";
    board.g.endturn();
    EXPECT_EQ(reports(board), std::vector<std::string>{"Smoke has cleared."});
    EXPECT_EQ(board.g.tiletag[2][2], "[Smoke]");
    EXPECT_EQ(board.g.tiletag[4][4], "[Table]");
    board.g.endturn();
    EXPECT_EQ(reports(board), std::vector<std::string>{"Smoke has cleared."});
    board.g.endturn();
    EXPECT_TRUE(reports(board).empty());
}

// Moe has the lower slot and shoots before Tony's turn to fight comes. The 6 damage is more than
// Ann's 4 health, so Tony's fight has lost its target and must be dropped, not carried out against
// the fallen. Tony shares the tile and is hit as well.
TEST(EndTurn, a_fighter_whose_target_fell_earlier_drops_the_fight) {
    EnemyBoard board;
    const int ann = board.hero("Ann", 3, 3, 4);
    board.hero("Bob", 1, 1);
    const int moe = board.enemy("Moe", 3, 5, 5, 16, 4, 6, "[Shoot,3,3]");
    const int tony = board.enemy("Tony", 2, 3, 3, 16, 4, 0, "[Fight]");
    board[moe].target = ann;
    board[tony].target = ann;
    board.g.endturn();
    EXPECT_LE(board[ann].health, 0);
    EXPECT_EQ(board[tony].action.find("[Fight]"), std::string::npos);
    const std::vector<std::string> said = reports(board);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said[0], "Moe fires his gun at location C, 3.  Ann and Tony were shot by Moe, suffering 6 damage.  "
                       "Ann dropped dead from the injuries.");
    for (const std::string& line : said) EXPECT_EQ(line.find("Tony fights"), std::string::npos) << line;
}

TEST(EndTurn, the_steps_run_in_order_for_a_planner_and_a_brawler) {
    EnemyBoard board(4, 3);
    const int ann = board.hero("Ann", 1, 2, 20, 4);
    const int jessie = board.enemy("Punk Jessie", 4, 2, 2, 10, 4, 0, "[Kick West]");
    // Clears whatever abilities the helper gave, so that the one kick given next is all Jessie
    // has.
    board[jessie].abilitycount = 0;
    board.g.give(jessie, "Kick", 1);
    const int rachael = board.g.newmob("Punk Rachael", "F", 2, 4, 4, 2, 3, 0, "", 0, "");
    // Fixes the random draws, so the planning gives the same result in every run.
    board.g.random.seed(2);
    board.g.endturn();
    const std::vector<std::string> said = reports(board);
    ASSERT_GE(said.size(), 3u);
    // The deed comes first; then, slot by slot, the dizziness, the planner's next plan and the brawler's step.
    EXPECT_EQ(said[0], "Punk Jessie jump kicked to the West, knocking Ann back and dazing her.  Ann suffered 4 damage.");
    // Jessie goes from column 2 to Ann's column 1. Ann is already at the western edge and cannot
    // be pushed further, so both end on the same tile.
    EXPECT_EQ(board[jessie].a, 1);
    EXPECT_EQ(board[ann].a, 1);
    EXPECT_EQ(board[ann].health, 16);
    EXPECT_EQ(said[1], "Ann lies dazed on the floor.");
    // Rachael has the highest slot, so her step from column 4 to 3 closes the report.
    EXPECT_EQ(said.back(), "Punk Rachael moves to C, 2.");
    EXPECT_EQ(board[jessie].action, "[Fight]");  // the kick is spent; it stands with its target
    EXPECT_EQ(board[rachael].target, ann);
    EXPECT_EQ(board.g.selected, ann);
}

// With both at 0 fighting points the two only face each other, and that does not count as having
// fought. So what a real fight withholds is allowed here: Tony goes from 0 to 1, and Ann sheds her
// net.
TEST(EndTurn, a_stand_off_at_nought_is_no_fight) {
    EnemyBoard board;
    const int ann = board.hero("Ann", 2, 2, 20, 4);
    board[ann].fight = 0;
    board[ann].status = "[Netted]";
    const int tony = board.enemy("Tony", 2, 2, 2, 20, 4, 0, "[Fight]");
    board[tony].fight = 0;
    board[tony].target = ann;
    board.g.endturn();
    const std::vector<std::string> said = reports(board);
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said[0], "Tony and Ann square eachother up, pausing to catch their breath.");
    EXPECT_EQ(board[tony].fight, 1);   // neither fought: a point back for the one without a status
    EXPECT_EQ(board[ann].status, "");  // and Ann works free of the net
}

TEST(EndTurn, the_heroes_option_list_is_rebuilt_after_the_planning) {
    EnemyBoard board;
    const int ann = board.hero("Ann", 3, 2);
    board[ann].abilitycount = 0;
    board.g.give(ann, "Dive", 1);
    const int bruiser = board.enemy("Bruiser", 4, 3, 3, 30, 6);
    board[bruiser].abilitycount = 0;
    board.g.give(bruiser, "Kick", 2);
    board.g.random.seed(4);
    board.g.endturn();
    // No longer tied to any slot once the turn is over.
    EXPECT_EQ(board.g.listmob, 0);
    // Planned actions are written in brackets, such as [Kick West], while a hero's options are
    // plain names such as Dive. A bracket here would mean that something from the enemy's planning
    // was left in the list the player chooses from.
    for (const std::string& option : board.g.List2.items()) EXPECT_EQ(option.find('['), std::string::npos) << option;
    EXPECT_NE(std::find(board.g.List2.lines.begin(), board.g.List2.lines.end(), "Dive"), board.g.List2.lines.end());
}

// Health of exactly 0 counts as down just as a negative value does. Ann lies right beside Tony and
// Bob is in the far corner, so being near must not keep a fallen target.
TEST(EndTurn, an_enemy_whose_target_is_down_turns_to_the_living_hero) {
    for (const double health : {0.0, -3.0}) {
        EnemyBoard board;
        const int ann = board.hero("Ann", 1, 2, health);
        const int bob = board.hero("Bob", 5, 5);
        const int tony = board.enemy("Tony", 2, 1, 1);
        board[tony].target = ann;
        board.g.endturn();
        EXPECT_EQ(board[tony].target, bob) << "Ann's health " << health;
    }
}

TEST(EndTurn, a_shield_lasts_until_the_end_of_the_turn_it_was_raised_in) {
    EnemyBoard board;
    const int ann = board.hero("Ann", 3, 3, 20);
    board[ann].action = "[Shield]";
    const int moe = board.enemy("Moe", 3, 5, 5, 16, 4, 6, "[Shoot,3,3]");
    board[moe].target = ann;
    board.g.endturn();
    EXPECT_EQ(board[ann].health, 20);
    // Ann is on the tile that is shot at, but behind her shield she is not counted as hit, and the
    // report reads as if the tile were empty. Using at(0) makes an empty report fail the test with
    // an exception.
    EXPECT_EQ(reports(board).at(0), "Moe fires his gun at location C, 3, but hits nothing.");
    // The shield is used up by the end of the turn and has to be raised again.
    EXPECT_EQ(board[ann].action, "");

    // The next turn's shot at the same tile finds Ann without cover.
    board[moe].action = "[Shoot,3,3]";
    // The action was set by hand so that the same shot is fired whatever Moe had planned. Without
    // the shield the 6 damage takes Ann from 20 to 14.
    board.g.endturn();
    EXPECT_EQ(board[ann].health, 14);
    EXPECT_EQ(reports(board).at(0), "Moe fires his gun at location C, 3.  Ann was shot by Moe, suffering 6 damage.");
}
