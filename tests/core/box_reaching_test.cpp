// What a box or dialog reads reaches the player without the title, the keystroke, the history or
// the mirror, on every channel and in the way the front end says; the reading keys of an open box
// move nothing beneath it; the closing story is read once the victory word has been said.
#include "contract/keycodes.h"
#include "menus_helpers.h"
#include "speech/channels.h"

namespace {

// A window that says how its front end brings a box's reading to the player.
struct WayWindow : RecordingWindow {
    using RecordingWindow::RecordingWindow;
    Reading way = Reading::voice;
    bool standins = false;
    Reading reading() const override { return way; }
    bool standinkeys() const override { return standins; }
};

// Started in a program folder without sounds.
struct WayGame : HarnessOn<WayWindow> {
    Game& game;
    WayGame() : HarnessOn(GameSetup{.sounds = false}), game(start()) {}
};

}  // namespace

// The name dialog's prompt, the story box's lines and the help, on each channel: read, and never
// a title, a keystroke, a screen reader's text or an error line of their own.
TEST(BoxReading, reaches_no_title_keystroke_or_screen_reader_on_any_channel) {
    const std::string prompt = "Enter your vigilantes name, or leave blank to cancel.";
    const std::string storyline =
        "Batman and Ironman storm into a pool hall, where several key figures in the mob have gathered.  Take them "
        "down.  Press Escape to continue.";
    for (int channel : {0, 1, 2, 3}) {
        TempFolder dir;
        dir.write("progress.ini", std::to_string(channel) + "\n2\n0\n");
        // The name dialog, cancelled; then the test mission's story, read with Down; then F1.
        const std::string heard = transcript(
            "Down\nEnter\nEnter\nEnter\nDown\nEnter\ntype\nShift+Escape\nDown\nDown\nEnter\nDown\nF1\n", dir.path, true);
        const auto read = linesof(heard, "read");
        ASSERT_EQ(read.size(), channel == 0 ? 3u : 4u) << "channel " << channel << "\n" << heard;
        // The voice channel says the prompt itself first; the others have the dialog read it.
        EXPECT_EQ(read[0] == prompt, channel != 0) << read[0];
        EXPECT_NE(std::find(read.begin(), read.end(), storyline), read.end()) << heard;
        for (const std::string& title : linesof(heard, "title")) {
            EXPECT_EQ(std::find(read.begin(), read.end(), title), read.end()) << "channel " << channel << ": " << title;
            EXPECT_EQ(title.find(prompt), std::string::npos) << "channel " << channel;
        }
        // On channel 2 the keystroke follows only the game's own sentences: one for each say line
        // and for the welcome, which the transcript leaves out.
        const auto keystrokes = linesof(heard, "keystroke");
        EXPECT_EQ(keystrokes.size(), channel == 2 ? 6 * (linesof(heard, "say").size() + 1) : 0u) << heard;
        // Without a screen reader, channel 3 logs each of the game's sentences (the welcome too),
        // none of the reads.
        const std::string log = dir.read("debuglog.txt");
        size_t errors = 0;
        for (size_t at = 0; (at = log.find("error in sayit", at)) != std::string::npos; at++) errors++;
        EXPECT_EQ(errors, channel == 3 ? linesof(heard, "say").size() + 1 : 0u) << "channel " << channel;
    }
}

TEST(BoxReading, the_history_and_the_mirror_keep_only_the_games_sentences) {
    for (int channel : {0, 1, 2, 3}) {
        WayGame w;
        Game& g = w.game;
        g.speechmode = channel;
        g.jawsstate = 1;
        g.sayit("Hello.");
        w.recorder.clear();
        w.window.draws.clear();
        g.storylabel.text = "First paragraph.\r\n\r\nSecond paragraph.";
        g.showbox(g.storylabel, true);
        g.setfocus(Focus::storylabel);
        w.recorder.clear();
        w.window.draws.clear();
        g.keypress(keydown, 0);
        g.keypress(keydown, 0);
        EXPECT_EQ(w.recorder.lines, (std::vector<std::string>{"read: First paragraph.", "read: Second paragraph."}))
            << "channel " << channel;
        EXPECT_EQ(g.history[1], "Hello.");
        EXPECT_EQ(w.window.caption, channel == 1 || channel == 2 ? "Hello." : "Vantrel");
        EXPECT_TRUE(w.screenreader.said.size() == (channel == 3 ? 1u : 0u)) << "channel " << channel;
        for (const std::string& draw : w.window.draws)
            EXPECT_EQ(draw.find("paragraph"), std::string::npos) << draw;
    }
}

