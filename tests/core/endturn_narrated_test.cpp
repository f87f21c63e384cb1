// The end of a turn over a board alone, told to a narrator of the test's own: what it is told, in order.
#include <gtest/gtest.h>
#include <algorithm>

#include <string>
#include <vector>

#include "board_people.h"
#include "rules/endturn.h"

namespace {

// Every call, as a line.
struct Calls : Narrator {
    std::vector<std::string> lines;
    void log(const std::string& line) override { lines.push_back("log " + line); }
    void say(const std::string& text) override { lines.push_back("say " + text); }
    // The column is kept in the line, so a test can tell where a sound is placed: column D gives
    // "cue arrival 4".
    void cue(const std::string& name, int column) override {
        lines.push_back("cue " + name + " " + std::to_string(column));
    }
    // Unlike a recorder that ignores waits, this one notes them, so an unexpected hold breaks an
    // exact comparison of the calls.
    void hold(double) override { lines.push_back("hold"); }
    void newlog() override { lines.push_back("newlog"); }
    void select(int hero) override { lines.push_back("select " + std::to_string(hero)); }
    void readlog() override { lines.push_back("readlog"); }
    void showlog() override { lines.push_back("showlog"); }
    void relist() override { lines.push_back("relist"); }
    void drawboard() override { lines.push_back("drawboard"); }
};


}  // namespace

TEST(EndturnNarrated, a_quiet_turn_is_told_from_a_fresh_log_to_the_redrawn_board) {
    BoardState board;
    board.maxa = board.maxb = 5;
    placeonboard(board, "Ann", 1, 1, 1, 1, 20, 4);
    placeonboard(board, "Bob", 1, 1, 5, 5, 20, 4);
    // Ann keeps slot 1 but is passed over, which is why the expected selection is 2 and not the
    // first slot.
    board.Mob[1].health = 0;  // knocked out: Bob acts first
    board.tiletag[3][3] = "[Smoke]";
    Random random;
    // A fixed seed keeps whatever is drawn at random the same from run to run.
    random.seed(1);
    Calls calls;
    endturn(board, random, calls);
    EXPECT_EQ(board.turn, 1);
    // The whole list is compared, so an extra, missing or moved call fails. The log is finished
    // before it is read, and the list and board are refreshed last, when the state is final.
    EXPECT_EQ(calls.lines, (std::vector<std::string>{"newlog", "select 2", "log -End of turn number 1.",
                                                      "log Smoke has cleared.  ", "readlog", "cue report 0",
                                                      "showlog", "relist", "drawboard"}));
    // The only layer of smoke is gone, leaving an empty tag and not a pair of brackets.
    EXPECT_EQ(board.tiletag[3][3], "");
}

TEST(EndturnNarrated, with_no_hero_standing_nobody_is_selected_and_a_late_arrival_is_logged_and_cued) {
    BoardState board;
    board.maxa = board.maxb = 5;
    placeonboard(board, "Ann", 1, 1, 1, 1, 0, 4);
    // Tony waits for turn 1, which is the turn this call ends, at column 4, row 2. His name takes
    // the place of $N in the sentence, and the location is added after it as D, 2.
    board.newmob("Tony", "M", 2, 10, 4, 2, 4, 0, "", 1, "$N walks in.");
    Random random;
    random.seed(1);
    Calls calls;
    endturn(board, random, calls);
    ASSERT_GE(calls.lines.size(), 4u);
    // Slot 0 stands for nobody, as Ann has no health left.
    EXPECT_EQ(calls.lines[1], "select 0");
    const std::vector<std::string> arrival = {"log Tony walks in. Location D, 2.  ", "cue arrival 4"};
    // Looks for the two lines side by side: the sound must follow its sentence directly, while the
    // calls before and after are left open.
    EXPECT_NE(std::search(calls.lines.begin(), calls.lines.end(), arrival.begin(), arrival.end()), calls.lines.end());
    // A late arrival comes in at full health.
    EXPECT_EQ(board.Mob[2].health, board.Mob[2].maxhealth);
}
