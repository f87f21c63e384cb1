// The voice on a private speech-dispatcher daemon: what arrives, and what happens when it is gone.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/backends_linux.h"
#include "services.h"
#include "voice_sender.h"

namespace {

const std::vector<std::string> nofailures;

}  // namespace

TEST(SpeechdVoice, WelcomeIsQueuedWithPriorityMessageAtRateTwo) {
    SpeechDaemon daemon;
    ASSERT_TRUE(daemon.ready) << daemon.log();
    ScopedEnv address("SPEECHD_ADDRESS", daemon.address());
    VoiceGame voice;
    EXPECT_EQ(voice.game->sapiok, 1);
    EXPECT_TRUE(daemon.queued(welcome));
    EXPECT_TRUE(daemon.received("SET SELF RATE 20"));  // rate 2, two steps above the normal speed
    // Start-up opens the voice twice; the second open keeps the one connection.
    const std::string log = daemon.log();
    size_t clients = 0;
    for (size_t at = log.find("SET SELF CLIENT_NAME"); at != std::string::npos;
         at = log.find("SET SELF CLIENT_NAME", at + 1))
        clients++;
    EXPECT_EQ(clients, 1u);
    EXPECT_TRUE(voice.logged().empty());
}

TEST(SpeechdVoice, EachTextCancelsOnlyOurOwnSpeechFirst) {
    OpenedVoice v;
    ASSERT_TRUE(v.opened);
    EXPECT_EQ(v.voice->speak("First text."), nofailures);
    ASSERT_TRUE(v.daemon.queued("First text."));
    EXPECT_EQ(v.voice->speak("Second text."), nofailures);
    ASSERT_TRUE(v.daemon.queued("Second text."));
    EXPECT_EQ(v.voice->speak(""), nofailures);  // silence: a cancel and nothing said
    ASSERT_TRUE(waituntil([&] {
        const std::string log = v.daemon.log();
        return log.find("DATA:|CANCEL SELF", log.find("DATA:|Second text.")) != std::string::npos;
    }));
    const std::string log = v.daemon.log();
    const size_t first = log.find("DATA:|First text.");
    const size_t second = log.find("DATA:|Second text.");
    const size_t cancelbetween = log.find("DATA:|CANCEL SELF", first);
    EXPECT_GT(log.find("DATA:|CANCEL SELF"), first);  // a new connection has nothing of ours to cancel
    EXPECT_LT(cancelbetween, second);
    EXPECT_EQ(log.find("CANCEL ALL"), std::string::npos);
    EXPECT_EQ(log.find("STOP ALL"), std::string::npos);
}

// What holds for the whole connection goes once, not with every text: the priority is set when the
// connection is made, and each text is queued with it. A dot that opens the text or one of its
// lines is the text's own, never the end of the data.
TEST(SpeechdVoice, ThePriorityIsSetOnceAConnectionAndEachTextKeepsIt) {
    OpenedVoice v;
    ASSERT_TRUE(v.opened);
    const std::vector<std::string> texts{"First text.", ".5 points.", "Third text.\r\n.\r\nAfter a dot line."};
    for (const std::string& text : texts) {
        EXPECT_EQ(v.voice->speak(text), nofailures);
        ASSERT_TRUE(v.daemon.queued(text)) << text << "\n" << v.daemon.log();
    }
    const std::string log = v.daemon.log();
    size_t priorities = 0;
    for (size_t at = log.find("DATA:|SET SELF PRIORITY"); at != std::string::npos;
         at = log.find("DATA:|SET SELF PRIORITY", at + 1))
        priorities++;
    EXPECT_EQ(priorities, 1u);
}

TEST(SpeechdVoice, ADaemonThatIsSlowToAnswerHearsOnlyTheNewestTextAndHoldsNoKey) {
    OpenedVoice v;
    ASSERT_TRUE(v.opened);
    ASSERT_TRUE(pausedaemon(v.daemon));
    // The first text waits for an answer; the two after it come while it waits, well within
    // the exchange's time limit, and the newer one takes the older one's place.
    double slowest = 0;
    for (const char* text : {"Slow first.", "Slow second.", "Slow third."}) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(v.voice->speak(text), nofailures);
        slowest = std::max(slowest, secondssince(start));
        if (text == std::string("Slow first.")) {
            ASSERT_TRUE(waituntil([&] { return unreadbydaemon(v.daemon) > 0; }));
        }
    }
    v.daemon.daemon->signal(SIGCONT);
    EXPECT_LT(slowest, keyheld);
    ASSERT_TRUE(v.daemon.queued("Slow third."));
    const std::string log = v.daemon.log();
    EXPECT_NE(log.find("DATA:|Slow first."), std::string::npos);
    EXPECT_EQ(log.find("Slow second."), std::string::npos);
    EXPECT_EQ(v.voice->speak("And on."), nofailures);
    EXPECT_TRUE(v.daemon.queued("And on."));
}

TEST(SpeechdVoice, ANameThatIsNotUtf8IsStillSpoken) {
    OpenedVoice v;
    ASSERT_TRUE(v.opened);
    EXPECT_EQ(v.voice->speak("Ren\xE9 is ready."), nofailures);
    EXPECT_TRUE(v.daemon.queued("Ren\xEF\xBF\xBD is ready."));
}

