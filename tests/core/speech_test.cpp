// Saying a sentence: the history, the mirror's lines and the four channels.
#include "harness.h"

TEST(History, keeps_the_newest_999_texts_and_never_slot_0) {
    Harness h;
    Game& g = h.start();
    // The newest text goes to slot 1 and pushes the others up, so after 1000 texts slot k holds
    // text 1001 - k. Text 1 and the welcome have dropped off the end.
    for (int i = 1; i <= 1000; i++) g.sayit("text " + std::to_string(i));
    EXPECT_EQ(g.history[1], "text 1000");
    EXPECT_EQ(g.history[999], "text 2");
    EXPECT_EQ(g.history[0], "");
}

TEST(History, records_neither_empty_texts_nor_texts_said_while_reviewing) {
    Harness h;
    Game& g = h.start();
    g.sayit("first");
    g.sayit("");
    EXPECT_EQ(g.history[1], "first");
    // The welcome spoken at start-up sits right behind "first", so the empty text took no slot.
    EXPECT_EQ(g.history[2], welcome);
    // A position other than 0 means the player is reading back. A text said then is still spoken,
    // but recording it would shift the very list being read.
    g.historypos = 1;
    g.sayit("old text again");
    EXPECT_EQ(g.history[1], "first");
    EXPECT_EQ(h.voice.spoken.back(), "old text again");
}

// The mirror draws round(c) characters a line, c = width / 28 * 1.6.
struct MirrorCase {
    // The window's width in pixels, which alone decides c.
    int width;
    size_t length;
    std::vector<std::string> parts;  // the text drawn on lines 0, 1, ...
};

class Mirror : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(Mirror, splits_the_text_into_lines_of_c_characters) {
    const MirrorCase& c = GetParam();
    HarnessOn<RecordingWindow> h(GameSetup{.transcript = false, .sounds = false, .width = c.width, .height = 600});
    RecordingWindow& window = h.window;
    Game& g = *h.game;
    std::string text;
    // The letters run on from line to line, so a character lost or doubled at a break shows up in
    // the expected parts.
    for (size_t i = 0; i < c.length; i++) text += static_cast<char>('a' + i % 26);
    // Whatever was drawn before the text is dropped, so that the lines counted below belong to
    // this one call.
    window.draws.clear();
    g.sayit(text);
    std::vector<std::string> drawn;
    for (const std::string& call : window.draws)
        if (call.rfind("text ", 0) == 0) drawn.push_back(call);
    ASSERT_EQ(drawn.size(), c.parts.size());
    for (size_t line = 0; line < drawn.size(); line++) {
        const std::string expected = "text 5 " + std::to_string(40 * line + 15) + " " + c.parts[line];
        EXPECT_EQ(drawn[line], expected) << "line " << line;
    }
    // printrow is the index of the last line drawn, not their number: three parts leave it at 2.
    // The next text uses it to know how much to paint over.
    EXPECT_EQ(g.printrow, static_cast<int>(c.parts.size()) - 1);
}

// Width 700 gives c = 40 exactly; width 350 gives c = 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, Mirror,
    ::testing::Values(
        MirrorCase{700, 0, {""}},                                            // an empty text draws one empty line
        MirrorCase{700, 10, {"abcdefghij"}},                                 // shorter than c: line 0 only
        MirrorCase{700, 45, {"abcdefghijklmnopqrstuvwxyzabcdefghijklmn", "opqrs"}},  // between c and 2c
        MirrorCase{350, 40, {"abcdefghijklmnopqrst", "uvwxyzabcdefghijklmn", ""}},   // 2c exactly: an empty line 2
        MirrorCase{350, 20, {"abcdefghijklmnopqrst", ""}}));                         // c exactly: an empty line 1