// The voice says a box's line: always where nothing else reads the box, on the voice channel alone
// where the front end prints it for the player's screen reader, and never where a screen reader
// reads the native control itself.
TEST(BoxReading, each_front_ends_way_decides_whether_the_voice_says_the_line) {
    struct Case {
        Reading way;
        int channel;
        bool voiced;
    };
    const std::vector<Case> cases = {
        {Reading::voice, 0, true},     {Reading::voice, 1, true},     {Reading::voice, 2, true},
        {Reading::voice, 3, true},     {Reading::printed, 0, true},   {Reading::printed, 1, false},
        {Reading::printed, 2, false},  {Reading::printed, 3, false},  {Reading::natively, 0, false},
        {Reading::natively, 1, false}, {Reading::natively, 3, false},
    };
    for (const Case& c : cases) {
        WayGame w;
        w.window.way = c.way;
        w.game.speechmode = c.channel;
        w.game.jawsstate = 1;
        w.game.readaloud("A line.");
        // The transcript has what is handed on; a screen reader that reads the controls gets nothing.
        const bool handed = c.way != Reading::natively;
        EXPECT_EQ(w.recorder.lines, handed ? std::vector<std::string>{"read: A line."} : std::vector<std::string>{});
        EXPECT_EQ(w.voice.spoken, c.voiced ? std::vector<std::string>{"A line."} : std::vector<std::string>{})
            << static_cast<int>(c.way) << " " << c.channel;
        EXPECT_TRUE(w.screenreader.said.empty());
    }
    // Without a voice nothing takes its place: the title stays the game's.
    WayGame w;
    w.game.sapiok = 0;
    w.game.readaloud("A line.");
    EXPECT_EQ(w.recorder.lines, std::vector<std::string>{"read: A line."});
    EXPECT_EQ(w.window.caption, "Vantrel");
}

// The reading keys of an open box read it and do nothing else: the menu under the closing story,
// the options under the log and the board's cursor stay where they were, with or without Shift.
TEST(BoxReading, the_reading_keys_move_no_menu_or_cursor_under_an_open_box) {
    struct Case {
        const char* where;
        int menu;
        int lookmode;
        Focus box;
    };
    const std::vector<Case> cases = {
        {"story over the Hideout", 5, 0, Focus::storylabel}, {"story over cursor mode", 0, 1, Focus::storylabel},
        {"log over the options", 3, 0, Focus::Summarylabel}, {"log over cursor mode", 0, 1, Focus::Summarylabel},
        {"log over the Main menu", 1, 0, Focus::Summarylabel},
    };
    for (const Case& c : cases) {
        for (const char* key : {"Up", "Down", "Home", "End", "Shift+Down", "Ctrl+Up", "Shift+End"}) {
            Harness h;
            Game& g = h.start();
            g.maxa = 4;
            g.maxb = 3;
            g.cursora = 2;
            g.cursorb = 2;
            g.menu = c.menu;
            g.lookmode = c.lookmode;
            g.menupos = c.menu == 0 ? 0 : 2;
            TextBox& box = c.box == Focus::storylabel ? g.storylabel : g.Summarylabel;
            box.text = "One.\r\nTwo.\r\nThree.";
            g.showbox(box, true);
            g.setfocus(c.box);
            h.recorder.clear();
            press(h, {key});
            EXPECT_EQ(h.lines("say"), std::vector<std::string>{}) << c.where << ", " << key;
            EXPECT_EQ(h.lines("sound"), std::vector<std::string>{}) << c.where << ", " << key;
            EXPECT_EQ(h.lines("read").size(), 1u) << c.where << ", " << key;
            EXPECT_EQ(g.menu, c.menu) << c.where << ", " << key;
            EXPECT_EQ(g.menupos, c.menu == 0 ? 0 : 2) << c.where << ", " << key;
            EXPECT_EQ(g.cursora, 2) << c.where << ", " << key;
            EXPECT_EQ(g.cursorb, 2) << c.where << ", " << key;
            EXPECT_TRUE(box.visible);
        }
    }
}

