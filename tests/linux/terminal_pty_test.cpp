// The terminal front end driven through a pseudo-terminal: the program's keys, its printed mirror,
// and a terminal put back as it was however the program ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <string>
#include <vector>

#include "harness.h"
#include "platform/terminal/terminal_mode.h"
#include "pty_session.h"
#include "services.h"

namespace {


// The game with sound on SDL's dummy driver and no voice or screen reader to reach.
std::vector<std::string> game(const TempFolder& folder) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return {VANTREL_BINARY, "--dir", folder.path, "--seed", "5", "--no-voice", "--no-screen-reader"};
}

}  // namespace

TEST(TerminalPty, TheWelcomeIsPrintedOnALineOfItsOwnWithExtendedKeysAskedFor) {
    TempFolder folder;
    PtySession session(game(folder));
    ASSERT_TRUE(session.started());
    ASSERT_TRUE(session.waitfor(welcome + "\r\n")) << session.output;
    EXPECT_NE(session.output.find(terminalmode::entersequence), std::string::npos);
    EXPECT_NE(session.output.find("\x1b[>4;2m"), std::string::npos);  // modifyOtherKeys
    EXPECT_NE(session.output.find("\x1b[>1u"), std::string::npos);    // CSI-u
    const struct termios running = session.modes();
    EXPECT_FALSE(running.c_lflag & ICANON);
    EXPECT_FALSE(running.c_lflag & ECHO);
    session.send("\x03");
    const int status = session.wait();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 130);
    EXPECT_TRUE(cooked(session.modes()));
    EXPECT_NE(session.output.find(terminalmode::leavesequence), std::string::npos);
}

TEST(TerminalPty, TheTerminalIsRestoredOnEverySignalThatEndsTheProgram) {
    for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGSEGV, SIGABRT}) {
        TempFolder folder;
        PtySession session(game(folder));
        ASSERT_TRUE(session.waitfor(welcome)) << sig;
        ASSERT_FALSE(session.modes().c_lflag & ICANON) << sig;
        kill(session.pid, sig);
        const int status = session.wait();
        ASSERT_NE(status, -1) << "still running after signal " << sig;
        // Ended by the signal itself, or by the sanitizer's report of it; never left running.
        EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0)) << sig;
        EXPECT_TRUE(cooked(session.modes())) << "signal " << sig;
        EXPECT_NE(session.output.find(terminalmode::leavesequence), std::string::npos) << sig;
    }
}

TEST(TerminalPty, EscapeSequencesReachTheGameAsKeyCodes) {
    // The key test prints what the game receives for each key; one key at a time, as typed.
    struct Typed {
        std::string bytes;
        std::string shown;
    };
    const std::vector<Typed> typed = {
        {"e", "key 69 shift 0"},
        {"E", "key 69 shift 1"},
        {"]", "key 221 shift 0"},
        {"}", "key 221 shift 1"},
        {"\x1b[B", "key 40 shift 0"},
        {"\r", "key 13 shift 0"},
        {"\x1b[27;2;13~", "key 13 shift 1"},
        {"\x1b[13;2u", "key 13 shift 1"},
        {"\x1b[27;2;27~", "key 27 shift 1"},
        {"\x1b[32;2u", "key 32 shift 1"},
        {"\x1b", "key 27 shift 0"},
        {"\x1b[5~", "key 33 shift 0"},
        {"\t", "key 9 shift 0"},
        {"\x1bOQ", "key 13 shift 1 (from key 113 shift 0)"},
        {"\x1bOR", "key 32 shift 1 (from key 114 shift 0)"},
        {"\x1bOS", "key 27 shift 1 (from key 115 shift 0)"},
        {"\x1b[15~", "key 17 shift 2 (from key 116 shift 0)"},
        {"\x1bOm", "key 109 shift 0"},
    };
    PtySession session({VANTREL_BINARY, "--key-test"});
    ASSERT_TRUE(session.waitfor("Control+C ends.")) << session.output;
    for (const Typed& t : typed) {
        session.send(t.bytes);
        EXPECT_TRUE(session.waitfor(t.shown + "\r\n")) << t.shown << "\n" << session.output;
    }
    session.send("\x03");
    const int status = session.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 130) << status;
    EXPECT_TRUE(cooked(session.modes()));
}

