// The three buttons are keys for a mouse: each click does what its key does where the player is
// (End turn is Shift+E, Do is Enter on the hero's options, the hero button N without its sentence),
// and nothing where that key does nothing.
#include "menus_helpers.h"

namespace {

// What a script prints after its first part, when the second follows.
std::string after(const std::string& prefix, const std::string& more) {
    TempFolder dir;
    const std::string before = transcript(prefix, dir.path);
    TempFolder again;
    const std::string all = transcript(prefix + more, again.path);
    EXPECT_EQ(all.compare(0, before.size(), before), 0) << more;
    return all.substr(before.size());
}

const std::string testmission = "Down\nDown\nEnter\n";              // its story open
const std::string cursormode = testmission + "Escape\n";            // the story closed
const std::string heromode = cursormode + "Space\nDown\n";          // Batman's first option read
// The test mission left with Shift+Escape, then the Hideout: the options list still holds Batman's.
const std::string hideout = heromode + "Shift+Escape\nDown\nEnter\n";
const std::string creation = hideout + "Enter\nEnter\n";

}  // namespace

TEST(Buttons, each_click_does_what_its_key_does_where_the_player_is) {
    const std::string nomission = "say: No mission is under way.\n";
    struct Case {
        const char* where;
        std::string prefix;
        int button;
        std::string key;  // the key the click stands for ("" where the click does nothing)
        std::string extra;  // what the key plays and says that the click does not (Enter's sound and silence)
    };
    const std::vector<Case> cases = {
        {"Main menu", "", 1, "Shift+E\n", ""},
        {"Main menu", "", 2, "", ""},
        {"Hideout after the test mission", hideout, 1, "Shift+E\n", ""},
        {"Hideout after the test mission", hideout, 2, "", ""},
        {"Creation menu", creation, 1, "Shift+E\n", ""},
        {"Creation menu", creation, 2, "", ""},
        {"story box over the board", testmission, 2, "", ""},
        {"cursor mode", cursormode, 1, "Shift+E\n", ""},
        {"hero mode", heromode, 1, "Shift+E\n", ""},
        {"hero mode", heromode, 2, "Enter\n", "sound: /sounds/menu/enter.wav\nsay: \n"},
    };
    for (const Case& c : cases) {
        const std::string clicked = after(c.prefix, "click Command" + std::to_string(c.button) + "\n");
        const std::string pressed = c.key.empty() ? "" : after(c.prefix, c.key);
        EXPECT_EQ(c.extra + clicked, pressed) << c.where << ", Command" << c.button;
        if (c.button != 1) continue;
        const bool board = c.prefix == cursormode || c.prefix == heromode;
        if (board) {
            EXPECT_NE(clicked.find("-End of turn number 1."), std::string::npos) << c.where << clicked;
        } else {
            EXPECT_EQ(clicked, nomission) << c.where;
        }
    }
}

TEST(Buttons, the_hero_button_selects_like_n_without_a_word_and_moves_nobody) {
    struct Case {
        const char* where;
        std::string prefix;
    };
    for (const Case& c : std::vector<Case>{{"Main menu", ""}, {"Hideout after the test mission", hideout},
                                           {"hero mode", heromode}}) {
        const std::string clicked = after(c.prefix, "click Command3\n");
        EXPECT_EQ(clicked.find("say: "), std::string::npos) << c.where << clicked;
        // Then the heroes are where they were: Z lists them as before the click.
        EXPECT_EQ(after(c.prefix + "click Command3\n", "Z\n"), after(c.prefix, "Z\n")) << c.where;
    }
    // The test mission's roster given back: Do and End turn leave it where it was, off any board.
    const std::string listed = after(hideout, "Z\n");
    EXPECT_EQ(after(hideout + "click Command2\nclick Command1\nclick Command3\nclick Command2\n", "Z\n"), listed);
}
