// The story box, the log box and the F1 help read their own lines (a paragraph, a log entry), blank
// lines passed over, through the scripted mode as through every front end; the game's own injected
// keys and a lone modifier's repeat never reach it; the controls tell the window of each change.
#include <algorithm>

#include "contract/keycodes.h"
#include "frontend/driver.h"
#include "menus_helpers.h"

namespace {

const char* const starttest = "Down\nDown\nEnter\n";
const std::string storyline =
    "Batman and Ironman storm into a pool hall, where several key figures in the mob have gathered.  Take them "
    "down.  Press Escape to continue.";

// Mission 1 begun from the Hideout with one vigilante, its story box open.
std::string tomissionone(const TempFolder& dir) {
    writesave(dir, 0, {vigilante("Kara", 2, 0)});
    return std::string(loadfrommain) + "Up\nShift+Enter\n";
}

}  // namespace

TEST(StoryBox, four_downs_in_the_test_missions_story_read_its_one_paragraph_and_move_nothing) {
    TempFolder dir;
    const std::string heard = transcript(std::string(starttest) + "Down\nDown\nDown\nDown\n", dir.path);
    const std::string opening = "say: \nread: " + storyline + "\n";
    ASSERT_NE(heard.find(opening), std::string::npos) << heard;
    // The first line as the box opens, then once for each Down: the paragraph is the box's only line,
    // and the arrows never reach the board.
    const std::string after = heard.substr(heard.find(opening) + opening.size());
    EXPECT_EQ(after, "read: " + storyline + "\nread: " + storyline + "\nread: " + storyline + "\nread: " + storyline +
                         "\n");
}

TEST(StoryBox, reads_paragraph_by_paragraph_passing_over_the_blank_lines) {
    TempFolder dir;
    const std::string start = tomissionone(dir);
    const std::string opened = transcript(start, dir.path);
    const auto stories = linesof(opened, "story");
    ASSERT_EQ(stories.size(), 1u) << opened;
    // The story's paragraphs, as the box holds them between its empty lines.
    std::vector<std::string> paragraphs;
    {
        std::string text = stories[0];
        for (size_t at; (at = text.find("\\r\\n")) != std::string::npos; text.erase(0, at + 4))
            if (at > 0) paragraphs.push_back(text.substr(0, at));
        if (!text.empty()) paragraphs.push_back(text);
    }
    ASSERT_GE(paragraphs.size(), 3u) << stories[0];
    const auto first = linesof(opened, "read");
    ASSERT_EQ(first, std::vector<std::string>{paragraphs[0]});

    struct Case {
        const char* keys;
        std::vector<size_t> read;  // the paragraphs read after the first, in order
    };
    const size_t last = paragraphs.size() - 1;
    const std::vector<Case> cases = {
        {"Down\nDown\n", {1, 2}},
        {"Up\n", {0}},  // at the first line it stays there
        {"End\nDown\n", {last, last}},
        {"End\nHome\nUp\n", {last, 0, 0}},
        {"Down\nShift+Down\nCtrl+End\n", {1, 2, last}},  // with modifiers too: the arrows stay in the box
    };
    for (const Case& c : cases) {
        TempFolder again;
        const std::string heard = transcript(tomissionone(again) + c.keys, again.path);
        std::vector<std::string> expected{paragraphs[0]};
        for (size_t k : c.read) expected.push_back(paragraphs[k]);
        EXPECT_EQ(linesof(heard, "read"), expected) << c.keys;
        EXPECT_EQ(linesof(heard, "say"), linesof(opened, "say")) << c.keys << ": the reading keys say nothing";
    }
}

