// The DirectSound device where the system has no sound device (ALSA_CONFIG_PATH names none), and
// the reading of wave files into the device's format.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/backends_windows.h"
#include "platform/win32/wave_file.h"
#include "platform/win32/win32_outside.h"
#include "wave_writer.h"

namespace {

// Checks how the sound device answers when it cannot be opened, and how readwave turns files into
// 16-bit stereo samples or refuses them with a reason. The wave tests share a fixture that owns
// one path in the temporary folder: a test writes its file there, or leaves it missing, and reads
// it back by its UTF-8 name. BadWave runs one test body over a table of byte sequences, each
// paired with the error it must give.
TEST(NoSoundDevice, OpenFailsAndEveryCallFailsCleanly) {
    // A machine with a real sound card has a device whatever ALSA's configuration says.
    std::ifstream cards("Z:\\proc\\asound\\cards");
    // The test is skipped only if the list can be read and its first line names a card; a missing
    // file or an empty line lets it run.
    std::string first;
    if (cards && std::getline(cards, first) && first.find("no soundcards") == std::string::npos && !first.empty())
        GTEST_SKIP() << "this machine has a sound card";
    auto sound = makedirectsound();
    EXPECT_FALSE(sound->open());
    // A failed opening must not leave the device counted as open, so the second try has to fail
    // too.
    EXPECT_FALSE(sound->open());
    std::string error;
    // This file is no wave file either, so the error below shows that the device is checked before
    // the file's content.
    EXPECT_FALSE(sound->load(2, "C:\\windows\\win.ini", error));
    EXPECT_EQ(error, "the sound device is not open");
    EXPECT_FALSE(sound->loaded(2));
    EXPECT_FALSE(sound->setvolume(2, -600, error));
    EXPECT_FALSE(sound->setpan(2, 600, error));
    // These two return nothing to check; the test only needs them to come back without a device.
    sound->play(2, false);
    sound->stop(2);
}

class WaveFile : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t folder[MAX_PATH];
        GetTempPathW(MAX_PATH, folder);
        // A name with letters beyond ASCII, as a player's folder may have.
        path = std::filesystem::path(folder) / (L"vantrel-J\u00f6rg-\u042e\u043b\u044f-" +
                                                std::to_wstring(GetCurrentProcessId()) + L".wav");
    }
    void TearDown() override {
        // With an error code the removal does not throw, even if the test never wrote the file.
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    std::string utf8() const {
        // u8string gives char8_t text, while readwave takes a plain std::string, so the bytes are
        // copied over unchanged.
        const std::u8string text = path.u8string();
        return std::string(text.begin(), text.end());
    }
    std::filesystem::path path;
};

TEST_F(WaveFile, TheGamesFormatIsTakenAsItIs) {
    // Two frames, low byte first: 01 00 is 1, FF FF is -1, 00 80 is -32768 and FF 7F is 32767, the
    // two ends of the range.
    writewave(path, 2, 22050, 16, {0x01, 0x00, 0xFF, 0xFF, 0x00, 0x80, 0xFF, 0x7F});
    std::vector<std::int16_t> samples;
    std::string error;
    ASSERT_TRUE(readwave(utf8(), samples, error)) << error;
    EXPECT_EQ(samples, (std::vector<std::int16_t>{1, -1, -32768, 32767}));
}

TEST_F(WaveFile, MonoEightBitAtHalfTheRateBecomesStereoSixteenBit) {
    // Eight-bit samples are unsigned with silence at 128, so 255 becomes (255 - 128) * 256 = 32512
    // and 0 becomes -32768. Source frame n lands on output frame 2n, that is on samples 4n and 4n
    // + 1.
    writewave(path, 1, 11025, 8, {128, 255, 0, 128});
    std::vector<std::int16_t> samples;
    std::string error;
    ASSERT_TRUE(readwave(utf8(), samples, error)) << error;
    ASSERT_EQ(samples.size(), 16u);  // twice the frames, both sides
    EXPECT_EQ(samples[0], 0);
    EXPECT_EQ(samples[1], 0);
    EXPECT_EQ(samples[4], 127 * 256);  // the second frame, on both sides
    EXPECT_EQ(samples[5], 127 * 256);
    EXPECT_EQ(samples[2], 127 * 128);  // halfway between the first two
    EXPECT_EQ(samples[8], -128 * 256);
}

struct Bad {
    std::vector<unsigned char> bytes;
    const char* error;
};

class BadWave : public WaveFile, public ::testing::WithParamInterface<Bad> {};

TEST_P(BadWave, IsRefusedWithAReason) {
    {
        // The stream lives in its own block so that it is flushed and closed before readwave opens
        // the file. For the empty entry, opening it still creates a file of no bytes.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(GetParam().bytes.data()),
                  static_cast<std::streamsize>(GetParam().bytes.size()));
    }
    std::vector<std::int16_t> samples;
    std::string error;
    EXPECT_FALSE(readwave(utf8(), samples, error));
    EXPECT_EQ(error, GetParam().error);
}

// Builds a wave file's start with a 16-byte format chunk, and a data chunk only if asked. Each
// argument fills just the low byte of its two-byte field, so it must stay below 256. The rate
// bytes 0x22 0x56 make 0x5622, which is 22050.
std::vector<unsigned char> header(int format, int channels, int bits, bool data) {
    std::vector<unsigned char> b{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0};
    const unsigned char fmt[16] = {static_cast<unsigned char>(format), 0, static_cast<unsigned char>(channels), 0,
                                   0x22, 0x56, 0, 0, 0, 0, 0, 0, 4, 0, static_cast<unsigned char>(bits), 0};
    b.insert(b.end(), fmt, fmt + 16);
    if (data) b.insert(b.end(), {'d', 'a', 't', 'a', 200, 0, 0, 0, 1, 2, 3, 4});  // claims more than it has
    return b;
}

// The 32-bit entry has an unsupported sample size too, yet must be refused as not PCM, so the
// format is judged first. The entries with 6 channels and 24 bits do carry data, so only their
// format can be the reason.
INSTANTIATE_TEST_SUITE_P(
    Files, BadWave,
    ::testing::Values(Bad{{}, "not a wave file"}, Bad{{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, "not a wave file"},
                      Bad{header(3, 2, 32, true), "the wave file is not PCM"},
                      Bad{header(1, 6, 16, true), "the wave file's format is not 8- or 16-bit PCM, mono or stereo"},
                      Bad{header(1, 2, 24, true), "the wave file's format is not 8- or 16-bit PCM, mono or stereo"},
                      Bad{header(1, 2, 16, false), "the wave file has no sound data"}));

// SetUp only makes up a name, so nothing exists at the path here; an empty file gets a different
// error.
TEST_F(WaveFile, AMissingFileIsRefused) {
    std::vector<std::int16_t> samples;
    std::string error;
    EXPECT_FALSE(readwave(utf8(), samples, error));
    EXPECT_EQ(error, "the file cannot be read");
}

}  // namespace
