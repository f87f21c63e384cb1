// The game's start-up and its speech channels on the Windows voice and JAWS link, against the
// stand-in COM servers: what the voice and the screen reader are told from the first sentence on.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "harness.h"
#include "app/backends_windows.h"
#include "platform/win32/win32_outside.h"

namespace {

using Strings = std::vector<std::string>;

// The stand-ins write what they are told to a record in a folder of the fixture's own; each test's
// game is a Harness on the real voice and link.
class GameOnStandins : public ::testing::Test {
protected:
    void SetUp() override {
        SetEnvironmentVariableW(L"VANTREL_STANDIN_LOG", record().c_str());
    }
    void TearDown() override { SetEnvironmentVariableW(L"VANTREL_STANDIN_LOG", nullptr); }
    std::filesystem::path record() const { return std::filesystem::path(records.path) / L"standins.log"; }
    Strings lines() const {
        std::ifstream file(record(), std::ios::binary);
        Strings out;
        for (std::string line; std::getline(file, line);) out.push_back(line);
        return out;
    }
    // The speech lines of a game's debug log.
    static Strings speechfailures(const Harness& game) {
        Strings out;
        for (const std::string& line : game.logged())
            if (line.rfind("error in sayit", 0) == 0) out.push_back(line);
        return out;
    }
    TempFolder records;
};

TEST_F(GameOnStandins, StartUpSetsTheRateThenSpeaksTheWelcomeAndEachChannelReachesItsOwn) {
    Harness h(GameSetup{.voice = makesapivoice(), .link = makejawslink()});
    Game& game = h.open();
    EXPECT_EQ(game.sapiok, 1);
    EXPECT_EQ(game.jawsstate, 1);
    game.speechmode = 3;
    game.sayit("Jörg's turn.");
    game.speechmode = 0;
    game.sayit("");
    // The voice is created once (its second opening keeps it), then JAWS.
    EXPECT_EQ(lines(), (Strings{"Created", "Rate(2)", "Created", "Speak(" + welcome + ", 3)",
                                "SayString(Jörg's turn., 0)", "Speak(, 3)"}));
    EXPECT_EQ(speechfailures(h), Strings{});
}

TEST_F(GameOnStandins, WithoutVoiceOrJawsTheTitleSpeaksAndNothingIsLogged) {
    Harness h(GameSetup{.voice = makesapivoice(L"Vantrel.MuteVoice"), .link = makejawslink(L"Vantrel.NoSuchReader")});
    Game& game = h.open();
    EXPECT_EQ(game.sapiok, 0);
    EXPECT_EQ(game.jawsstate, 0);
    EXPECT_EQ(h.window.caption, welcome);
    EXPECT_EQ(speechfailures(h), Strings{});
}

}  // namespace
