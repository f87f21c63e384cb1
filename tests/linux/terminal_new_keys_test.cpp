// The keys added for players by ear, in the real terminal through a pseudo-terminal: H, T, Home and
// End answer in print, F7 and F8 keep the sound level beside progress.ini, and Up answers the
// direction dialog.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "harness.h"
#include "pty_session.h"
#include "services.h"

TEST(TerminalNewKeys, HTHomeEndF7AndF8AnswerInTheRealTerminal) {
    TempFolder folder;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    PtySession session({VANTREL_BINARY, "--dir", folder.path, "--seed", "5", "--no-voice", "--no-screen-reader"});
    ASSERT_TRUE(session.waitfor("Main menu.\r\n")) << session.output;
    const auto step = [&session](const std::string& keys, const std::string& shown) {
        session.send(keys);
        EXPECT_TRUE(session.waitfor(shown)) << "after " << keys << " expected " << shown << "\n" << session.output;
    };
    step("\x1b[F", "Exit the game\r\n");   // End
    step("\x1b[H", "Start new game\r\n");  // Home
    step("\x1b[B", "Test mission where you control 2 established heroes against many foes.\r\n");
    step("\r", "Take them down.  Press Escape to continue.\r\n");
    session.send("\x1b[27u");  // Escape closes the story
    step("h", "Batman, health 25 of 25, fighting skill 7 of 7 at B 5.  Ironman, health 40 of 40, fighting skill 5 "
              "of 5 at B 5.  \r\n");
    step("t", "Test mission: Invade the mobster meeting at the pool hall, turn 1, 7 enemies and 2 heroes still "
              "standing on a board of 5 by 5 tiles.\r\n");
    // F7 twice and F8 once (xterm's sequences), each saying the level, then a key that prints.
    step("\x1b[18~\x1b[18~\x1b[19~z", "Batman at B, 5.  Ironman at B, 5.  \r\n");
    EXPECT_NE(session.output.find("Sound level 8 of 10.\r\n"), std::string::npos)
        << session.output;
    EXPECT_EQ(folder.read("sound.ini"), " 9 \r\n");
    EXPECT_FALSE(folder.exists("progress.ini"));
    session.send("\x03");
    EXPECT_NE(session.wait(), -1);
}

// The real terminal's dialog: Up answers it, and Batman moves north at once.
TEST(TerminalNewKeys, up_answers_the_direction_dialog_in_the_real_terminal) {
    TempFolder folder;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    PtySession session({VANTREL_BINARY, "--dir", folder.path, "--seed", "5", "--no-voice", "--no-screen-reader"});
    ASSERT_TRUE(session.waitfor("Main menu.\r\n")) << session.output;
    const auto step = [&session](const std::string& keys, const std::string& shown) {
        session.send(keys);
        EXPECT_TRUE(session.waitfor(shown)) << "after " << keys << " expected " << shown << "\n" << session.output;
    };
    step("\x1b[B\x1b[B\r", "Press Escape to continue.\r\n");
    session.send("\x1b[27u");  // Escape closes the story
    step(" ", "Batman selected at location B 5.\r\n");
    step("\x1b[B", "You can move only 1 tile per turn.\r\n");
    step("\r", "leave blank to cancel.");
    step("\x1b[A", "Batman moves to the North.");
    session.send("\x03");
    EXPECT_NE(session.wait(), -1);
}
