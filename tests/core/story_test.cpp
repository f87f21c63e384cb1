// Story placeholders fitted to the heroes, and the pronouns of each gender.
#include <random>

#include "harness.h"
#include "state/textlimits.h"
#include "campaign/story.h"

TEST(Story, pronouns_of_every_gender) {
    struct Case {
        int gender;
        const char *he, *him, *his;
    };
    for (const Case& c : std::vector<Case>{{1, "he", "him", "his"}, {2, "she", "her", "her"}, {3, "it", "it", "its"},
                                           {0, "", "", ""}, {4, "", "", ""}, {-1, "", "", ""}}) {
        EXPECT_EQ(heorshe(c.gender), c.he) << c.gender;
        EXPECT_EQ(himorher(c.gender), c.him) << c.gender;
        EXPECT_EQ(hisorher(c.gender), c.his) << c.gender;
    }
}

class TranslateTest : public ::testing::Test {
protected:
    Harness h;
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
    for (const Case& c : cases) EXPECT_EQ(translate(g, g.stext, c.text), c.expected) << c.text;
}

TEST_F(TranslateTest, later_steps_change_what_earlier_steps_put_in) {
    hero(1, "$B", 1);
    hero(2, "Rex", 1);
    EXPECT_EQ(translate(g, g.stext, "$A is here"), "Rex is here");
    // A replacement is not searched again by its own step.
    hero(1, "$A", 1);
    EXPECT_EQ(translate(g, g.stext, "$A!"), "$A!");
}

TEST_F(TranslateTest, a_gender_without_pronouns_leaves_the_blanks_and_empty_slots_give_empty_names) {
    hero(1, "Kara", 0);
    EXPECT_EQ(translate(g, g.stext, "so $AHE said"), "so  said");
    EXPECT_EQ(translate(g, g.stext, "[$C]"), "[]");
}

// The cap holds for the text after the last placeholder too, and never cuts a character in two.
TEST_F(TranslateTest, a_long_text_after_the_last_placeholder_is_cut_at_the_story_limit) {
    hero(1, "Kara", 2);
    for (const std::string piece : {"x", "\u00e9"}) {
        std::string tail;
        while (tail.size() < storylimit + 100) tail += piece;
        const std::string story = translate(g, g.stext, "$A " + tail);
        EXPECT_LE(story.size(), storylimit) << piece;
        EXPECT_GE(story.size(), storylimit - 1) << piece;
        EXPECT_EQ(story.substr(0, 5 + piece.size()), "Kara " + piece) << piece;
        EXPECT_EQ((story.size() - 5) % piece.size(), 0u) << piece;
    }
    // Below the limit nothing after the placeholder is lost.
    EXPECT_EQ(translate(g, g.stext, "$A " + std::string(1000, 'x')), "Kara " + std::string(1000, 'x'));
}

// The thirteen steps as written, one after another, each on what the one before gave.
std::string thirteensteps(const Game& g, std::string text) {
    auto step = [&text](const std::string& from, const std::string& to) {
        std::string out;
        size_t done = 0;
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, done)) {
            out += text.substr(done, at - done) + to;
            done = at + from.size();
        }
        text = out + text.substr(done);
    };
    for (int hero = 1; hero <= 3; hero++) {
        const std::string p = std::string("$") + static_cast<char>('A' + hero - 1);
        const int gender = g.Mob[hero].gender;
        step(p + "HE", heorshe(gender));
        step(p + "HIM", himorher(gender));
        step(p + "HIS", hisorher(gender));
        step(p, g.Mob[hero].name);
    }
    step("$S", g.stext);
    return text;
}

// Texts made of placeholders, their pieces and dollar signs side by side, with names that are
// plain, empty, or hold placeholders and dollar signs of their own: the text is always the one
// the thirteen steps give.
TEST_F(TranslateTest, every_text_comes_out_as_the_thirteen_steps_one_after_another_make_it) {
    const std::vector<std::string> pieces = {"$", "$A", "$B", "$C", "$S", "HE", "HIM", "HIS", "H", "I", "E", "M", "S",
                                             "A", "B", "C", " ", "x", " and ", "words", "$AHE", "$BHIS", "$CHIM", "\u00e9"};
    const std::vector<std::vector<std::string>> rosters = {
        {"Kara", "Rex", "Unit"}, {"", "Bob", ""}, {"$B", "Rex", "$S"}, {"A$", "HE", "$CHIM"}, {"Bob", "$", "S"}};
    const std::vector<std::string> stories = {"the docks", "", "$A and $$", "HE"};
    std::mt19937 random(25);
    int checked = 0;
    for (const auto& roster : rosters) {
        for (int slot = 1; slot <= 3; slot++) hero(slot, roster[slot - 1], 1 + (slot + checked) % 4);
        for (const std::string& story : stories) {
            g.stext = story;
            for (int n = 0; n < 400; n++) {
                std::string text;
                for (int k = static_cast<int>(random() % 9); k > 0; k--) text += pieces[random() % pieces.size()];
                ASSERT_EQ(translate(g, g.stext, text), thirteensteps(g, text)) << "text " << text << ", heroes " << roster[0] << " "
                                                                     << roster[1] << " " << roster[2] << ", story " << story;
                checked++;
            }
        }
    }
    EXPECT_EQ(checked, 5 * 4 * 400);
    // Two the pieces meet in: a dollar before a placeholder, and a name that starts a later one.
    hero(1, "Bob", 1);
    hero(2, "Rex", 1);
    EXPECT_EQ(translate(g, g.stext, "$$A"), "Rexob");
    hero(1, "$", 1);
    EXPECT_EQ(translate(g, g.stext, "$AB"), "Rex");
}
