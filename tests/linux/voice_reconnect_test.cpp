// The voice finds speech-dispatcher again by itself when the daemon comes back, without a key waiting on it.
#include <chrono>
#include <memory>
#include <string>

#include "app/backends_linux.h"
#include "fault_services.h"
#include "voice_sender.h"

TEST(VoiceReconnect, ADaemonThatComesBackHearsTheNextTextsAtTheGamesRate) {
    SpeechDaemon daemon;
    ASSERT_TRUE(daemon.ready);
    ScopedEnv address("SPEECHD_ADDRESS", daemon.address());
    VoiceGame voice;
    ASSERT_EQ(voice.game->sapiok, 1);
    voice.game->changerate(1);  // rate 3, which the daemon must be told again
    ASSERT_TRUE(daemon.received("SET SELF RATE 30"));

    daemon.stop();
    voice.game->sayit("Nobody hears this.");
    ASSERT_TRUE(restartdaemon(daemon));

    // Each text goes on at once; within a few seconds one of them is heard again.
    bool heard = false;
    double slowest = 0;
    for (int k = 0; k < 40 && !heard; k++) {
        const std::string text = "Back again " + std::to_string(k) + ".";
        const auto start = std::chrono::steady_clock::now();
        voice.game->sayit(text);
        slowest = std::max(slowest, secondssince(start));
        heard = waituntil([&] { return daemon.log().find("Queueing message |" + text + "|") != std::string::npos; }, 0.25);
    }
    EXPECT_TRUE(heard) << daemon.log();
    EXPECT_LT(slowest, keyheld);
    EXPECT_GE(voice.loggederrors(), 1u);  // the text that met the stopped daemon
    EXPECT_TRUE(daemon.received("SET SELF RATE 30"));
    // Once back, nothing more is logged.
    const size_t errors = voice.loggederrors();
    voice.game->sayit("And this.");
    EXPECT_TRUE(daemon.queued("And this."));
    EXPECT_EQ(voice.loggederrors(), errors);
}

TEST(VoiceReconnect, AHungDaemonIsLookedForAtMostOnceASecondAndNeverHoldsAKey) {
    SpeechDaemon daemon;
    ASSERT_TRUE(daemon.ready);
    ScopedEnv address("SPEECHD_ADDRESS", daemon.address());
    VoiceGame voice;
    ASSERT_EQ(voice.game->sapiok, 1);
    ASSERT_TRUE(waituntil([&] { return daemon.log().find("Queueing message |Welcome to Vantrel") != std::string::npos; }));
    ASSERT_TRUE(pausedaemon(daemon));
    voice.game->sayit("Into the void.");  // its exchange waits a second for the time-out
    const auto start = std::chrono::steady_clock::now();
    int texts = 0;
    double slowest = 0;
    while (secondssince(start) < 2.5) {
        const auto before = std::chrono::steady_clock::now();
        voice.game->sayit("Still nobody.");
        slowest = std::max(slowest, secondssince(before));
        texts++;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_LT(slowest, keyheld);
    EXPECT_GT(texts, 50);
    // The lost exchange's text and the one waiting behind it; every text since has waited for
    // the one new connection, which the hung daemon holds up.
    EXPECT_EQ(voice.loggederrors(), 2u);
    // The daemon wakes up: the voice that gave up on it finds it again.
    daemon.daemon->signal(SIGCONT);
    bool heard = false;
    for (int k = 0; k < 40 && !heard; k++) {
        voice.game->sayit("Awake " + std::to_string(k) + ".");
        heard = waituntil([&] { return daemon.log().find("Queueing message |Awake ") != std::string::npos; }, 0.25);
    }
    EXPECT_TRUE(heard) << daemon.log();
}