TEST(SpeechdVoice, RatesOneToTenAreTenStepsAboveTheNormalSpeed) {
    OpenedVoice v;
    ASSERT_TRUE(v.opened);
    const struct {
        int rate;
        const char* sent;
    } cases[] = {{1, "10"}, {2, "20"}, {5, "50"}, {9, "90"}, {10, "100"}, {0, "0"}, {12, "100"}, {10, "100"}};
    for (const auto& c : cases) {
        // Looked for after the rate before it: 12 and the second 10 send what 10 sent earlier.
        const size_t from = v.daemon.log().size();
        std::string error;
        EXPECT_TRUE(v.voice->setrate(c.rate, error)) << c.rate << ": " << error;
        EXPECT_TRUE(waituntil([&] {
            return v.daemon.log().find(std::string("DATA:|SET SELF RATE ") + c.sent + "\r\n", from) != std::string::npos;
        })) << c.rate;
    }
}

// The rate keys of the game reach the daemon as ten of its steps for each of the game's.
TEST(SpeechdVoice, PageUpAndPageDownMoveTheDaemonsRateTenStepsAtATime) {
    SpeechDaemon daemon;
    ASSERT_TRUE(daemon.ready) << daemon.log();
    ScopedEnv address("SPEECHD_ADDRESS", daemon.address());
    VoiceGame voice;
    ASSERT_EQ(voice.game->sapiok, 1);
    constexpr int pageup = 33, pagedown = 34;
    const struct {
        int key;
        const char* sent;
    } steps[] = {{pageup, "30"}, {pageup, "40"}, {pagedown, "30"}, {pagedown, "20"}, {pagedown, "10"},
                 {pagedown, "10"}};
    for (const auto& step : steps) {
        const size_t from = daemon.log().size();
        voice.game->keypress(step.key, 0);
        EXPECT_TRUE(waituntil([&] {
            return daemon.log().find(std::string("DATA:|SET SELF RATE ") + step.sent + "\r\n", from) !=
                   std::string::npos;
        })) << step.sent;
    }
    EXPECT_EQ(voice.folder.read("progress.ini"), " 0 \r\n 1 \r\n 0 \r\n");
}

TEST(SpeechdVoice, NoDaemonMeansNoVoiceAndTheTitleShowsTheText) {
    TempFolder empty;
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
    const auto others = voicesenders();
    VoiceGame voice;
    ASSERT_EQ(voice.game->sapiok, 1);
    ASSERT_TRUE(daemon->queued(welcome));
    const VoiceSender sender(others);
    ASSERT_TRUE(sender.found());
    daemon->stop();

    // A failure found on a text's way shows with the next text: each is let through first.
    double slowest = 0;
    for (const char* text : {"Nobody hears this.", "Nor this.", ""}) {
        const auto start = std::chrono::steady_clock::now();
        voice.game->sayit(text);
        slowest = std::max(slowest, secondssince(start));
        ASSERT_TRUE(sender.settled()) << text;
    }
    // A second after the last, this text asks for a new connection and waits for it; the three
    // before it have each left their line by now.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    voice.game->sayit("Still nobody.");
    EXPECT_LT(slowest, keyheld);
    const std::vector<std::string> lines = voice.logged();
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& line : lines) EXPECT_EQ(line.rfind("error in sayit: ", 0), 0u) << line;
    EXPECT_EQ(voice.game->history[1], "Still nobody.");
}

TEST(SpeechdVoice, ADaemonThatHangsNeverHoldsTheGameUp) {
    SpeechDaemon daemon;
    ASSERT_TRUE(daemon.ready);
    ScopedEnv address("SPEECHD_ADDRESS", daemon.address());
    const auto others = voicesenders();
    VoiceGame voice;
    ASSERT_EQ(voice.game->sapiok, 1);
    ASSERT_TRUE(daemon.queued(welcome));
    const VoiceSender sender(others);
    ASSERT_TRUE(sender.found());
    ASSERT_TRUE(sender.settled());
    ASSERT_TRUE(pausedaemon(daemon));

    double slowest = 0;
    for (const char* text : {"Into the void.", "Waiting behind it."}) {
        const auto start = std::chrono::steady_clock::now();
        voice.game->sayit(text);
        slowest = std::max(slowest, secondssince(start));
        if (text == std::string("Into the void.")) {  // the first is on its way
            ASSERT_TRUE(waituntil([&] { return unreadbydaemon(daemon) > 0; }));
        }
    }
    EXPECT_LT(slowest, keyheld);
    // The exchange gives up after a second: the text it carried and the one waiting are lost.
    ASSERT_TRUE(sender.settled());
    const auto start = std::chrono::steady_clock::now();
    voice.game->sayit("Again.");
    EXPECT_LT(secondssince(start), keyheld);
    const std::vector<std::string> lines = voice.logged();
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) EXPECT_EQ(line.rfind("error in sayit: ", 0), 0u) << line;
    daemon.daemon->signal(SIGCONT);
}
