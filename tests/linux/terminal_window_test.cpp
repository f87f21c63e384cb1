// The terminal window on pipes: what it prints, how its prompt and message box read keys, the pause
// timer in real time, and keys left waiting while an action runs.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/terminal/terminal_window.h"

namespace {

// What the window delivers, recorded; what is read aloud goes back to the window's transcript, as
// the game hands it on.
struct Events : WindowEvents {
    std::vector<int> keys;
    std::vector<std::string> spoken;
    std::string saidlast;  // the game's last sentence, still to be heard
    TerminalWindow* window = nullptr;
    int ticks = 0, repaints = 0, activations = 0;
    void keypress(int keycode, int) override { keys.push_back(keycode); }
    void readaloud(const std::string& text) override {
        spoken.push_back(text);
        if (window) window->readaloud(text);
    }
    bool justsaid(const std::string& text) const override { return !saidlast.empty() && text == saidlast; }
    void buttonclick(int) override {}
    void timertick() override { ticks++; }
    void repaint() override { repaints++; }
    void activate() override { activations++; }
};

// A window whose keys come from one pipe and whose output goes to another.
struct Piped {
    int keys[2] = {-1, -1}, screen[2] = {-1, -1};
    TerminalInput input{-1};
    TerminalWindow window{input, -1, false};
    Events events;
    std::vector<std::string>& spoken = events.spoken;

