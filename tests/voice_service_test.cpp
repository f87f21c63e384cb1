// The voice on a private speech-dispatcher daemon: what arrives, and what happens when it is gone.
#include <chrono>
#include <memory>
#include <string>

#include "platform/outside.h"
#include "services.h"

namespace {

// Runs the speech-dispatcher voice against a daemon of the test's own and reads in its log what
// arrived. SPEECHD_ADDRESS has to be set before the voice or the game is made, so that they reach
// this daemon. Some tests drive the bare voice, others a whole game, where sapiok, the window
// title, the history and the debug log show the outcome. The last three take the daemon away
// (absent, stopped, paused) and limit how long the game may be held up.
const std::string welcome = "Welcome to Vantrel, version 0.1 testing 3, by Mardle.  Main menu.";

}  // namespace

TEST(SpeechdVoice, WelcomeIsQueuedWithPriorityMessageAtRateTwo) {
    SpeechDaemon daemon;
    ASSERT_TRUE(daemon.ready) << daemon.log();
    ScopedEnv address("SPEECHD_ADDRESS", daemon.address());
    VoiceGame voice;
    EXPECT_EQ(voice.game->sapiok, 1);
    EXPECT_TRUE(daemon.queued(welcome));
    // Rates 1 to 10 are spread evenly over -100 to 100, so rate 2 is -100 + 200 / 9, rounded to
    // -78.
    EXPECT_TRUE(daemon.received("SET SELF RATE -78"));
    // Start-up opens the voice twice; the second open keeps the one connection.
    const std::string log = daemon.log();
    size_t clients = 0;
    // A connection gives its client name once, so counting the names counts the connections.
    for (size_t at = log.find("SET SELF CLIENT_NAME"); at != std::string::npos;
         at = log.find("SET SELF CLIENT_NAME", at + 1))
        clients++;
    EXPECT_EQ(clients, 1u);
    EXPECT_TRUE(voice.logged().empty());
}

TEST(SpeechdVoice, EachTextCancelsOnlyOurOwnSpeechFirst) {
    SpeechDaemon daemon;
    ASSERT_TRUE(daemon.ready);
    ScopedEnv address("SPEECHD_ADDRESS", daemon.address());
    auto voice = makespeechvoice(Autospawn::no);
    ASSERT_TRUE(voice->open());
    std::string error;
    ASSERT_TRUE(voice->speak("First text.", error)) << error;
    ASSERT_TRUE(voice->speak("Second text.", error)) << error;
    ASSERT_TRUE(voice->speak("", error)) << error;  // silence: a cancel and nothing said
    ASSERT_TRUE(daemon.queued("Second text."));
    ASSERT_TRUE(daemon.received("CANCEL SELF"));
    const std::string log = daemon.log();
    // Expected order: cancel, first text, cancel, second text, cancel. A missing cancel gives
    // npos, the largest size_t, so the "less than" checks fail on it as well.
    const size_t first = log.find("DATA:|First text.");
    const size_t second = log.find("DATA:|Second text.");
    const size_t cancelbetween = log.find("DATA:|CANCEL SELF", first);
    EXPECT_LT(log.find("DATA:|CANCEL SELF"), first);
    EXPECT_LT(cancelbetween, second);
    EXPECT_NE(log.find("DATA:|CANCEL SELF", second), std::string::npos);
    // Cancelling for all clients would also silence other programs that speak through the same
    // daemon, such as a screen reader.
    EXPECT_EQ(log.find("CANCEL ALL"), std::string::npos);
    EXPECT_EQ(log.find("STOP ALL"), std::string::npos);
}

TEST(SpeechdVoice, ANameThatIsNotUtf8IsStillSpoken) {
    SpeechDaemon daemon;
    ASSERT_TRUE(daemon.ready);
    ScopedEnv address("SPEECHD_ADDRESS", daemon.address());
    auto voice = makespeechvoice(Autospawn::no);
    ASSERT_TRUE(voice->open());
    std::string error;
    EXPECT_TRUE(voice->speak("Ren\xE9 is ready.", error)) << error;
    // A lone E9 byte is not valid UTF-8; it arrives as the replacement character U+FFFD, which is
    // EF BF BD in UTF-8.
    EXPECT_TRUE(daemon.queued("Ren\xEF\xBF\xBD is ready."));
}

