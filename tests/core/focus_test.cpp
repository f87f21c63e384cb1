// One key, one action: the story box, the log box and the options list after the main handler,
// and keys that arrive while an action runs.
#include "contract/keycodes.h"
#include "menus_helpers.h"

namespace {

const std::string previous = "sound: /sounds/Menu/previous.wav\n";
std::string say(const std::string& text) { return "say: " + text + "\n"; }

void openbox(Game& g, TextBox& box) {
    g.showbox(box, true);
    g.setfocus(&box == &g.storylabel ? Focus::storylabel : Focus::Summarylabel);
}

// A window that delivers keys while the game lets events run, as a real window would mid-action.
class KeysDuringEvents : public RecordingWindow {
public:
    using RecordingWindow::RecordingWindow;
    Game* game = nullptr;
    std::vector<std::pair<int, int>> pending;
    std::vector<size_t> answeredatonce;  // lines recorded by each key's own call of keypress

    void doevents() override {
        RecordingWindow::doevents();
        if (!game || pending.empty()) return;
        const auto [code, shift] = pending.front();
        pending.erase(pending.begin());
        const size_t before = lines().size();
        game->keypress(code, shift);
        answeredatonce.push_back(lines().size() - before);
    }
    Recorder* record = nullptr;
    const std::vector<std::string>& lines() const { return record->lines; }
};

// Started in a program folder without sounds.
struct ReentryGame : HarnessOn<KeysDuringEvents> {
    Game& game;
    ReentryGame() : HarnessOn(GameSetup{.sounds = false}), game(*HarnessOn::game) {
        window.record = &recorder;
        start();
        window.game = &game;
    }
};

}  // namespace

TEST(OneKeyOneAction, escape_closing_the_story_in_the_hideout_leaves_the_menu_alone) {
    Harness h;
    Game& g = h.start();
    press(h, {"Down", "Enter", "Down", "Down"});
    openbox(g, g.storylabel);
    h.recorder.clear();
    press(h, {"Escape"});
    EXPECT_EQ(recorded(h), previous + say("Back at the hideout."));
    EXPECT_EQ(g.menupos, 2);
    EXPECT_FALSE(g.storylabel.visible);
    EXPECT_EQ(g.focus, Focus::window);
    EXPECT_EQ(h.window.focused, Focus::window);
    // The box is gone: Escape belongs to the menu again.
    h.recorder.clear();
    press(h, {"Escape"});
    EXPECT_EQ(recorded(h), say("Before recruiting your second vigilante, you must complete more missions."));
}

TEST(OneKeyOneAction, enter_closing_the_log_in_hero_mode_carries_out_no_option) {
    Harness h;
    Game& g = h.start();
    g.mobcount = 2;
    g.Mob[2].aliance = 2;  // an enemy still standing: the mission goes on
    g.Mob[2].health = 5;
    g.Mob[1].name = "Ann";
    g.Mob[1].aliance = 1;
    g.Mob[1].health = 8;
    g.Mob[1].a = 2;
    g.Mob[1].b = 1;
    g.menu = 3;
    g.menupos = 1;
    g.lookmode = 0;
    openbox(g, g.Summarylabel);
    h.recorder.clear();
    press(h, {"Enter"});
    EXPECT_EQ(recorded(h), previous + say("Ann selected at location B 1."));
    EXPECT_EQ(g.menu, 3);
    EXPECT_EQ(g.menupos, 0);
    EXPECT_FALSE(g.Summarylabel.visible);
    EXPECT_EQ(g.focus, Focus::window);
}

TEST(OneKeyOneAction, the_log_closed_outside_a_mission_keeps_the_menu) {
    TempFolder dir;
    EXPECT_EQ(transcript("Down\nEnter\nL\nEscape\nDown\n", dir.path),
              "sound: /sounds/menu/arrows.wav\n" + say("Start new game") + "sound: /sounds/menu/enter.wav\n" +
                  say("Welcome to your hideout.") + say("") + "read: Text1\n" + previous +
                  "sound: /sounds/menu/arrows.wav\n" +
                  say("Press Enter to recruit your first vigilante."));
}

