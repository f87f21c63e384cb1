// Story placeholders fitted to the heroes, and the pronouns of each gender.
#include "harness.h"
#include "state/textlimits.h"

// Checks how a story text is fitted to the heroes: first the pronoun functions on their own, then
// translate(), which takes names and genders from Mob slots 1 to 3 and the $S text from g.stext.
// The fixture starts a game in memory for each test, and a test fills the slots it needs before it
// translates. Genders other than 1 to 3 yield empty strings, not errors.
TEST(Story, pronouns_of_every_gender) {
    struct Case {
        int gender;
        const char *he, *him, *his;
    };
    for (const Case& c : std::vector<Case>{{1, "he", "him", "his"}, {2, "she", "her", "her"}, {3, "it", "it", "its"},
                                           {0, "", "", ""}, {4, "", "", ""}, {-1, "", "", ""}}) {
        EXPECT_EQ(Game::heorshe(c.gender), c.he) << c.gender;
        EXPECT_EQ(Game::himorher(c.gender), c.him) << c.gender;
        EXPECT_EQ(Game::hisorher(c.gender), c.his) << c.gender;
    }
}

class TranslateTest : public ::testing::Test {
protected:
    Harness h;
    // Must stay below h: members are initialised in the order of declaration, and start() runs on
    // h.
    Game& g = h.start();
    void hero(int slot, const std::string& name, int gender) {
        g.Mob[slot].name = name;
        g.Mob[slot].gender = gender;
    }
};

TEST_F(TranslateTest, every_placeholder_of_the_three_heroes_and_the_story_text) {
    hero(1, "Kara", 2);
    hero(2, "Rex", 1);
    hero(3, "Unit", 3);
    g.stext = "the docks";
    struct Case {
        std::string text, expected;
    };
    // The pronoun forms must be matched before the bare name, or "$AHIS" would come out as
    // "KaraHIS". Matching respects case, so "$a" stays as text.
    const std::vector<Case> cases = {
        {"$A, on $AHIS nightly patrol", "Kara, on her nightly patrol"},
        {"$AHE pauses to listen.", "she pauses to listen."},
        {"$A saw $AHIM.  $B saw $BHIM, $BHE, $BHIS.", "Kara saw her.  Rex saw him, he, his."},
        {"$C: $CHE $CHIM $CHIS", "Unit: it it its"},
        {"Meet at $S, $S!", "Meet at the docks, the docks!"},
        {"$a and $ahe stay", "$a and $ahe stay"},
        {"no placeholder", "no placeholder"},
        {"", ""},
        {"$A$A$A", "KaraKaraKara"},
    };
    for (const Case& c : cases) EXPECT_EQ(g.translate(c.text), c.expected) << c.text;
}

TEST_F(TranslateTest, later_steps_change_what_earlier_steps_put_in) {
    // The name put in for $A is itself a placeholder, and the later step for $B turns it into
    // "Rex".
    hero(1, "$B", 1);
    hero(2, "Rex", 1);
    EXPECT_EQ(g.translate("$A is here"), "Rex is here");
    // A replacement is not searched again by its own step.
    hero(1, "$A", 1);
    EXPECT_EQ(g.translate("$A!"), "$A!");
}

TEST_F(TranslateTest, a_gender_without_pronouns_leaves_the_blanks_and_empty_slots_give_empty_names) {
    hero(1, "Kara", 0);
    EXPECT_EQ(g.translate("so $AHE said"), "so  said");
    EXPECT_EQ(g.translate("[$C]"), "[]");
}

// The cap holds for the text after the last placeholder too, and never cuts a character in two.
TEST_F(TranslateTest, a_long_text_after_the_last_placeholder_is_cut_at_the_story_limit) {
    hero(1, "Kara", 2);
    for (const std::string piece : {"x", "\u00e9"}) {
        std::string tail;
        while (tail.size() < storylimit + 100) tail += piece;
        const std::string story = g.translate("$A " + tail);
        EXPECT_LE(story.size(), storylimit) << piece;
        // One byte short is allowed because "é" takes two bytes: when a single byte of room is
        // left, the whole character is dropped.
        EXPECT_GE(story.size(), storylimit - 1) << piece;
        EXPECT_EQ(story.substr(0, 5 + piece.size()), "Kara " + piece) << piece;
        // The 5 bytes of "Kara " come off first; what remains must be whole pieces.
        EXPECT_EQ((story.size() - 5) % piece.size(), 0u) << piece;
    }
    // Below the limit nothing after the placeholder is lost.
    EXPECT_EQ(g.translate("$A " + std::string(1000, 'x')), "Kara " + std::string(1000, 'x'));
}