TEST(SpeechdVoice, RatesOneToTenSpanTheDaemonsScale) {
    SpeechDaemon daemon;
    ASSERT_TRUE(daemon.ready);
    ScopedEnv address("SPEECHD_ADDRESS", daemon.address());
    auto voice = makespeechvoice(Autospawn::no);
    ASSERT_TRUE(voice->open());
    const struct {
        int rate;
        const char* sent;
    } cases[] = {{1, "-100"}, {3, "-56"}, {5, "-11"}, {6, "11"}, {10, "100"}, {0, "-100"}, {12, "100"}};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_TRUE(voice->setrate(c.rate, error)) << c.rate << ": " << error;
        EXPECT_TRUE(daemon.received(std::string("SET SELF RATE ") + c.sent)) << c.rate;
    }
}

TEST(SpeechdVoice, NoDaemonMeansNoVoiceAndTheTitleShowsTheText) {
    TempFolder empty;
    // The address names a socket in a fresh folder where nothing listens.
    ScopedEnv address("SPEECHD_ADDRESS", "unix_socket:" + empty.path + "/sock");
    const auto start = std::chrono::steady_clock::now();
    VoiceGame voice;
    EXPECT_LT(secondssince(start), 2.0);
    EXPECT_EQ(voice.game->sapiok, 0);
    EXPECT_EQ(voice.window.title(), welcome);
    EXPECT_TRUE(voice.logged().empty());  // a missing voice is not an error
}

TEST(SpeechdVoice, ADaemonThatEndsLeavesOneLogLineForEachText) {
    std::optional<SpeechDaemon> daemon;
    daemon.emplace();
    ASSERT_TRUE(daemon->ready);
    ScopedEnv address("SPEECHD_ADDRESS", daemon->address());
    VoiceGame voice;
    ASSERT_EQ(voice.game->sapiok, 1);
    // The welcome has to arrive before the daemon stops; otherwise its own failure could add to
    // the three log lines counted below.
    ASSERT_TRUE(daemon->queued(welcome));
    daemon->stop();

    const auto start = std::chrono::steady_clock::now();
    voice.game->sayit("Nobody hears this.");
    voice.game->sayit("Nor this.");
    // Silence is a request to the daemon too, so it fails and is logged like the other two.
    voice.game->sayit("");
    EXPECT_LT(secondssince(start), 2.0);
    const std::vector<std::string> lines = voice.logged();
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& line : lines) EXPECT_EQ(line.rfind("error in sayit: ", 0), 0u) << line;
    // A text that could not be spoken still enters the history, and the empty one after it does
    // not push it down.
    EXPECT_EQ(voice.game->history[1], "Nor this.");
}

TEST(SpeechdVoice, ADaemonThatHangsHoldsTheGameUpOnceAndBriefly) {
    SpeechDaemon daemon;
    ASSERT_TRUE(daemon.ready);
    ScopedEnv address("SPEECHD_ADDRESS", daemon.address());
    VoiceGame voice;
    ASSERT_EQ(voice.game->sapiok, 1);
    daemon.pause();

    auto start = std::chrono::steady_clock::now();
    voice.game->sayit("Into the void.");
    EXPECT_LT(secondssince(start), 3.0);
    start = std::chrono::steady_clock::now();
    voice.game->sayit("Again.");
    // The first text may wait for an answer that never comes, but the second must fail almost at
    // once instead of waiting that long again. Both are still logged.
    EXPECT_LT(secondssince(start), 0.5);
    const std::vector<std::string> lines = voice.logged();
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) EXPECT_EQ(line.rfind("error in sayit: ", 0), 0u) << line;
}