// Lines are counted in characters, whatever their bytes: bytes that continue a character before
// any has begun belong to no line, and a character cut short ends where the next one begins.
TEST(Mirror, counts_characters_of_many_bytes_and_stray_bytes_as_a_table_of_character_starts_does) {
    // Works out the expected lines the plain way, from a table of the byte where each character
    // starts, so that the mirror's own counting is checked against a separate calculation.
    auto expectedparts = [](const std::string& text, int width) {
        std::vector<size_t> starts;
        for (size_t i = 0; i < text.size(); i++)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
        // The end of the text closes the table, so starts[to] is valid even when a line runs to
        // the last character. It also makes the number of characters one less than the table's
        // size.
        starts.push_back(text.size());
        const double length = static_cast<double>(starts.size() - 1), c = width / 28.0 * 1.6, count = roundhalfeven(c);
        std::vector<std::string> parts;
        // The bound is inclusive, which gives floor(length / c) + 1 lines: 40 characters at c = 20
        // give three, the last one empty.
        for (int line = 0; line <= length / c; line++) {
            const double first = roundhalfeven(line * c + 1) - 1;
            std::string part;
            if (first >= 0 && first < length && count > 0) {
                const size_t from = static_cast<size_t>(first), to = static_cast<size_t>(std::min(length, first + count));
                part = text.substr(starts[from], starts[to] - starts[from]);
            }
            parts.push_back(part);
        }
        return parts;
    };
    std::string mixed;
    // Characters of two, three and one bytes take turns: 60 characters in 120 bytes, so a count of
    // bytes would break the lines in the wrong places.
    for (int i = 0; i < 60; i++) mixed += i % 3 == 0 ? "\xC3\xA9" : i % 3 == 1 ? "\xE2\x82\xAC" : "a";
    const std::vector<std::string> texts = {mixed, "\x80\x80" + mixed, mixed + "\xE2\x82", "\x80\xBF", "\xF0\x9F\x98\x80x\xC3",
                                            std::string(41, 'b') + "\x80\x80\x80" + std::string(41, 'c')};
    for (const int width : {350, 700, 1000}) {
        for (const std::string& text : texts) {
            HarnessOn<RecordingWindow> h(GameSetup{.transcript = false, .sounds = false, .width = width, .height = 600});
            h.window.draws.clear();
            h.game->sayit(text);
            std::vector<std::string> drawn;
            for (const std::string& call : h.window.draws)
                if (call.rfind("text ", 0) == 0) drawn.push_back(call);
            const std::vector<std::string> parts = expectedparts(text, width);
            ASSERT_EQ(drawn.size(), parts.size()) << width;
            for (size_t line = 0; line < drawn.size(); line++)
                EXPECT_EQ(drawn[line], "text 5 " + std::to_string(40 * line + 15) + " " + parts[line]) << width << " line " << line;
        }
    }
}

TEST(Mirror, paints_over_the_previous_lines_and_blanks_each_line_past_the_second) {
    Harness h;
    Game& g = h.start();
    std::string longtext(200, 'x');  // width 1280: c = 73.14..., lines 0 to 2
    h.window.draws.clear();
    g.sayit(longtext);
    // The height painted comes from the lines of the previous text, so the welcome's area is
    // cleared here and not that of the long text about to be drawn.
    EXPECT_EQ(h.window.draws[2], "fill 0 0 1280 100");
    EXPECT_NE(std::find(h.window.draws.begin(), h.window.draws.end(), "fill 0 95 1280 135"), h.window.draws.end());
    EXPECT_EQ(g.printrow, 2);
    h.window.draws.clear();
    g.sayit("short");
    // The long text left printrow at 2, which gives 100 + (2 - 1) * 40 = 140. The fill must
    // therefore come before printrow is set for the new text.
    EXPECT_EQ(h.window.draws[2], "fill 0 0 1280 140");  // 100 + (printrow - 1) * 40
}

TEST(Channels, the_voice_speaks_and_without_it_the_title_shows_the_text) {
    Harness h;
    Game& g = h.start();
    g.sayit("Hello");
    EXPECT_EQ(h.voice.spoken.back(), "Hello");
    EXPECT_TRUE(h.lines("title").empty());
    // speechmode is still 0, the voice's channel; with no voice to use, that channel falls back on
    // the title.
    g.sapiok = 0;
    g.sayit("No voice");
    EXPECT_EQ(h.lines("title"), std::vector<std::string>{"No voice"});
}

TEST(Channels, the_title_changes_twice_when_the_same_text_is_said_again) {
    for (int channel : {1, 2}) {
        Harness h;
        Game& g = h.start();
        g.speechmode = channel;
        g.sayit("Again");
        g.sayit("Again");
        // Setting a title to what it already is would change nothing, so the second call first
        // adds a blank and then sets the text itself.
        EXPECT_EQ(h.lines("title"), (std::vector<std::string>{"Again", "Again ", "Again"})) << channel;
        EXPECT_TRUE(h.voice.spoken.empty());
    }
}

TEST(Channels, an_empty_title_is_first_set_to_one_blank) {
    Harness h;
    Game& g = h.start();
    g.speechmode = 1;
    // The same rule at its smallest: the empty text equals the empty title, so a blank goes in
    // first.
    h.window.caption = "";
    g.sayit("");
    EXPECT_EQ(h.lines("title"), (std::vector<std::string>{" ", ""}));
}