TEST(TerminalPty, WithoutATerminalTheGameReadsKeysUntilTheInputEnds) {
    // Standard input from a pipe: no terminal modes to set, and the end of input ends the game.
    TempFolder folder;
    const std::string command = "printf 'x' | env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy '" +
                                std::string(VANTREL_BINARY) +
                                "' --no-voice --no-screen-reader --dir '" + folder.path + "' --seed 1 > '" +
                                folder.path + "/out.txt' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string out = folder.read("out.txt");
    EXPECT_NE(out.find(welcome + "\n"), std::string::npos) << out;
    EXPECT_EQ(out.find('\x1b'), std::string::npos) << "no escape sequences for a file";
}

TEST(TerminalPty, TheWelcomeIsSpokenThroughSpeechDispatcherAndPrinted) {
    SpeechDaemon daemon;
    ASSERT_TRUE(daemon.ready) << daemon.log();
    ScopedEnv address("SPEECHD_ADDRESS", daemon.address());
    TempFolder folder;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    PtySession session({VANTREL_BINARY, "--dir", folder.path, "--seed", "5", "--no-screen-reader"});
    ASSERT_TRUE(session.waitfor(welcome + "\r\n")) << session.output;
    EXPECT_TRUE(daemon.queued(welcome)) << daemon.log();
    // With the voice speaking, the title is left alone.
    EXPECT_EQ(session.output.find("\x1b]2;Welcome"), std::string::npos);
    session.send("\x03");
    EXPECT_NE(session.wait(), -1);
    EXPECT_TRUE(cooked(session.modes()));
}

TEST(TerminalPty, ADumbTerminalGetsNoEscapeSequencesButStillRawKeys) {
    ScopedEnv term("TERM", "dumb");
    TempFolder folder;
    PtySession session(game(folder));
    ASSERT_TRUE(session.waitfor(welcome + "\r\n")) << session.output;
    EXPECT_FALSE(session.modes().c_lflag & ICANON);
    session.send("\x03");
    EXPECT_NE(session.wait(), -1);
    EXPECT_TRUE(cooked(session.modes()));
    EXPECT_EQ(session.output.find('\x1b'), std::string::npos) << session.output;
}

TEST(TerminalPty, ATestMissionIsPlayedAndTheGameLeftWithTheKeyboardAlone) {
    TempFolder folder;
    PtySession session(game(folder));
    ASSERT_TRUE(session.waitfor(welcome + "\r\n")) << session.output;
    const auto step = [&session](const std::string& keys, const std::string& shown) {
        session.send(keys);
        EXPECT_TRUE(session.waitfor(shown)) << "after " << keys << " expected " << shown << "\n" << session.output;
    };
    step("\x1b[B", "Start new game\r\n");
    step("\x1b[B", "Test mission where you control 2 established heroes against many foes.\r\n");
    step("\r", "Take them down.  Press Escape to continue.\r\n");  // the story, printed whole
    // Escape in its CSI-u form: a lone Escape byte followed at once by Space would be Alt+Space.
    session.send("\x1b[27u");
    step(" ", "Batman selected at location B 5.\r\n");
    step("\r", "Move.  Moving is only allowed");
    step("\r", "Enter N S E W to choose your direction, or leave blank to cancel.\r\n");
    EXPECT_TRUE(session.waitfor("> "));
    step("n\r", "Batman moves to the North.\r\n");
    step("\x1bOS", "Main menu\r\n");  // F4 stands for Shift+Escape
    EXPECT_TRUE(session.waitfor("Exit the game\r\n"));
    step("\r", "Good bye.\r\n");
    const int status = session.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(cooked(session.modes()));
    EXPECT_NE(session.output.find(terminalmode::leavesequence), std::string::npos);
}