TEST(LogBox, reads_its_entries_newest_first_and_waits_for_the_turns_report) {
    TempFolder dir;
    // The story closed, the turn ended: its report is heard, so the log box reads nothing by itself.
    const std::string ended = transcript(std::string(starttest) + "Escape\nShift+E\n", dir.path);
    EXPECT_EQ(linesof(ended, "read"), std::vector<std::string>{storyline});
    const std::string heard = transcript(std::string(starttest) + "Escape\nShift+E\nDown\nDown\nEnd\n", dir.path);
    const auto read = linesof(heard, "read");
    ASSERT_EQ(read.size(), 4u) << heard;
    // The first Down reads the newest entry: the last the turn's report said.
    const auto said = linesof(heard, "say");
    ASSERT_FALSE(said.empty());
    EXPECT_NE(said.back().find(read[1]), std::string::npos) << said.back();
    EXPECT_NE(read[2], read[1]);
    EXPECT_EQ(read[3], "-Mission 0 begins: Invade the mobster meeting at the pool hall.");
}

TEST(Help, f1_reads_the_keys_of_where_the_player_is_line_by_line_and_escape_closes_it) {
    TempFolder dir;
    const std::string heard = transcript("F1\nDown\nUp\nEscape\nDown\n", dir.path);
    const auto read = linesof(heard, "read");
    ASSERT_EQ(read.size(), 3u) << heard;
    EXPECT_EQ(read[0], "Main menu: Up and Down choose an entry, Enter takes it.");
    EXPECT_EQ(read[2], read[0]);
    EXPECT_NE(read[1], read[0]);
    // The help took the arrows; once closed, with its sound, Down is the menu's again.
    EXPECT_EQ(heard.substr(heard.rfind("read: ")),
              "read: " + read[2] + "\nsound: /sounds/Menu/previous.wav\nsound: /sounds/menu/arrows.wav\nsay: Start new "
                                   "game\n");
}

TEST(Help, never_more_than_a_dozen_lines_in_any_menu_mode_or_box) {
    struct Case {
        int menu;
        Focus box;
        const char* first;  // how its first line begins
    };
    const std::vector<Case> cases = {
        {1, Focus::window, "Main menu"},        {5, Focus::window, "Hideout"},
        {2, Focus::window, "Creation menu"},    {4, Focus::window, "Upgrade menu"},
        {3, Focus::window, "Hero mode"},        {0, Focus::window, "Cursor mode"},
        {0, Focus::storylabel, "Story box"},    {3, Focus::Summarylabel, "Log box"},
    };
    for (const Case& c : cases) {
        Harness h;
        Game& g = h.start();
        g.menu = c.menu;
        g.lookmode = c.menu == 0 ? 1 : 0;
        if (c.box != Focus::window) {
            g.showbox(c.box == Focus::storylabel ? g.storylabel : g.Summarylabel, true);
            g.setfocus(c.box);
        }
        const auto lines = g.helplines();
        EXPECT_LE(lines.size(), 12u) << c.first;
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].rfind(c.first, 0), 0u) << lines[0];
        // Every line can be reached, and the last stays the last.
        h.recorder.clear();
        press(h, {"F1"});
        for (size_t k = 0; k < lines.size(); k++) press(h, {"Down"});
        const auto read = h.lines("read");
        ASSERT_EQ(read.size(), lines.size() + 1) << c.first;
        EXPECT_EQ(read.back(), lines.back());
        EXPECT_EQ(read[read.size() - 2], lines.back());
    }
}

namespace {

// A window whose injected keys come back, as a real window's do, on a clock the test sets.
struct EchoingWindow : RecordingWindow {
    using RecordingWindow::RecordingWindow;
    long long now = 0;
    bool injectkey(int keycode, bool up) override {
        RecordingWindow::injectkey(keycode, up);
        return true;
    }
    long long milliseconds() const override { return now; }
};

}  // namespace

