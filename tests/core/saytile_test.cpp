// The sentence spoken for a tile: its name, smoke, the people on it, cover and furniture.
#include "board_helpers.h"
#include "harness.h"

// Compares whole spoken sentences, so the order of the parts, the commas and the trailing spaces
// all count. said() clears the recorder first, so a line from an earlier tile cannot pass for this
// one's.
class SaytileTest : public ::testing::Test {
protected:
    Harness h;
    Game& g = h.start();
    void SetUp() override { emptyboard(g, 5, 5); }
    std::string said(int a, int b) {
        h.recorder.clear();
        g.saytile(a, b);
        const std::vector<std::string> lines = h.lines("say");
        // The marker keeps a tile that said nothing apart from one that said an empty line.
        return lines.empty() ? "(nothing)" : lines.back();
    }
};

TEST_F(SaytileTest, each_kind_of_tile_has_its_sentence) {
    person(g, "Kara", 1, 1, 1);
    person(g, "Thug", 2, 2, 1);
    person(g, "Goon", 2, 2, 1);
    person(g, "Ann", 1, 3, 1);
    person(g, "Bob", 1, 3, 1, "[Dazed][Pinned]");
    person(g, "Cat", 1, 3, 1, "[Pinned]");
    person(g, "Tony", 2, 3, 1, "[Netted]");
    person(g, "Gone", 2, 4, 1, "", 0);
    // Only one condition is spoken for each person.
    person(g, "Dee", 1, 4, 4, "[Pinned][Netted]");  // netted and pinned: the net is named, whatever the order
    person(g, "Eve", 1, 4, 4, "[Netted][Pinned]");
    g.Mob[g.newmob("Late", "M", 2, 5, 4, 1, 3, 0, "", 3, "$N comes.")].aliance = 2;
    item(g, "Chair", 1, 2);
    item(g, "Chair", 1, 2);
    // With 0 as its last value this table is not named, so A 2 speaks of its two chairs alone.
    item(g, "Table", 1, 2, 0);
    // Two tags of smoke still give a single "Smokey".
    g.tiletag[2][2] = "[Smoke][Smoke]";
    g.tiletag[3][2] = "[Table]";
    struct Case {
        int a, b;
        std::string sentence;
    };
    // The number after the tile's name counts the standing people of both sides: C 1 has three and
    // one, so 4. Each side then gets a sentence of its own, the hero's side first. D 1 holds only
    // someone with health 0 and reads as an empty tile.
    const std::vector<Case> cases = {
        {5, 5, "E 5, "},
        {1, 1, "A 1, 1 here.  Kara.  "},
        {2, 1, "B 1, 2 here.  Thug and Goon.  "},
        {3, 1, "C 1, 4 here.  Ann, dazed Bob and pinned Cat.  netted Tony.  "},
        {4, 1, "D 1, "},
        {4, 4, "D 4, 2 here.  netted Dee and netted Eve.  "},
        {1, 2, "A 2, There is a Chair and Chair here."},
        {2, 2, "Smokey B 2, "},
        {3, 2, "C 2, There is an overturned table here providing cover.  "},
    };
    for (const Case& c : cases) EXPECT_EQ(said(c.a, c.b), c.sentence) << c.a << "," << c.b;
}

TEST_F(SaytileTest, the_full_sentence_in_its_order) {
    person(g, "Kara", 1, 2, 3);
    person(g, "Tony", 2, 2, 3, "[Dazed]");
    item(g, "Chair", 2, 3);
    item(g, "Table", 2, 3);
    // The tags are stored with the table first, yet smoke opens the sentence and cover follows the
    // people.
    g.tiletag[2][3] = "[Table][Smoke]";
    EXPECT_EQ(said(2, 3),
              "Smokey B 3, 2 here.  Kara.  dazed Tony.  There is an overturned table here providing cover.  "
              "There is a Chair and Table here.");
}

TEST_F(SaytileTest, a_tile_outside_the_tables_is_named_and_nothing_else) {
    // Columns 27 and -1 have no letter, so the name starts with a blank; such places must not be
    // used to look anything up on the board.
    EXPECT_EQ(said(27, 40), " 40, ");
    EXPECT_EQ(said(-1, 3), " 3, ");
}