    Piped() : input(openpipes()), window(input, screen[1], false) {
        window.connect(&events);
        events.window = &window;
    }
    ~Piped() {
        for (int fd : {keys[0], keys[1], screen[0], screen[1]})
            if (fd >= 0) close(fd);
    }
    int openpipes() {
        if (pipe(keys) != 0 || pipe(screen) != 0) return -1;
        return keys[0];
    }
    void type(const std::string& bytes) const { EXPECT_EQ(write(keys[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
    std::string shown() const {
        std::string out;
        char buffer[4096];
        struct pollfd p {screen[0], POLLIN, 0};
        while (poll(&p, 1, 0) > 0) {
            const ssize_t n = read(screen[0], buffer, sizeof buffer);
            if (n <= 0) break;
            out.append(buffer, static_cast<size_t>(n));
        }
        return out;
    }
};

}  // namespace

TEST(TerminalWindow, EachSpokenSentenceIsPrintedOnALineOfItsOwn) {
    Piped p;
    p.window.said("Main menu");
    p.window.said("");  // silencing prints nothing
    p.window.said("Start new game");
    EXPECT_EQ(p.shown(), "Main menu\nStart new game\n");
}

TEST(TerminalWindow, NoTextCanSendTheTerminalACommand) {
    EXPECT_EQ(printable("Bob\x1b]2;owned\x07!", true), "Bob ]2;owned !");
    EXPECT_EQ(printable("a\r\nb\rc", true), "a\nb\nc");
    EXPECT_EQ(printable("a\r\nb", false), "a b");
    EXPECT_EQ(printable("\xc2\x9b" "2J caf\xc3\xa9 \xff", true), "??2J caf\xc3\xa9 ?");
}

TEST(TerminalWindow, KeysWaitInTheTerminalWhileAnActionRuns) {
    Piped p;
    p.type("ab");
    p.window.doevents();
    p.window.doevents();
    EXPECT_TRUE(p.events.keys.empty());
    auto first = p.input.next(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->keycode, 'A');
}

TEST(TerminalWindow, ThePauseTimerTicksInRealTime) {
    Piped p;
    const auto start = std::chrono::steady_clock::now();
    p.window.settimer(true, 60);
    while (p.events.ticks == 0) p.window.doevents();
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(60));
    EXPECT_LT(waited, std::chrono::milliseconds(1000));
    p.window.doevents();
    EXPECT_EQ(p.events.ticks, 1);  // once, then the timer is off until set again
}

TEST(TerminalWindow, ANewSizeReachesTheGameAtTheNextPass) {
    Piped p;
    TerminalWindow::resized = 1;
    p.window.doevents();
    EXPECT_EQ(p.events.activations, 1);
    EXPECT_EQ(p.events.repaints, 1);
}

TEST(TerminalWindow, ThePromptEchoesAndReadsALine) {
    struct Case {
        std::string typed, answer, echoed;
        std::vector<std::string> read;  // after the prompt: each character typed or deleted
    };
    const std::vector<Case> cases = {
        {"Bob\r", "Bob", "Bob", {"B", "o", "b"}},
        {"n\n", "n", "n", {"n"}},
        {"Bx\x7fo\xc3\xa9\x7f" "b\r", "Bob", "Bx\b \bo\xc3\xa9\b \bb", {"B", "x", "x", "o", "\xc3\xa9", "\xc3\xa9", "b"}},
        {"Bob\x1b[27u", "", "Bob", {"B", "o", "b"}},  // Escape cancels
        {"\r", "", "", {}},
    };
    const std::string prompt = "Enter your vigilantes name, or leave blank to cancel.";
    for (const Case& c : cases) {
        Piped p;
        p.type(c.typed);
        EXPECT_EQ(p.window.inputbox(prompt, "Name"), c.answer) << c.typed;
        EXPECT_EQ(p.shown(), prompt + "\n> " + c.echoed + "\n") << c.typed;
        std::vector<std::string> read{prompt};
        read.insert(read.end(), c.read.begin(), c.read.end());
        EXPECT_EQ(p.spoken, read) << c.typed;
    }
}

TEST(TerminalWindow, AMessageBoxIsPrintedAndClosedByAnyKey) {
    Piped p;
    p.type("x y");
    p.window.msgbox("Canceled", "Vantrel");
    EXPECT_EQ(p.shown(), "Canceled Vantrel\nPress any key.\n");
    EXPECT_EQ(p.spoken, std::vector<std::string>{"Canceled Vantrel"});
    auto next = p.input.next(0);  // only the one key was taken
    ASSERT_TRUE(next);
    EXPECT_EQ(next->keycode, keyspace);
}

TEST(TerminalWindow, AShownBoxIsPrintedWholeAndItsReadLinesOnLinesOfTheirOwn) {
    Piped p;
    TextBox story;
    story.text = "Night falls.\r\n\r\nThree punks wait.\r\nPress Escape to continue.";
    p.window.boxshown(Focus::storylabel, story);
    EXPECT_EQ(p.shown(), "Night falls.\n\nThree punks wait.\nPress Escape to continue.\n");
    EXPECT_TRUE(p.spoken.empty());  // shown, not spoken: the game speaks around it
    p.window.said("");
    p.window.readaloud("Night falls.");  // the first line, read as the box opens, was just printed
    EXPECT_EQ(p.shown(), "");
    p.window.readaloud("Three punks wait.");
    p.window.readaloud("Night falls.");
    EXPECT_EQ(p.shown(), "Three punks wait.\nNight falls.\n");
}

TEST(TerminalWindow, TheLogPrintsOnlyTheLinesItGainedOldestFirst) {
    Piped p;
    TextBox log;
    log.text = "Two.\r\nOne.\r\n-Mission 0 begins: Win.";
    p.window.boxshown(Focus::Summarylabel, log);
    EXPECT_EQ(p.shown(), "-Mission 0 begins: Win.\nOne.\nTwo.\n");
    p.window.boxshown(Focus::Summarylabel, log);  // nothing new
    EXPECT_EQ(p.shown(), "");
    log.text = "Four.\r\nThree.\r\n" + log.text.str();
    p.window.boxshown(Focus::Summarylabel, log);
    EXPECT_EQ(p.shown(), "Three.\nFour.\n");
    // A new mission's log is printed from its start, however long the last one was.
    log.text = "B.\r\nA.\r\n-Mission 1 begins: Go.";
    p.window.boxshown(Focus::Summarylabel, log);
    EXPECT_EQ(p.shown(), "-Mission 1 begins: Go.\nA.\nB.\n");
}

TEST(TerminalWindow, APromptJustSpokenIsNotRepeated) {
    Piped p;
    const std::string prompt = "Enter N S E W to choose your direction, or leave blank to cancel.";
    p.type("n\r");
    p.window.said(prompt);
    p.events.saidlast = prompt;
    EXPECT_EQ(p.window.inputbox(prompt, "Direction"), "n");
    EXPECT_EQ(p.shown(), prompt + "\n> n\n");
    EXPECT_EQ(p.spoken, std::vector<std::string>{"n"});
    // Silenced in between, it is read again.
    p.type("\r");
    p.window.said(prompt);
    p.window.said("");
    p.events.saidlast.clear();
    p.window.inputbox(prompt, "Direction");
    EXPECT_EQ(p.spoken, (std::vector<std::string>{"n", prompt}));
}
