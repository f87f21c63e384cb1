// Where a screen reader reads the window's own controls, the game reads none of its boxes and
// dialogs itself (nor echoes typing), still reads its help, and tells the front end which keys a
// focused box reads with; without one, it reads them all as before.
#include <algorithm>

#include "contract/keycodes.h"
#include "menus_helpers.h"

namespace {

// A window whose system says whether a screen reader runs.
class ReaderWindow : public RecordingWindow {
public:
    using RecordingWindow::RecordingWindow;
    bool reads = true;
    Reading reading() const override { return reads ? Reading::natively : Reading::voice; }
};

// The game on that window, started, with what it said and read forgotten.
struct ReaderGame : HarnessOn<ReaderWindow> {
    explicit ReaderGame(bool reads) {
        window.reads = reads;
        start();
    }
    std::vector<std::string> read() const {
        std::vector<std::string> found;
        for (const std::string& line : recorder.lines)
            if (line.rfind("read: ", 0) == 0) found.push_back(line.substr(6));
        return found;
    }
    void press(int keycode, int shift = 0) { game->keypress(keycode, shift); }
    // The story box open with two paragraphs and the focus, as a mission's start leaves it.
    void openstory() {
        game->storylabel.text = "Night falls.\r\n\r\nThree punks wait.";
        game->sayit("");  // the voice silenced, as before every story box
        game->showbox(game->storylabel, true);
        game->setfocus(Focus::storylabel);
        press(keyshift);  // the action that gave the box the focus is over: its first line is due
    }
};

}  // namespace

TEST(NativeReading, boxes_and_dialogs_are_read_by_the_game_only_without_a_screen_reader) {
    for (const bool reads : {false, true}) {
        ReaderGame r(reads);
        r.openstory();
        r.press(keydown);
        r.press(keyescape);
        r.driver->dialogopened("Enter N S E W to choose your direction.");
        r.driver->dialogtext("w");
        r.driver->dialogtext(" ");
        r.driver->dialogkey(keybackspace);
        r.driver->messageopened("Canceled", "Vantrel");
        // The typed line is kept either way.
        EXPECT_EQ(r.driver->dialogtyped(), "w") << reads;
        const std::vector<std::string> ours = {"Night falls.", "Three punks wait.",
                                               "Enter N S E W to choose your direction.", "w", "space", "space",
                                               "Canceled Vantrel"};
        EXPECT_EQ(r.read(), reads ? std::vector<std::string>{} : ours) << reads;
        for (const std::string& text : ours)
            EXPECT_EQ(std::count(r.voice.spoken.begin(), r.voice.spoken.end(), text),
                      reads ? 0 : std::count(ours.begin(), ours.end(), text))
                << text;
    }
}

TEST(NativeReading, the_help_is_read_by_the_game_even_with_a_screen_reader) {
    ReaderGame r(true);
    Game& g = *r.game;
    r.openstory();
    r.recorder.clear();
    r.voice.spoken.clear();
    const std::vector<std::string> help = g.helplines();
    r.press(keyF1);
    r.press(keydown);
    EXPECT_EQ(r.read(), (std::vector<std::string>{help[0], help[1]}));
    EXPECT_EQ(r.voice.spoken, (std::vector<std::string>{help[0], help[1]}));
}

// On the screen reader's own channel the help goes to its link, and the voice stays silent.
TEST(NativeReading, on_the_screen_readers_channel_its_link_reads_the_help) {
    ReaderGame r(true);
    Game& g = *r.game;
    g.speechmode = 3;
    g.jawsstate = 1;
    r.openstory();
    r.recorder.clear();
    r.voice.spoken.clear();
    r.screenreader.said.clear();
    const std::vector<std::string> help = g.helplines();
    r.press(keyF1);
    EXPECT_EQ(r.read(), (std::vector<std::string>{help[0]}));
    EXPECT_TRUE(r.voice.spoken.empty());
    ASSERT_FALSE(r.screenreader.said.empty());
    EXPECT_EQ(r.screenreader.said.back(), help[0]);
}

TEST(NativeReading, the_keys_a_focused_open_box_reads_with_are_the_reading_keys_outside_the_help) {
    struct Case {
        const char* name;
        Focus box;     // the box shown and focused, or the window alone
        bool help;     // the help is open
        int keycode;
        bool reads;
    };
    const std::vector<Case> cases = {
        {"story, Down", Focus::storylabel, false, keydown, true},
        {"story, Up", Focus::storylabel, false, keyup, true},
        {"log, Home", Focus::Summarylabel, false, keyhome, true},
        {"log, End", Focus::Summarylabel, false, keyend, true},
        {"story, Escape", Focus::storylabel, false, keyescape, false},
        {"log, Enter", Focus::Summarylabel, false, keyenter, false},
        {"story, Page Down", Focus::storylabel, false, keypagedown, false},
        {"story with the help open, Down", Focus::storylabel, true, keydown, false},
        {"no box, Down", Focus::window, false, keydown, false},
    };
    for (const Case& c : cases) {
        ReaderGame r(true);
        Game& g = *r.game;
        if (c.box != Focus::window) {
            g.showbox(c.box == Focus::storylabel ? g.storylabel : g.Summarylabel, true);
            g.setfocus(c.box);
        }
        if (c.help) r.press(keyF1);
        EXPECT_EQ(g.boxreadingkey(c.keycode), c.reads) << c.name;
    }
    // A hidden box that kept the focus in the game's record reads nothing.
    ReaderGame r(true);
    r.game->focus = Focus::storylabel;
    EXPECT_FALSE(r.game->boxreadingkey(keydown));
}
