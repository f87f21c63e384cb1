// Home and End in every menu: the first and the last entry, with the sound and the words an arrow
// gives them.
#include "menus_helpers.h"

namespace {

// The last two lines a script prints: the step's sound and the entry's words.
std::string lasttwo(const std::string& heard) {
    size_t end = heard.size();
    for (int k = 0; k < 3 && end != std::string::npos && end > 0; k++) end = heard.rfind('\n', end - 1);
    return end == std::string::npos ? heard : heard.substr(end + 1);
}

}  // namespace

TEST(MenuEnds, home_and_end_reach_the_first_and_last_entry_of_every_menu_as_the_arrows_do) {
    const struct {
        const char* menu;
        std::string opened;  // keys that open the menu, fresh
        const char* first;   // the first entry's words
        const char* last;
    } menus[] = {
        {"Main", "", "Start new game", "Exit the game"},
        {"Hideout", "Down\nEnter\n", "Press Enter to recruit your first vigilante.", "Begin mission 1."},
        {"Creation", "Down\nEnter\nEnter\nEnter\n", "PersonMan.  Press Enter to set a new name.",
         "Finish character creation"},
        {"Upgrade", std::string(loadfrommain) + "Down\nEnter\n",
         "Ann has 8 health.  For 5 upgrade points, raise her max health by 5.  Your maximum health increases which "
         "allows you to absorb more damage during each mission without dying.  6 points to spend.",
         "Close upgrade menu"},
        {"Options", "Down\nDown\nEnter\nEscape\nSpace\n", "Move.  Moving is only allowed if you are not currently "
         "engaged in a fight, or in some way held in place.  You can move only 1 tile per turn.",
         "Bolas Henchman Joe.  The target's fighting ability is lowered, until they can free themselves from the "
         "net."},
    };
    for (const auto& m : menus) {
        TempFolder dir;
        writesave(dir, 1, {vigilante("Ann", 2, 6)});
        const std::string arrows = "sound: /sounds/menu/arrows.wav\n";
        // From a fresh menu, from the middle, and from the other end.
        for (const char* walked : {"", "Down\nDown\n", "Up\n"}) {
            const std::string before = m.opened + walked;
            EXPECT_EQ(lasttwo(transcript(before + "Home\n", dir.path)), arrows + "say: " + m.first + "\n")
                << m.menu << " Home after " << walked;
            EXPECT_EQ(lasttwo(transcript(before + "End\n", dir.path)), arrows + "say: " + m.last + "\n")
                << m.menu << " End after " << walked;
        }
        // The very words and sound of the arrows from a fresh menu.
        EXPECT_EQ(lasttwo(transcript(m.opened + "Home\n", dir.path)), lasttwo(transcript(m.opened + "Down\n", dir.path)))
            << m.menu;
        EXPECT_EQ(lasttwo(transcript(m.opened + "End\n", dir.path)), lasttwo(transcript(m.opened + "Up\n", dir.path)))
            << m.menu;
    }
}

TEST(MenuEnds, home_then_enter_carries_out_the_first_entry) {
    Harness h;
    Game& g = h.start();
    press(h, {"End", "Home", "Enter"});
    EXPECT_EQ(g.menu, 5);
    EXPECT_EQ(h.lines("say").back(), "Welcome to your hideout.");
}

TEST(MenuEnds, on_the_board_and_in_an_open_box_home_and_end_leave_everything_as_it_is) {
    Harness h;
    Game& g = h.start();
    press(h, {"Down", "L"});  // the log box over the Main menu
    h.recorder.clear();
    press(h, {"Home", "End"});
    // The box reads its own first and last lines; the menu behind it neither moves nor speaks.
    EXPECT_TRUE(h.lines("say").empty());
    EXPECT_TRUE(h.lines("sound").empty());
    EXPECT_EQ(h.lines("read").size(), 2u);
    EXPECT_EQ(g.menupos, 1);
    press(h, {"Enter", "Down", "Enter", "Escape"});  // the log closed, the test mission begun, its story closed
    ASSERT_EQ(g.menu, 0);
    h.recorder.clear();
    const int a = g.cursora, b = g.cursorb;
    press(h, {"Home", "End"});
    EXPECT_TRUE(h.recorder.lines.empty());
    EXPECT_EQ(std::make_pair(g.cursora, g.cursorb), std::make_pair(a, b));
}