TEST(TerminalPty, ASuspensionGivesTheTerminalBackAndResumesInRawKeys) {
    TempFolder folder;
    PtySession session(game(folder));
    ASSERT_TRUE(session.waitfor(welcome));
    kill(session.pid, SIGTSTP);
    // The terminal is given back first; then the program stops, or goes on at once in raw keys when
    // the system drops the stop (a process group without a shell to resume it, as here).
    ASSERT_TRUE(session.waitfor(terminalmode::leavesequence)) << session.output;
    auto stopped = [&] {
        std::ifstream stat("/proc/" + std::to_string(session.pid) + "/stat");
        std::string pid, name, state;
        stat >> pid >> name >> state;
        return state == "T";
    };
    if (stopped()) {
        EXPECT_TRUE(cooked(session.modes())) << "stopped with raw keys";
    }
    kill(session.pid, SIGCONT);
    // Raw keys again: a key typed now is answered. One typed while the modes were changing may be
    // flushed with them, so the key is typed until one is.
    bool answered = false;
    for (int k = 0; k < 20 && !answered; k++) {
        session.send("\x1b[B");
        answered = session.waitfor("Start new game\r\n", 500);
    }
    EXPECT_TRUE(answered) << session.output;
    EXPECT_FALSE(session.modes().c_lflag & ICANON);
    session.send("\x03");
    const int status = session.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 130) << status;
    EXPECT_TRUE(cooked(session.modes()));
}

namespace {

size_t occurrences(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
    return n;
}

}  // namespace

TEST(TerminalPty, TheStorysFirstLineIsSpokenAndEachTurnPrintsOnlyTheLogLinesItAdded) {
    SpeechDaemon daemon;
    ASSERT_TRUE(daemon.ready) << daemon.log();
    ScopedEnv address("SPEECHD_ADDRESS", daemon.address());
    TempFolder folder;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    PtySession session({VANTREL_BINARY, "--dir", folder.path, "--seed", "5", "--no-screen-reader"});
    ASSERT_TRUE(session.waitfor(welcome + "\r\n")) << session.output;
    const auto step = [&session](const std::string& keys, const std::string& shown) {
        session.send(keys);
        EXPECT_TRUE(session.waitfor(shown)) << "after " << keys << " expected " << shown << "\n" << session.output;
    };
    step("\x1b[B", "Start new game\r\n");
    step("\x1b[B", "Test mission where you control 2 established heroes against many foes.\r\n");
    step("\r", "Take them down.  Press Escape to continue.\r\n");
    // The story box reads its first line aloud, as the window's does; the line is not printed twice.
    const std::string storyline =
        "Batman and Ironman storm into a pool hall, where several key figures in the mob have gathered.  Take them "
        "down.  Press Escape to continue.";
    EXPECT_TRUE(daemon.queued(storyline)) << daemon.log();
    session.send("\x1b[27u");  // Escape closes the story
    step("E", "-End of turn number 1.");
    const std::string begins = "-Mission 0 begins: Invade the mobster meeting at the pool hall.";
    ASSERT_TRUE(session.waitfor(begins + "\r\n")) << session.output;
    // The log's lines oldest first: the mission's opening, then the turn, up to its end, which may
    // reach the terminal in a later piece than the opening.
    EXPECT_TRUE(session.waitfor("-End of turn number 1.")) << session.output;
    session.send("\x1b[27u");  // closes the log
    step("E", "-End of turn number 2.");
    ASSERT_TRUE(session.waitfor("\r\n-End of turn number 2.\r\n")) << session.output;
    ASSERT_TRUE(session.waitfor("B, 3.\r\n")) << session.output;
    // The second turn printed its own lines, not the first turn's nor the opening again.
    EXPECT_EQ(occurrences(session.output, begins), 1u) << session.output;
    EXPECT_EQ(occurrences(session.output, "-End of turn number 1."), 2u) << "once said, once in the log";
    // Up, Down, Home and End still read the whole log.
    step("\x1b[F", begins + "\r\n");  // End: the oldest entry
    EXPECT_EQ(occurrences(session.output, begins), 2u);
    EXPECT_EQ(occurrences(session.output, storyline), 1u) << "the story's first line, read as it opened, printed once";
    session.send("\x03");
    EXPECT_NE(session.wait(), -1);
}
