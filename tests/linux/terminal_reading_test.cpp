// The terminal's own side of what the game reads and confirms: the speech channel chosen with Tab
// printed for a braille display, the help naming the terminal's own keys, and --transcript FILE.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "harness.h"
#include "pty_session.h"

namespace {


// Starts the game binary in a pseudo-terminal, sends it raw key bytes and checks the text it
// prints. Each test gives game() a fresh folder for --dir, and waits for the welcome line before
// the first key, so that no key is sent ahead of the menu. Byte 3, Ctrl+C, then ends the session,
// and wait() follows it.
std::vector<std::string> game(const TempFolder& folder, std::vector<std::string> more = {}) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<std::string> args{VANTREL_BINARY, "--terminal", "--dir", folder.path, "--seed", "5", "--no-voice",
                                  "--no-screen-reader"};
    // Extra options go after the fixed ones, so a test can add --transcript and its path without
    // repeating the rest.
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

}  // namespace

TEST(TerminalReading, TabPrintsTheSpeechChannelChosen) {
    // Declared before the session, so it is destroyed after it.
    TempFolder folder;
    PtySession session(game(folder));
    ASSERT_TRUE(session.waitfor(welcome + "\r\n")) << session.output;
    // The choice goes round: the fourth Tab is expected to print the same line as the first.
    const std::vector<std::string> printed = {"Speech channel 2, the title.\r\n",
                                              "Speech channel 3, the title with its keystroke.\r\n",
                                              "Jaws does not seem to be responding, Sapi on.\r\n",
                                              "Speech channel 2, the title.\r\n"};
    for (const std::string& line : printed) {
        session.send("\t");
        EXPECT_TRUE(session.waitfor(line)) << line << session.output;
    }
    session.send("\x03");
    session.wait();
}

TEST(TerminalReading, F1NamesTheTerminalsOwnKeys) {
    TempFolder folder;
    PtySession session(game(folder));
    ASSERT_TRUE(session.waitfor(welcome + "\r\n")) << session.output;
    // F1, then End: the help's last lines, read one after another.
    session.send("\x1bOP");
    ASSERT_TRUE(session.waitfor("Main menu: Up and Down choose an entry, Enter takes it.\r\n")) << session.output;
    // Each send is one Down key, ESC [ B.
    for (int i = 0; i < 4; i++) session.send("\x1b[B");
    EXPECT_TRUE(session.waitfor("F5 silences the speech.  F4 goes to the Main menu.  F2 stands for Shift and Enter, F3 "
                                "for Shift and Space.\r\n"))
        << session.output;
    // Searches the output only once the F5 line has come, when the help has been read that far.
    EXPECT_EQ(session.output.find("Control silences the speech."), std::string::npos);
    session.send("\x03");
    session.wait();
}

TEST(TerminalReading, TheTranscriptFileGetsEveryEventInTheTerminalToo) {
    TempFolder folder;
    const std::string file = folder.path + "/transcript.txt";
    PtySession session(game(folder, {"--transcript", file}));
    ASSERT_TRUE(session.waitfor(welcome + "\r\n")) << session.output;
    session.send("\x1b[B");
    // Waiting here keeps the menu entry ahead of the help line in the transcript.
    ASSERT_TRUE(session.waitfor("Start new game\r\n")) << session.output;
    session.send("\x1bOP");
    ASSERT_TRUE(session.waitfor("Main menu: Up and Down choose an entry, Enter takes it.\r\n")) << session.output;
    session.send("\x03");
    // The file is read only after this wait.
    session.wait();
    // Compares the whole file, so an extra, missing or reordered event fails. Help lines are
    // marked "read:", not "say:", and lines end in a bare newline, unlike the terminal's.
    EXPECT_EQ(folder.read("transcript.txt"), "say: " + welcome +
                                                 "\nsound: /sounds/menu/arrows.wav\nsay: Start new game\n"
                                                 "read: Main menu: Up and Down choose an entry, Enter takes it.\n");
}
