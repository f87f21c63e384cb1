// Keys that an open box takes for itself still end a review, and the Hideout's refusals of spending.
#include "menus_helpers.h"

namespace {


// One open box, the key that closes it, and the sentence that must be the newest in the history
// afterwards. Both tests below drive a fresh game per case through key presses and then compare
// its state and its recorded output.
struct BoxCase {
    const char* name;
    bool story;       // the story box, otherwise the log
    int menu;
    const char* key;  // the key that closes the box
    std::string newest;
};

}  // namespace

TEST(BoxKeys, closing_a_box_ends_the_review_and_records_what_is_said_next) {
    const std::vector<BoxCase> cases = {
        {"story in the Hideout, Escape", true, 5, "Escape", "Back at the hideout."},
        {"log in the Main menu, Enter", false, 1, "Enter", welcome},
        {"log in the Main menu, Escape", false, 1, "Escape", welcome},
    };
    for (const BoxCase& c : cases) {
        Harness h;
        Game& g = h.start();
        g.menu = c.menu;
        g.menupos = 0;
        TextBox& box = c.story ? g.storylabel : g.Summarylabel;
        g.showbox(box, true);
        g.setfocus(c.story ? Focus::storylabel : Focus::Summarylabel);
        // Starts a review while the box is open, so that the closing key has a position to reset.
        press(h, {"]"});
        EXPECT_EQ(g.historypos, 1) << c.name;
        press(h, {c.key});
        EXPECT_FALSE(box.visible) << c.name;
        EXPECT_EQ(g.historypos, 0) << c.name;
        // Counting starts from 0 again, so this press reads entry 1, the newest, and not an older
        // one.
        press(h, {"]"});
        EXPECT_EQ(h.lines("say").back(), "Rev 1, " + c.newest) << c.name;
    }
}

TEST(Hideout, a_vigilante_without_points_opens_no_upgrade_menu) {
    for (int points : {0, -3}) {
        Harness h;
        Game& g = h.start();
        g.Mob[1] = vigilante("Kara", 2, points);
        g.menu = 5;
        g.menupos = 1;
        h.recorder.clear();
        press(h, {"Enter"});
        // Exactly 0 points gets the spoken refusal; with -3 only the Enter sound is heard.
        const std::string refusal = points == 0 ? "say: No upgrade points to spend.\n" : "";
        EXPECT_EQ(recorded(h), "sound: /sounds/menu/enter.wav\n" + refusal) << points;
        // Menu and position both stay put, so the player is still on the same Hideout entry.
        EXPECT_EQ(g.menu, 5) << points;
        EXPECT_EQ(g.menupos, 1) << points;
    }
}