TEST(OneKeyOneAction, n_with_the_options_list_focused_selects_one_hero) {
    Harness h;
    Game& g = h.start();
    g.mobcount = 3;
    const char* names[] = {"", "Ann", "Bob", "Cid"};
    for (int s = 1; s <= 3; s++) {
        g.Mob[s].name = names[s];
        g.Mob[s].aliance = 1;
        g.Mob[s].health = 8;
        g.Mob[s].a = s;
        g.Mob[s].b = 1;
    }
    g.menu = 3;
    g.setfocus(Focus::List2);
    press(h, {"N"});
    EXPECT_EQ(g.selected, 2);
    EXPECT_EQ(h.lines("say"), std::vector<std::string>{"Bob selected at location B 1."});
    EXPECT_EQ(g.Command3.caption, "Bob");  // the list's own next-hero would have gone on to Cid
}

TEST(OneKeyOneAction, control_silences_in_both_handlers_and_other_keys_reach_the_box_untouched) {
    Harness h;
    Game& g = h.start();
    openbox(g, g.storylabel);
    h.recorder.clear();
    press(h, {"Control", "Enter"});
    EXPECT_EQ(recorded(h), say("") + say(""));  // Enter is the story box's alone, and it ignores it
    EXPECT_TRUE(g.storylabel.visible);
    EXPECT_EQ(g.menupos, 0);
}

TEST(OneKeyOneAction, shift_escape_closes_an_open_box_and_opens_the_main_menu) {
    Harness h;
    Game& g = h.start();
    press(h, {"Down", "Enter"});
    g.Mob[1].health = 5;
    g.lookmode = 0;
    openbox(g, g.Summarylabel);
    h.recorder.clear();
    press(h, {"Shift+Escape"});
    EXPECT_EQ(recorded(h), say("Main menu") + say("Exit the game") + previous);  // the box closes last
    EXPECT_FALSE(g.Summarylabel.visible);
    EXPECT_EQ(g.focus, Focus::window);
    EXPECT_EQ(g.menu, 1);
    EXPECT_EQ(g.menupos, 5);
}

TEST(OneKeyOneAction, the_log_opened_with_l_takes_the_focus) {
    Harness h;
    Game& g = h.start();
    press(h, {"L"});
    EXPECT_TRUE(g.Summarylabel.visible);
    EXPECT_EQ(g.focus, Focus::Summarylabel);
    EXPECT_EQ(h.window.focused, Focus::Summarylabel);
    EXPECT_EQ(h.lines("say"), std::vector<std::string>{""});
}

TEST(NoReentry, a_key_arriving_during_an_action_waits_until_it_has_finished) {
    ReentryGame r;
    r.window.pending = {{40, 0}};  // Down, arriving while "Start new game" is being spoken
    r.game.keypress(keydown, 0);
    ASSERT_EQ(r.window.answeredatonce.size(), 1u);
    EXPECT_EQ(r.window.answeredatonce[0], 0u);
    EXPECT_EQ(r.recorder.lines,
              (std::vector<std::string>{"sound: /sounds/menu/arrows.wav", "say: Start new game",
                                        "sound: /sounds/menu/arrows.wav",
                                        "say: Test mission where you control 2 established heroes against many foes."}));
    EXPECT_EQ(r.game.menupos, 2);
}

TEST(NoReentry, keys_waiting_when_the_program_ends_are_dropped) {
    ReentryGame r;
    r.game.keypress(keyescape, 0);  // Escape: "Exit the game"
    r.window.pending = {{38, 0}, {13, 0}};
    r.game.keypress(keyenter, 0);
    EXPECT_TRUE(r.game.ended);
    EXPECT_EQ(r.recorder.lines.back().rfind("exit", 0), 0u);
    EXPECT_EQ(r.recorder.lines[r.recorder.lines.size() - 2], "say: Good bye.");
    EXPECT_EQ(r.window.clock, 1000);  // the pause's timer still ran
}
