// The scripted mode's in-memory platform on its own: the lines it writes, and that the tests'
// recording kinds of it write the very same lines for the same keys.
#include <fstream>

#include "contract/keycodes.h"
#include "harness.h"

namespace {

// A game on the in-memory platform alone, as the scripted mode makes it, its lines kept here.
struct ScriptedGame {
    TempFolder folder;
    std::vector<std::string> lines;
    LineTranscript transcript;
    MemoryWindow window{transcript};
    MemoryVoice voice;
    MemoryScreenReader screenreader;
    MemorySound sound;
    std::unique_ptr<Driver> driver;

    ScriptedGame() {
        folder.write("sounds/menu/arrows.wav", wavefile());
        transcript.echo = [this](const std::string& line) { lines.push_back(line); };
        driver = std::make_unique<Driver>(Platform{&window, &voice, &screenreader, &sound, &transcript},
                                          folder.path, folder.path);
        driver->game().random.seed(1);
        driver->start();
    }
};

TEST(MemoryPlatform, writes_the_same_lines_as_the_tests_recording_platform_for_the_same_keys) {
    ScriptedGame scripted;
    Harness recorded;
    recorded.launch();
    // Into a new game, through the hideout's menu and its help, back out, and ending the program.
    const std::vector<KeyEvent> keys = {
        {keydown}, {keyenter}, {keydown}, {keydown}, {keyenter}, {keyescape}, {keyF1},
        {keyup},   {keyenter}, {keyT, ctrlmask | shiftmask},    {keyescape}, {keyescape},
    };
    for (const KeyEvent& key : keys) {
        scripted.driver->key(key);
        recorded.driver->key(key);
    }
    ASSERT_GT(scripted.lines.size(), 5u);
    EXPECT_EQ(scripted.lines, recorded.recorder.lines);
    // What nothing sees is drawn only where a test records it.
    EXPECT_FALSE(scripted.window.seen());
    EXPECT_FALSE(recorded.window.draws.empty());
}

TEST(MemoryPlatform, the_window_writes_its_own_events_in_the_scripted_modes_form) {
    std::vector<std::string> lines;
    LineTranscript transcript;
    transcript.echo = [&lines](const std::string& line) { lines.push_back(line); };
    MemoryWindow window(transcript);
    EXPECT_EQ(window.title(), "Vantrel");
    window.settitle("Vantrel");
    EXPECT_FALSE(window.injectkey(keycontrol, false));
    EXPECT_FALSE(window.injectkey(keycontrol, true));
    window.msgbox("Saved.", "Vantrel");
    EXPECT_EQ(window.inputbox("Your name?", "Vantrel"), "");  // no answer: cancelled
    TextBox story;
    story.text = "Night falls.";
    window.boxshown(Focus::storylabel, story);
    window.endprogram();
    window.endprogram();
    EXPECT_EQ(lines, (std::vector<std::string>{"title: Vantrel", "keystroke: 17 down", "keystroke: 17 up",
                                               "msgbox: Saved. | Vantrel", "dialog: Your name? | Vantrel",
                                               "story: Night falls.", "exit"}));
    EXPECT_TRUE(window.ended);
}

TEST(MemoryPlatform, the_sound_device_refuses_what_a_device_would_and_plays_nothing) {
    TempFolder folder;
    folder.write("good.wav", wavefile());
    folder.write("text.wav", std::string(64, 'x'));
    struct Case {
        std::string file, error;
    };
    const std::vector<Case> cases = {
        {"good.wav", ""}, {"text.wav", "not a wave file"}, {"missing.wav", "cannot read " + folder.path + "/missing.wav"}};
    for (const Case& c : cases) {
        MemorySound sound;
        std::string error;
        EXPECT_EQ(sound.load(4, folder.path + "/" + c.file, error), c.error.empty()) << c.file;
        EXPECT_EQ(error, c.error) << c.file;
        EXPECT_EQ(sound.loaded(4), c.error.empty()) << c.file;
        error.clear();
        EXPECT_EQ(sound.setvolume(4, -300, error), c.error.empty()) << c.file;
        EXPECT_EQ(sound.setpan(4, 100, error), c.error.empty()) << c.file;
        EXPECT_EQ(error, c.error.empty() ? "" : "the slot holds no sound") << c.file;
    }
}

}  // namespace
