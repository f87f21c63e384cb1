// The Windows speech paths against the stand-in COM servers registered in the tests' Wine prefix:
// what the voice and the screen reader are told, and how a missing one fails.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/backends_windows.h"
#include "platform/win32/win32_outside.h"

namespace {

// Each test gets a record of its own: the stand-ins run in this process and read its environment.
class StandinRecord : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t folder[MAX_PATH];
        GetTempPathW(MAX_PATH, folder);
        path = std::filesystem::path(folder) /
               (L"vantrel-standin-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                std::to_wstring(GetTickCount64()) + L".log");
        std::filesystem::remove(path);
        SetEnvironmentVariableW(L"VANTREL_STANDIN_LOG", path.c_str());
    }
    void TearDown() override {
        SetEnvironmentVariableW(L"VANTREL_STANDIN_LOG", nullptr);
        std::error_code ignored;
        // The overload with an error code does not throw, so a file that cannot be removed does
        // not fail the test.
        std::filesystem::remove(path, ignored);
    }
    // Reads the record afresh at each call. When nothing was written there is no file, and the
    // result is an empty list.
    std::vector<std::string> lines() const {
        std::ifstream file(path, std::ios::binary);
        std::vector<std::string> out;
        for (std::string line; std::getline(file, line);) out.push_back(line);
        return out;
    }
    std::filesystem::path path;
};

using Strings = std::vector<std::string>;

// The 3 after each text is SAPI's flag for asynchronous speech (1) plus the one that purges what
// is still being spoken (2). An empty text must reach the voice too, since with the purge flag it
// silences the voice.
TEST_F(StandinRecord, VoiceSpeaksAsynchronouslyPurgingAndTakesTheRate) {
    auto voice = makesapivoice();
    ASSERT_TRUE(voice->open());
    std::string error;
    EXPECT_TRUE(voice->setrate(2, error)) << error;
    EXPECT_EQ(voice->speak("Jörg's turn.  Юля"), Strings{});
    EXPECT_EQ(voice->speak(""), Strings{});
    EXPECT_TRUE(voice->setrate(10, error)) << error;
    EXPECT_EQ(voice->speak("Sapi rate changed to 10."), Strings{});
    EXPECT_EQ(lines(), (Strings{"Created", "Rate(2)", "Speak(Jörg's turn.  Юля, 3)", "Speak(, 3)", "Rate(10)",
                                "Speak(Sapi rate changed to 10., 3)"}));
}

// The second open must succeed and reuse the first object: another object would write a second
// "Created".
TEST_F(StandinRecord, VoiceOpenedTwiceIsCreatedOnce) {
    auto voice = makesapivoice();
    ASSERT_TRUE(voice->open());
    ASSERT_TRUE(voice->open());
    EXPECT_EQ(voice->speak("Main menu."), Strings{});
    EXPECT_EQ(lines(), (Strings{"Created", "Speak(Main menu., 3)"}));
}

TEST_F(StandinRecord, VoiceRefusingATextReportsTheVoicesOwnWords) {
    auto voice = makesapivoice();
    ASSERT_TRUE(voice->open());
    EXPECT_EQ(voice->speak("refuse this"), Strings{"the voice did not speak: The stand-in voice refused the text."});
    // The next text goes through as usual.
    EXPECT_EQ(voice->speak("Main menu."), Strings{});
}

TEST_F(StandinRecord, TextThatIsNotUtf8StillReachesTheVoice) {
    auto voice = makesapivoice();
    ASSERT_TRUE(voice->open());
    // The byte F6 followed by "r" is not valid UTF-8. It must arrive as the replacement character
    // U+FFFD, which the record holds as EF BF BD, with the letters around it kept.
    EXPECT_EQ(voice->speak(std::string("J\xF6rg.")), Strings{});
    EXPECT_EQ(lines().back(), "Speak(J\xEF\xBF\xBDrg., 3)");
}

TEST_F(StandinRecord, ScreenReaderGetsTheTextAndNoFlush) {
    auto jaws = makejawslink();
    ASSERT_TRUE(jaws->open());
    std::string error;
    EXPECT_TRUE(jaws->say("Jörg's turn.  Юля", error)) << error;
    EXPECT_TRUE(jaws->say("", error)) << error;
    // The 0 is the flush argument as converted to text; a false VT_BOOL and an integer zero both
    // print this way.
    EXPECT_EQ(lines(), (Strings{"Created", "SayString(Jörg's turn.  Юля, 0)", "SayString(, 0)"}));
}

// No voice or screen reader: open fails and each call reports, without anything being created.
struct Missing {
    const wchar_t* progid;
    const char* why;
};

// Taking StandinRecord as a base gives each parameter its own log as well as its own ProgID.
class MissingVoice : public StandinRecord, public ::testing::WithParamInterface<Missing> {};

TEST_P(MissingVoice, FailsCleanly) {
    auto voice = makesapivoice(GetParam().progid);
    EXPECT_FALSE(voice->open()) << GetParam().why;
    // A failed open must not leave a state that a second open takes for success.
    EXPECT_FALSE(voice->open());
    EXPECT_EQ(voice->speak("Main menu."), Strings{"the voice was not created"});
    std::string error;
    EXPECT_FALSE(voice->setrate(2, error));
    EXPECT_EQ(error, "the voice was not created");
}

INSTANTIATE_TEST_SUITE_P(Voices, MissingVoice,
                         ::testing::Values(Missing{L"Vantrel.NoSuchVoice", "a ProgID that nothing registered"},
                                           Missing{L"Vantrel.MuteVoice", "created, but answering no names"},
                                           Missing{L"FreedomSci.JawsApi", "an object without Speak and Rate"},
                                           Missing{L"", "an empty ProgID"}));

TEST_F(StandinRecord, MissingScreenReaderFailsCleanly) {
    // SAPI.SpVoice is a working object here but knows no SayString, so creating the object alone
    // must not count as a connection.
    for (const wchar_t* progid : {L"Vantrel.NoSuchReader", L"Vantrel.MuteVoice", L"SAPI.SpVoice"}) {
        auto jaws = makejawslink(progid);
        EXPECT_FALSE(jaws->open());
        std::string error;
        EXPECT_FALSE(jaws->say("Main menu.", error));
        EXPECT_EQ(error, "not connected to the screen reader");
    }
}

}  // namespace
