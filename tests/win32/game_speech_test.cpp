// The game's start-up and its speech channels on the Windows voice and JAWS link, against the
// stand-in COM servers: what the voice and the screen reader are told from the first sentence on.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/backends_windows.h"
#include "frontend/driver.h"
#include "platform/memory/memory_platform.h"
#include "platform/win32/win32_outside.h"
#include "state/game_state.h"

namespace {

using Strings = std::vector<std::string>;

class GameOnStandins : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        const std::wstring unique = std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount64());
        folder = std::filesystem::path(temp) / (L"vantrel-game-" + unique);
        std::filesystem::create_directories(folder);
        record = folder / L"standins.log";
        SetEnvironmentVariableW(L"VANTREL_STANDIN_LOG", record.c_str());
    }
    void TearDown() override {
        SetEnvironmentVariableW(L"VANTREL_STANDIN_LOG", nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    Strings lines() const {
        std::ifstream file(record, std::ios::binary);
        Strings out;
        for (std::string line; std::getline(file, line);) out.push_back(line);
        return out;
    }
    // The speech lines of the debug log (the folder has no sounds, so those are missing too).
    Strings speechfailures() const {
        std::ifstream file(folder / L"debuglog.txt", std::ios::binary);
        Strings out;
        for (std::string line; std::getline(file, line);)
            if (line.rfind("error in sayit", 0) == 0) out.push_back(line);
        return out;
    }
    std::string path() const {
        const std::u8string text = folder.u8string();
        return std::string(text.begin(), text.end());
    }
    std::filesystem::path folder, record;
    Recorder recorder;
    MemoryWindow window{recorder};
    MemorySound sound;
};

const std::string welcome = "Welcome to Vantrel, version 0.1 testing 3, by Mardle.  Main menu.";

TEST_F(GameOnStandins, StartUpSetsTheRateThenSpeaksTheWelcomeAndEachChannelReachesItsOwn) {
    auto voice = makesapivoice();
    auto jaws = makejawslink();
    Driver driver(Platform{&window, voice.get(), jaws.get(), &sound, &recorder}, path(), path());
    Game& game = driver.game();
    game.Form_Load();
    EXPECT_EQ(game.sapiok, 1);
    EXPECT_EQ(game.jawsstate, 1);
    game.speechmode = 3;
    game.sayit("Jörg's turn.");
    game.speechmode = 0;
    game.sayit("");
    // The voice is created once (its second opening keeps it), then JAWS.
    EXPECT_EQ(lines(), (Strings{"Created", "Rate(2)", "Created", "Speak(" + welcome + ", 3)",
                                "SayString(Jörg's turn., 0)", "Speak(, 3)"}));
    EXPECT_EQ(speechfailures(), Strings{});
}

TEST_F(GameOnStandins, WithoutVoiceOrJawsTheTitleSpeaksAndNothingIsLogged) {
    auto voice = makesapivoice(L"Vantrel.MuteVoice");
    auto jaws = makejawslink(L"Vantrel.NoSuchReader");
    Driver driver(Platform{&window, voice.get(), jaws.get(), &sound, &recorder}, path(), path());
    Game& game = driver.game();
    game.Form_Load();
    EXPECT_EQ(game.sapiok, 0);
    EXPECT_EQ(game.jawsstate, 0);
    EXPECT_EQ(window.caption, welcome);
    EXPECT_EQ(speechfailures(), Strings{});
}

}  // namespace
