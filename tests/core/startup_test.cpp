// Start-up, the window's events, the buttons and the pause.
#include "contract/keycodes.h"
#include "harness.h"

TEST(Startup, welcomes_the_player_in_the_main_menu_with_an_empty_roster) {
    Harness h;
    h.game->random.seed(1);
    // Form_Load is called directly because the welcome is checked here: after start() the
    // transcript and the spoken texts no longer hold it.
    h.game->Form_Load();
    Game& g = *h.game;
    EXPECT_EQ(h.lines("say"), std::vector<std::string>{welcome});
    EXPECT_EQ(h.voice.spoken.back(), welcome);
    EXPECT_EQ(h.window.caption, "Vantrel");
    EXPECT_EQ(g.menu, 1);
    EXPECT_EQ(g.menupos, 0);
    EXPECT_EQ(g.selected, 1);
    EXPECT_EQ(g.mobcount, 0);
    EXPECT_EQ(g.speechmode, 0);
    EXPECT_EQ(g.sapirate, 2);
    EXPECT_EQ(g.soundcount, 49);
    EXPECT_EQ(g.Mob[1].aliance, 0);
    EXPECT_EQ(g.Command3.caption, "Batman");
}

TEST(Startup, without_a_sound_device_the_program_says_so_and_ends) {
    Harness h;
    h.sound.works = false;
    h.game->Form_Load();
    // The message box is the first line printed, and no welcome follows it.
    EXPECT_EQ(h.recorder.lines.front().rfind("msgbox: Unable to start DirectSound.", 0), 0u);
    EXPECT_TRUE(h.game->ended);
    EXPECT_TRUE(h.lines("say").empty());
}

TEST(Startup, activation_spreads_both_text_boxes_over_the_window) {
    Harness h;
    Game& g = h.start();
    g.Form_Activate();
    // 1280 by 800 is the size of the harness window, whose top left corner both boxes are meant to
    // fill from.
    EXPECT_EQ(g.storylabel.width, 1280);
    EXPECT_EQ(g.Summarylabel.height, 800);
    EXPECT_EQ(g.storylabel.left, 0);
}

TEST(Hold, returns_once_the_timer_has_ticked_and_leaves_it_disabled) {
    Harness h;
    Game& g = h.start();
    g.hold(1);
    // The argument is in seconds and the window's clock in milliseconds, so hold(1) moves it by
    // 1000.
    EXPECT_EQ(h.window.clock, 1000);
    EXPECT_FALSE(g.holder.enabled);
    g.hold(0);
    // 0.0004 seconds is 0.4 milliseconds, which rounds to 0. Like hold(0), it returns without
    // waiting for a tick, and the clock stays at 1000.
    g.hold(0.0004);  // less than half a millisecond
    EXPECT_EQ(h.window.clock, 1000);
}

TEST(NextHeroButton, searches_forward_wraps_and_skips_the_fallen) {
    Harness h;
    Game& g = h.start();
    g.mobcount = 5;
    // The empty first name keeps the index equal to the slot, as the heroes start at slot 1.
    const char* names[] = {"", "Ann", "Bob", "Foe", "Cat", "Dan"};
    for (int s = 1; s <= 5; s++) {
        g.Mob[s].name = names[s];
        g.Mob[s].aliance = s == 3 ? 2 : 1;
        g.Mob[s].health = s == 4 ? 0 : 5;
    }
    // From slot 2 the search passes slot 3, a foe, and slot 4, who has no health, and stops at 5.
    // The next click runs past mobcount and starts over at 1.
    g.selected = 2;
    g.Command3_Click();
    EXPECT_EQ(g.selected, 5);
    EXPECT_EQ(g.Command3.caption, "Dan");
    g.Command3_Click();
    EXPECT_EQ(g.selected, 1);
    g.Mob[2].health = 0;
    g.Mob[5].health = 0;
    g.Command3_Click();
    EXPECT_EQ(g.selected, 1);  // the only hero left stays selected
    EXPECT_EQ(g.Command3.caption, "Ann");
    EXPECT_TRUE(h.lines("say").empty());
}

// A platform of a window alone: the voice, the screen reader's link and the sound device are the
// core's own, and the game starts as it does when the player's voice cannot be reached.
TEST(Startup, a_platform_of_a_window_alone_starts_and_speaks_through_the_title) {
    // This harness has a platform in full, but with a voice and a screen reader that do not work
    // and no sounds. Its transcript is the yardstick for the bare platform below.
    Harness without(GameSetup{.sounds = false});
    without.voice.works = false;
    without.screenreader.works = false;
    without.open();

    TempFolder folder;
    Recorder recorder;
    RecordingWindow window(recorder);
    Driver driver(Platform{.window = &window, .transcript = &recorder}, folder.path, folder.path);
    Game& g = driver.game();
    g.random.seed(1);
    g.Form_Load();
    EXPECT_FALSE(g.ended);
    EXPECT_EQ(g.sapiok, 0);
    EXPECT_EQ(g.jawsstate, 0);
    EXPECT_EQ(recorder.lines, without.recorder.lines);
    // With neither voice nor reader, the welcome ends up in the window's title.
    EXPECT_EQ(window.caption, welcome);
    g.keypress(keydown, 0);
    // Both games get the same key, so the transcripts must still agree after a step in the menu.
    without.game->keypress(keydown, 0);
    EXPECT_EQ(recorder.lines, without.recorder.lines);
    EXPECT_EQ(recorder.lines.back(), "title: Start new game");
}
