// The enemy review over a board and a menu position alone, said to a narrator of the test's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/enemy_review.h"

namespace {

// Spoken text is kept as it is while logged lines get a prefix, so a review sent to the log by
// mistake would fail the comparisons.
struct Said : Narrator {
    std::vector<std::string> lines;
    void log(const std::string& line) override { lines.push_back("log " + line); }
    void say(const std::string& text) override { lines.push_back(text); }
    void cue(const std::string&, int) override {}
    void hold(double) override {}
};

}  // namespace

// With no heroes on this board, Tony takes slot 1 and Moe slot 2. Three keys give Tony, Moe and
// Tony again, since the search wraps round past the last enemy.
TEST(EnemyReviewNarrated, each_key_says_the_next_enemy_on_the_cursors_tile_and_none_elsewhere) {
    BoardState board;
    board.maxa = board.maxb = 5;
    for (const char* name : {"Tony", "Moe"}) {
        const int z = board.newmob(name, "M", 2, 10, 2, 2, 4, 0, "", 0, "");
        board.Mob[z].health = 10;
    }
    MenuPosition position;
    position.cursora = position.cursorb = 2;
    Said said;
    mobcheck(board, position, said);
    mobcheck(board, position, said);
    mobcheck(board, position, said);
    // Column 4 is empty. The key still says something, but looked keeps Tony's slot 1.
    position.cursora = 4;
    mobcheck(board, position, said);
    ASSERT_EQ(said.lines.size(), 4u);
    EXPECT_EQ(said.lines[0].rfind("Tony has 10 health, fighting skill 4", 0), 0u) << said.lines[0];
    EXPECT_EQ(said.lines[1].rfind("Moe has 10 health", 0), 0u) << said.lines[1];
    EXPECT_EQ(said.lines[2].rfind("Tony has", 0), 0u) << said.lines[2];
    EXPECT_EQ(said.lines[3], "No enemies here.");
    EXPECT_EQ(position.looked, 1);
}