TEST(Channels, channel_2_sends_control_shift_t_after_the_title) {
    Harness h;
    Game& g = h.start();
    g.speechmode = 2;
    g.sayit("Read me");
    // The whole transcript is compared, which fixes the order too: the title is in place before
    // the first key goes down, and the keys are released in the order they were pressed.
    EXPECT_EQ(h.recorder.lines,
              (std::vector<std::string>{"say: Read me", "title: Read me", "keystroke: 17 down", "keystroke: 16 down",
                                        "keystroke: 84 down", "keystroke: 17 up", "keystroke: 16 up",
                                        "keystroke: 84 up"}));
    // The marker must be cleared once the keys are sent.
    EXPECT_EQ(g.sendingkeys, 0);
}

TEST(Channels, channel_3_hands_the_text_to_the_screen_reader) {
    Harness h;
    Game& g = h.start();
    g.speechmode = 3;
    g.sayit("Screen reader");
    g.sayit("");
    // An empty text is handed on as well, though the history leaves it out.
    EXPECT_EQ(h.screenreader.said, (std::vector<std::string>{"Screen reader", ""}));
    EXPECT_TRUE(h.voice.spoken.empty());
}

TEST(Channels, failures_are_logged_and_the_other_steps_still_run) {
    Harness h;
    h.screenreader.works = false;
    Game& g = h.start();
    EXPECT_EQ(g.jawsstate, 0);
    g.speechmode = 3;
    g.sayit("Lost");
    // The text is recorded although its channel failed.
    EXPECT_EQ(g.history[1], "Lost");
    g.speechmode = 0;
    h.voice.failspeaking = true;
    g.sayit("Refused");
    const auto lines = h.logged();
    ASSERT_EQ(lines.size(), 2u);
    // Just the start is checked for the screen reader's failure; the voice's message is compared
    // in full.
    EXPECT_EQ(lines[0].rfind("error in sayit: ", 0), 0u);
    EXPECT_EQ(lines[1], "error in sayit: the voice refused the text");
}

TEST(Channels, setupsapi_and_loadjaws_report_what_answered) {
    Harness h;
    // Set before start(), because start-up is when the voice and the screen reader are tried.
    h.voice.works = false;
    h.screenreader.works = false;
    Game& g = h.start();
    EXPECT_EQ(g.sapiok, 0);
    EXPECT_EQ(g.jawsstate, 0);
    Harness ok;
    Game& g2 = ok.start();
    EXPECT_EQ(g2.sapiok, 1);
    EXPECT_EQ(g2.jawsstate, 1);
    EXPECT_EQ(ok.voice.rate, 2);
}

// The voice has a text before it is printed or mirrored: the listener hears it without waiting for
// the printed line and the onlookers' picture, which follow, and a failure is logged after the line.
TEST(SayitOrder, the_voice_has_the_text_before_the_printed_line_and_the_mirror) {
    // Notes how much was already printed and drawn at the moment speak is called, then records the
    // text as usual. Both pointers are borrowed and must be set before the first text, as speak
    // follows them unchecked.
    struct WatchingVoice : RecordingVoice {
        const Recorder* recorder = nullptr;
        const RecordingWindow* window = nullptr;
        size_t lines = 0, draws = 0;  // what had been printed and drawn when the text came
        std::vector<std::string> speak(const std::string& text) override {
            lines = recorder->lines.size();
            draws = window->draws.size();
            return RecordingVoice::speak(text);
        }
    };
    Recorder recorder;
    RecordingWindow window(recorder, 700, 600);
    WatchingVoice voice;
    voice.recorder = &recorder;
    voice.window = &window;
    RecordingScreenReader reader;
    RecordingSound sound;
    TempFolder folder;
    // The driver is declared after everything its platform points to, so it is destroyed first.
    Driver driver(Platform{&window, &voice, &reader, &sound, &recorder}, folder.path, folder.path);
    Game& g = driver.game();
    // Form_Load is not run here, so the channel and the voice's state are set by hand.
    g.speechmode = 0;
    g.sapiok = 1;
    recorder.clear();
    window.draws.clear();
    g.sayit("Move.");
    EXPECT_EQ(voice.spoken.back(), "Move.");
    EXPECT_EQ(voice.lines, 0u);
    EXPECT_EQ(voice.draws, 0u);
    EXPECT_EQ(recorder.lines, std::vector<std::string>{"say: Move."});
    EXPECT_NE(std::find(window.draws.begin(), window.draws.end(), "text 5 15 Move."), window.draws.end());

    voice.failspeaking = true;
    recorder.clear();
    g.sayit("Refused.");
    // Stops the test before front() is called on an empty list.
    ASSERT_GE(recorder.lines.size(), 1u);
    EXPECT_EQ(recorder.lines.front(), "say: Refused.");
}