TEST(OwnKeys, the_title_readers_keystroke_comes_back_and_is_dropped_and_a_lone_modifiers_repeat_too) {
    HarnessOn<EchoingWindow> h;
    Recorder& recorder = h.recorder;
    EchoingWindow& window = h.window;
    Driver& driver = *h.driver;
    h.launch();
    driver.game().speechmode = 2;
    driver.game().sayit("Hello.");
    recorder.clear();
    // The keystroke's six events come back a few milliseconds later: none reaches the game.
    window.now = 3;
    for (bool up : {false, true})
        for (int code : {keycontrol, keyshift, keyT}) driver.key(KeyEvent{code, up ? 0 : ctrlmask, up, false, 4});
    EXPECT_TRUE(recorder.lines.empty()) << recorder.lines.front();
    // A Shift held alone repeats nothing; a held arrow does repeat.
    driver.key(KeyEvent{keyshift, shiftmask, false, true, 10});
    EXPECT_TRUE(recorder.lines.empty());
    // The player's own Control, later, silences the voice as always.
    driver.key(KeyEvent{keycontrol, ctrlmask, false, false, 2000});
    ASSERT_FALSE(recorder.lines.empty());
    EXPECT_EQ(recorder.lines.front(), "say: ");
    // A keystroke that never came back is forgotten after a second, and takes no later key.
    driver.game().sayit("Again.");
    recorder.clear();
    driver.key(KeyEvent{keycontrol, ctrlmask, false, false, 5000});
    ASSERT_FALSE(recorder.lines.empty());
    EXPECT_EQ(recorder.lines.front(), "say: ");
}

namespace {

// Records every change the controls tell of.
struct WatchingWindow : RecordingWindow {
    using RecordingWindow::RecordingWindow;
    std::vector<std::string> changes;
    void listchanged(Control control, const ListBox& list, ListChange change) override {
        changes.push_back("list " + std::to_string(static_cast<int>(control)) + " " +
                          std::to_string(static_cast<int>(change)) + " " + std::to_string(list.count()));
    }
    void textchanged(Control control, const std::string& text) override {
        changes.push_back("text " + std::to_string(static_cast<int>(control)) + " " + text);
    }
    // A line put on top is told as that line alone, so that the window need not take the whole log.
    void boxtextchanged(Control control, const BoxText& text, TextChange change) override {
        const bool top = change == TextChange::toptext;
        changes.push_back((top ? "top " : "text ") + std::to_string(static_cast<int>(control)) + " " +
                          (top ? text.lines().front() : text.str()));
    }
};

}  // namespace

TEST(Controls, tell_the_window_of_each_change_to_lists_texts_and_captions) {
    HarnessOn<WatchingWindow> h;
    WatchingWindow& window = h.window;
    Game& g = *h.game;
    // The buttons' first captions, as the window opens.
    ASSERT_EQ(window.changes, (std::vector<std::string>{"text 5 End turn", "text 6 Do", "text 7 Batman"}));
    window.changes.clear();
    g.List2.clear();
    g.List2.additem("Move");
    g.List2.select(0);
    g.List1.inserttop("A happened.");
    g.Summarylabel.text = "A happened.";
    g.Summarylabel.text.addtop("B followed.");
    g.storylabel.text.clear();
    g.storylabel.text += "Once.";
    g.Command3.caption = "Robin";
    EXPECT_EQ(window.changes, (std::vector<std::string>{"list 1 0 0", "list 1 1 1", "list 1 3 1", "list 0 2 1",
                                                        "text 3 A happened.", "top 3 B followed.", "text 4 ",
                                                        "text 4 Once.", "text 7 Robin"}));
    EXPECT_EQ(g.Summarylabel.text, "B followed.\r\nA happened.");
    EXPECT_EQ(g.List2.selecteditem(), "Move");
    // A copy of a control is nobody's: changing it tells nobody.
    window.changes.clear();
    ListBox copy = g.List2;
    copy.additem("Dive");
    TextBox box = g.storylabel;
    box.text = "Elsewhere.";
    EXPECT_TRUE(window.changes.empty());
}

