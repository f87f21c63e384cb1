// Carrying out a hero's option over a board alone, the direction answered by a narrator of the test's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/dooption.h"

namespace {

// Answers every question with `answer` and keeps every call as a line.
struct Answering : Narrator {
    // The one answer given to every question; each case sets it through the constructor.
    std::string answer;
    std::vector<std::string> lines;
    explicit Answering(std::string a) : answer(std::move(a)) {}
    void log(const std::string& line) override { lines.push_back("log " + line); }
    void say(const std::string& text) override { lines.push_back("say " + text); }
    void cue(const std::string& name, int) override { lines.push_back("cue " + name); }
    // The column of a cue is dropped here, and a hold below leaves no line, so neither can affect
    // a comparison.
    void hold(double) override {}
    // Records the title before the prompt, then returns the fixed answer at once, so the rules
    // carry on without a player.
    std::string ask(const std::string& prompt, const std::string& title) override {
        lines.push_back("ask " + title + ": " + prompt);
        return answer;
    }
    void alert(const std::string& text) override { lines.push_back("alert " + text); }
    void readnewest() override { lines.push_back("readnewest"); }
    void drawboard() override { lines.push_back("drawboard"); }
    void relist() override { lines.push_back("relist"); }
};

// Has to match what ask() records, letter for letter: "ask ", the title, a colon and a blank, then
// the prompt.
const std::string question = "ask Choose direction: Enter N S E W to choose your direction, or leave blank to cancel.";

}  // namespace

TEST(DooptionNarrated, a_move_asks_its_direction_and_goes_there_or_is_canceled) {
    struct Case {
        const char* what;
        int a;               // the hero's column, on row 3 of a 5 x 5 board
        std::string answer;  // to the direction's question
        int enda;
        std::vector<std::string> last;  // the calls that end it
    };
    // East takes column 3 to 4 and west takes it to 2. A blank answer is a cancel and is only
    // said, while an answer that cannot be carried out is alerted. Column 5 is the last of the
    // board, so east from there would be 6 and is refused.
    const std::vector<Case> cases = {
        {"east", 3, "e", 4, {"readnewest", "drawboard", "relist"}},
        {"west in small letters or capitals", 3, "W", 2, {"readnewest", "drawboard", "relist"}},
        {"no answer", 3, "", 3, {question, "say Canceled."}},
        {"an answer that is no direction", 3, "x", 3, {question, "alert Canceled"}},
        {"off the board's edge", 5, "e", 5, {question, "alert Canceled"}},
    };
    for (const Case& c : cases) {
        BoardState board;
        board.maxa = board.maxb = 5;
        board.mobcount = 1;
        // A reference into the table, so the move made by dooption shows in hero afterwards.
        // People are numbered from slot 1.
        MobRecord& hero = board.Mob[1];
        hero.name = "Ann";
        hero.aliance = hero.type = hero.gender = 1;
        hero.health = hero.maxhealth = 20;
        hero.fight = hero.maxfight = 4;
        hero.a = c.a;
        hero.b = 3;
        Answering narrator(c.answer);
        dooption(board, narrator, 1, "Move");
        EXPECT_EQ(hero.a, c.enda) << c.what;
        EXPECT_EQ(hero.b, 3) << c.what;
        // Stops the test if too few calls came, since stepping back from end() below would
        // otherwise run past the beginning.
        ASSERT_GE(narrator.lines.size(), c.last.size()) << c.what;
        EXPECT_EQ(narrator.lines.front(), question) << c.what;
        EXPECT_EQ(std::vector<std::string>(narrator.lines.end() - static_cast<long>(c.last.size()), narrator.lines.end()),
                  c.last)
            << c.what;
    }
}

// Tries the numbers on either side of the usable slots, 0 and tableslots. Not even the direction
// is asked.
TEST(DooptionNarrated, a_slot_outside_the_table_does_nothing) {
    BoardState board;
    Answering narrator("e");
    dooption(board, narrator, 0, "Move");
    dooption(board, narrator, tableslots, "Move");
    EXPECT_TRUE(narrator.lines.empty());
}