// After a won mission the story box takes the focus behind "Victory.": its first paragraph is read
// once the word has been said, as at a mission's start, and the voice says the two in that order.
TEST(ClosingStory, its_first_paragraph_is_read_after_the_victory_word) {
    TempFolder dir;
    std::ifstream file(std::string(VANTREL_SOURCE_DIR) + "/tests/transcripts/mission1_victory.script");
    std::ostringstream script;
    script << file.rdbuf();
    const std::string heard = transcript(script.str(), dir.path);
    const std::string first = "Sirens from the ambulance can be heard in the distance, as well as a few police cars.  "
                              "The old man should be in good hands now.";
    const size_t victory = heard.find("say: Victory.\n");
    ASSERT_NE(victory, std::string::npos) << heard;
    const size_t read = heard.find("read: " + first + "\n");
    ASSERT_NE(read, std::string::npos) << heard.substr(victory);
    EXPECT_GT(read, victory);
    // Nothing is said between them; the save's sound may come first.
    const std::string between = heard.substr(victory, read - victory);
    EXPECT_EQ(linesof(between, "say"), std::vector<std::string>{"Victory."}) << between;
    EXPECT_EQ(linesof(between, "read"), std::vector<std::string>{}) << between;
}

TEST(ClosingStory, the_voice_hears_the_victory_word_before_the_first_paragraph) {
    for (const int channel : {0, 1}) {
        WayGame w;
        Game& g = w.game;
        g.speechmode = channel;
        g.mobcount = 1;
        g.Mob[1].name = "Ann";
        g.Mob[1].aliance = 1;
        g.Mob[1].health = 8;
        g.mission = 0;
        g.lookmode = 0;
        g.menu = 3;
        g.showbox(g.Summarylabel, true);
        g.setfocus(Focus::Summarylabel);
        w.voice.spoken.clear();
        g.keypress(keyenter, 0);  // Enter closes the log: no enemy is left
        ASSERT_FALSE(w.voice.spoken.empty());
        const std::string last = w.voice.spoken.back();
        EXPECT_EQ(g.focus, Focus::storylabel);
        const auto read = w.recorder.lines;
        const auto said = std::find(read.begin(), read.end(), "say: Victory.");
        ASSERT_NE(said, read.end());
        if (channel == 0) {
            EXPECT_EQ(last.rfind("Victory.  ", 0), 0u) << last;
            EXPECT_GT(last.size(), std::string("Victory.  ").size());
            // The transcript reads the paragraph alone, after the word.
            ASSERT_NE(std::find(said, read.end(), "read: " + last.substr(10)), read.end());
        } else {
            // The word went to the title: the voice reads the paragraph alone, and says the word not twice.
            EXPECT_EQ(last.find("Victory."), std::string::npos) << last;
            ASSERT_NE(std::find(said, read.end(), "read: " + last), read.end());
        }
    }
}

// F1 names the keys of the front end in use: the terminal's F2 to F5 where a window has Shift+Enter,
// Shift+Space, Shift+Escape and Control.
TEST(Help, names_the_front_ends_own_keys) {
    struct Case {
        int menu;
        bool standins;
        const char* line;  // a line of the help, whole
    };
    const std::vector<Case> cases = {
        {1, false, "Control silences the speech.  Shift and Escape go to the Main menu."},
        {1, true, "F5 silences the speech.  F4 goes to the Main menu.  F2 stands for Shift and Enter, F3 for Shift and "
                  "Space."},
        {0, true, "F5 silences the speech.  F4 goes to the Main menu.  F2 stands for Shift and Enter, F3 for Shift and "
                  "Space."},
        {5, false, "Hideout: Up and Down choose a vigilante or the next mission, Enter takes it.  Hold Shift and press "
                   "Enter to begin the mission."},
        {5, true, "Hideout: Up and Down choose a vigilante or the next mission, Enter takes it.  Hold Shift and press "
                  "Enter, or press F2, to begin the mission."},
        {4, false, "Upgrade menu: Up and Down choose an upgrade, Enter tells its price, Shift and Enter buys it.  Escape "
                   "goes to the last entry."},
        {4, true, "Upgrade menu: Up and Down choose an upgrade, Enter tells its price, Shift and Enter, or F2, buys it.  "
                  "Escape goes to the last entry."},
    };
    for (const Case& c : cases) {
        WayGame w;
        w.window.standins = c.standins;
        w.game.menu = c.menu;
        w.game.lookmode = c.menu == 0 ? 1 : 0;
        const auto lines = w.game.helplines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.line;
        EXPECT_LE(lines.size(), 12u);
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find("Control") != std::string::npos, !c.standins && line.rfind("Control", 0) == 0) << line;
            EXPECT_EQ(line.find("F5") != std::string::npos, c.standins && line.rfind("F5", 0) == 0) << line;
        }
    }
}