TEST(Repaint, closing_the_story_box_draws_the_board_at_once) {
    Harness h;
    Game& g = h.start();
    press(h, {"Down", "Down", "Enter"});
    ASSERT_TRUE(g.storylabel.visible);
    h.window.draws.clear();
    press(h, {"Escape"});
    const std::string fill = "fill 0 101 " + std::to_string(h.window.width()) + " " + std::to_string(h.window.height());
    EXPECT_NE(std::find(h.window.draws.begin(), h.window.draws.end(), fill), h.window.draws.end());
    // In the Hideout the same repaint leaves the area below the mirror black and empty.
    g.menu = 5;
    press(h, {"L"});
    h.window.draws.clear();
    press(h, {"Escape"});
    ASSERT_FALSE(h.window.draws.empty());
    EXPECT_NE(std::find(h.window.draws.begin(), h.window.draws.end(), fill), h.window.draws.end());
    EXPECT_EQ(std::count_if(h.window.draws.begin(), h.window.draws.end(),
                            [](const std::string& d) { return d.rfind("line ", 0) == 0 || d.rfind("text ", 0) == 0; }),
              0);
}

TEST(ScriptKeys, the_function_keys_home_and_end_are_named) {
    const std::vector<std::pair<const char*, int>> cases = {{"F1", 112}, {"F2", 113}, {"F7", 118}, {"F8", 119},
                                                           {"F10", 121}, {"F12", 123}, {"Home", 36}, {"End", 35}};
    for (const auto& [name, code] : cases) {
        const ScriptLine line = parsescriptline(std::string("Shift+") + name);
        EXPECT_EQ(line.kind, ScriptLine::key) << name;
        EXPECT_EQ(line.keycode, code) << name;
        EXPECT_EQ(line.shift, 1) << name;
    }
    EXPECT_EQ(parsescriptline("F13").kind, ScriptLine::unknown);
    EXPECT_EQ(parsescriptline("F0").kind, ScriptLine::unknown);
}

// The board's keys are named on the board, in cursor mode and in hero mode alike; the menus' own
// keys everywhere else.
TEST(Help, the_board_keys_are_named_in_both_board_modes_and_the_menu_keys_in_the_menus) {
    const auto has = [](const std::vector<std::string>& lines, const std::string& start) {
        return std::any_of(lines.begin(), lines.end(),
                           [&start](const std::string& line) { return line.rfind(start, 0) == 0; });
    };
    const std::vector<std::pair<int, bool>> cases = {{0, true}, {3, true}, {1, false}, {5, false}, {2, false}, {4, false}};
    for (const auto& [menu, board] : cases) {
        Harness h;
        Game& g = h.start();
        g.menu = menu;
        g.lookmode = menu == 0 ? 1 : 0;
        const auto lines = g.helplines();
        for (const char* line : {"N selects the next hero.", "H tells how your heroes are.",
                                 "V tells of the enemy under the cursor", "Hold Shift and press E to end the turn."})
            EXPECT_EQ(has(lines, line), board) << menu << ": " << line;
        EXPECT_EQ(has(lines, "Home and End go to the first and the last entry."), !board) << menu;
    }
}

// Shift+Escape with the help open closes the help and goes to the Main menu as it does anywhere,
// with the test mission's roster given back; the arrows are the menu's again.
TEST(Help, shift_escape_with_the_help_open_on_the_board_closes_it_and_goes_to_the_main_menu) {
    Harness h;
    Game& g = h.start();
    g.Mob[1] = vigilante("Ann", 2, 3);
    g.mission = 1;
    press(h, {"Down", "Down", "Enter", "Escape"});
    ASSERT_EQ(g.menu, 0);
    press(h, {"F1"});
    ASSERT_TRUE(g.helpopen);
    h.recorder.clear();
    press(h, {"Shift+Escape"});
    EXPECT_FALSE(g.helpopen);
    EXPECT_EQ(g.menu, 1);
    EXPECT_EQ(g.Mob[1].name, "Ann");
    ASSERT_FALSE(h.lines("say").empty());
    EXPECT_EQ(h.lines("say").front(), "Main menu");
    h.recorder.clear();
    press(h, {"Down"});
    EXPECT_TRUE(h.lines("read").empty());
    EXPECT_EQ(h.lines("say"), std::vector<std::string>{"Start new game"});
}
