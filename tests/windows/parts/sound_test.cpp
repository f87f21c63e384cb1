// The DirectSound device under Wine, playing into an ALSA file sink (VANTREL_CAPTURE names the
// file, 48000 Hz 16-bit stereo): each play's level on each side, sounds at the same time, looping.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/backends_windows.h"
#include "platform/win32/win32_outside.h"
#include "wave_writer.h"

namespace {

constexpr int capturerate = 48000;
constexpr double silentdb = -60;

// The capture file as Windows sees it: Wine shows the root of the Linux file system as Z:.
std::filesystem::path capturefile() {
    const char* path = std::getenv("VANTREL_CAPTURE");
    std::string windows = std::string("Z:") + (path ? path : "");
    for (char& c : windows)
        if (c == '/') c = '\\';
    return std::filesystem::path(windows);
}

std::vector<std::int16_t> captured() {
    std::ifstream file(capturefile(), std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

bool loud(const std::vector<std::int16_t>& s, size_t frame) { return std::abs(s[frame * 2]) > 16 || std::abs(s[frame * 2 + 1]) > 16; }

// Waits until the capture holds `frames` frames after the first loud one, for at most 30 s; the
// sink writes faster than real time. Returns the first loud frame, or -1.
long long waitforsound(std::vector<std::int16_t>& s, size_t frames) {
    const ULONGLONG until = GetTickCount64() + 30000;
    for (;;) {
        s = captured();
        const size_t total = s.size() / 2;
        for (size_t f = 0; f < total; f++)
            if (loud(s, f)) {
                if (total - f >= frames) return static_cast<long long>(f);
                break;
            }
        if (GetTickCount64() > until) return -1;
        Sleep(10);
    }
}

// The sink takes samples faster than real time, and on a loaded machine Wine's mixer cannot always
// keep up: it then writes gaps of silence. A gap is a run of at least this many quiet frames (a
// 1000 Hz tone at 48000 Hz crosses zero every 24 frames).
constexpr size_t gapframes = 32;

// The frames of [from, to) that are not in a gap.
std::vector<size_t> sounding(const std::vector<std::int16_t>& s, size_t from, size_t to) {
    std::vector<size_t> frames, quiet;
    for (size_t f = from; f < to; f++) {
        if (loud(s, f)) {
            if (quiet.size() < gapframes) frames.insert(frames.end(), quiet.begin(), quiet.end());
            quiet.clear();
            frames.push_back(f);
        } else {
            quiet.push_back(f);
        }
    }
    if (quiet.size() < gapframes) frames.insert(frames.end(), quiet.begin(), quiet.end());
    return frames;
}

// The level of one side over the sounding frames of [from, to), in decibels relative to
// `reference` (an RMS); -200 when nothing sounds.
double level(const std::vector<std::int16_t>& s, size_t from, size_t to, int side, double reference) {
    const std::vector<size_t> frames = sounding(s, from, to);
    double sum = 0;
    for (size_t f : frames) sum += double(s[f * 2 + side]) * s[f * 2 + side];
    const double rms = frames.empty() ? 0 : std::sqrt(sum / double(frames.size()));
    return rms <= 0 ? -200 : 20 * std::log10(rms / reference);
}

class DirectSoundCapture : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t folder[MAX_PATH];
        GetTempPathW(MAX_PATH, folder);
        wave = std::filesystem::path(folder) / (L"vantrel-tone-" + std::to_wstring(GetCurrentProcessId()) + L".wav");
        sound = makedirectsound();
        ASSERT_TRUE(sound->open()) << "no sound device: is ALSA_CONFIG_PATH the capture configuration?";
    }
    void TearDown() override {
        sound.reset();
        std::error_code ignored;
        std::filesystem::remove(wave, ignored);
    }
    std::string tone(double seconds) {
        writetone(wave, seconds, amplitude);
        const std::u8string text = wave.u8string();
        return std::string(text.begin(), text.end());
    }
    static constexpr int amplitude = 16000;  // -6 dB: at -50 dB still well above the threshold of loud
    const double reference = amplitude / std::sqrt(2.0);
    std::filesystem::path wave;
    std::unique_ptr<SoundDevice> sound;
};

struct Setting {
    int volume, pan;
    double left, right;  // expected dB, or silentdb for silence
};

class Levels : public DirectSoundCapture, public ::testing::WithParamInterface<Setting> {};

TEST_P(Levels, VolumeAndPanAreHundredthsOfADecibelOnEachSide) {
    const Setting s = GetParam();
    std::string error;
    ASSERT_TRUE(sound->load(2, tone(0.4), error)) << error;
    ASSERT_TRUE(sound->setvolume(2, s.volume, error)) << error;
    ASSERT_TRUE(sound->setpan(2, s.pan, error)) << error;
    sound->play(2, false);
    std::vector<std::int16_t> got;
    const long long first = waitforsound(got, capturerate * 4 / 10);
    ASSERT_GE(first, 0) << "the sound never reached the sink";
    // The steady middle of the note, past any smoothing of its start.
    const size_t from = static_cast<size_t>(first) + capturerate / 10, to = from + capturerate / 5;
    for (int side = 0; side < 2; side++) {
        const double expected = side == 0 ? s.left : s.right;
        const double measured = level(got, from, to, side, reference);
        if (expected <= silentdb) EXPECT_LT(measured, silentdb) << "side " << side;
        else EXPECT_NEAR(measured, expected, 0.5) << "side " << side;
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, Levels,
                         ::testing::Values(Setting{0, 0, 0, 0}, Setting{-2000, 0, -20, -20},
                                           Setting{-600, 10000, silentdb, -6}, Setting{0, -10000, 0, silentdb},
                                           Setting{-1000, -600, -10, -16}, Setting{-5000, 0, -50, -50}));

TEST_F(DirectSoundCapture, SoundsInTwoSlotsPlayAtTheSameTime) {
    std::string error;
    const std::string path = tone(0.4);
    ASSERT_TRUE(sound->load(2, path, error)) << error;
    ASSERT_TRUE(sound->load(3, path, error)) << error;
    ASSERT_TRUE(sound->setpan(2, -10000, error));
    ASSERT_TRUE(sound->setpan(3, 10000, error));
    sound->play(2, false);
    sound->play(3, false);
    std::vector<std::int16_t> got;
    const long long first = waitforsound(got, capturerate * 4 / 10);
    ASSERT_GE(first, 0);
    const size_t from = static_cast<size_t>(first) + capturerate / 10, to = from + capturerate / 5;
    EXPECT_NEAR(level(got, from, to, 0, reference), 0, 0.5);
    EXPECT_NEAR(level(got, from, to, 1, reference), 0, 0.5);
}

TEST_F(DirectSoundCapture, LoopingPlaysOnUntilStopped) {
    std::string error;
    ASSERT_TRUE(sound->load(5, tone(0.1), error)) << error;
    sound->play(5, true);
    // Five times the sound's own length has sounded.
    const size_t once = capturerate / 10;
    std::vector<std::int16_t> got;
    ULONGLONG until = GetTickCount64() + 30000;
    size_t heard = 0;
    while (heard < 5 * once && GetTickCount64() < until) {
        got = captured();
        heard = sounding(got, 0, got.size() / 2).size();
        if (heard < 5 * once) Sleep(10);
    }
    ASSERT_GE(heard, 5 * once) << "the loop ended by itself";
    sound->stop(5);
    EXPECT_TRUE(sound->loaded(5));
    // After the stop the sink gets silence for good: a quarter second of it, then half a second
    // more of the file without a sound.
    until = GetTickCount64() + 30000;
    size_t quietfrom = 0;
    bool stopped = false;
    while (!stopped && GetTickCount64() < until) {
        got = captured();
        const size_t total = got.size() / 2;
        size_t last = total;
        while (last > 0 && !loud(got, last - 1)) last--;
        if (quietfrom == 0 && total - last >= static_cast<size_t>(capturerate / 4)) quietfrom = last;
        if (quietfrom != 0 && last > quietfrom) break;  // it sounded again
        stopped = quietfrom != 0 && total - quietfrom >= static_cast<size_t>(capturerate * 3 / 4);
        if (!stopped) Sleep(10);
    }
    EXPECT_TRUE(stopped) << "the loop went on after stop";
}

// A play after a wait: the wait is silence before the sound, which keeps its slot's pan and volume.
TEST_F(DirectSoundCapture, APlayAfterAWaitStartsThatMuchLaterWithTheSlotsPanAndVolume) {
    std::string error;
    const std::string path = tone(0.1);
    ASSERT_TRUE(sound->load(60, path, error)) << error;
    ASSERT_TRUE(sound->load(61, path, error)) << error;
    ASSERT_TRUE(sound->setpan(60, -10000, error));
    ASSERT_TRUE(sound->setpan(61, 10000, error));
    ASSERT_TRUE(sound->setvolume(61, -600, error));
    sound->playafter(60, 0);
    sound->playafter(61, 300);
    std::vector<std::int16_t> got;
    const long long first = waitforsound(got, capturerate * 6 / 10);
    ASSERT_GE(first, 0) << "the sound never reached the sink";
    size_t right = static_cast<size_t>(first);
    while (right * 2 + 1 < got.size() && std::abs(got[right * 2 + 1]) <= 16) right++;
    ASSERT_LT(right * 2 + 1, got.size()) << "the waiting sound never came";
    // The sink may slip in a gap of its own, never take time away.
    const double waited = double(right - static_cast<size_t>(first)) * 1000 / capturerate;
    EXPECT_GT(waited, 270);
    EXPECT_LT(waited, 420);
    const size_t early = static_cast<size_t>(first) + capturerate / 100, late = right + capturerate / 100;
    EXPECT_NEAR(level(got, early, early + capturerate / 20, 0, reference), 0, 0.5);
    EXPECT_LT(level(got, early, early + capturerate / 20, 1, reference), silentdb);
    EXPECT_NEAR(level(got, late, late + capturerate / 20, 1, reference), -6, 0.5);
    EXPECT_LT(level(got, late, late + capturerate / 20, 0, reference), silentdb);
}

TEST_F(DirectSoundCapture, AFailedLoadKeepsTheSlotsSoundAndSlotsEndBelowTheDevicesCount) {
    std::string error;
    ASSERT_TRUE(sound->load(49, tone(0.1), error)) << error;
    EXPECT_FALSE(sound->load(49, "C:\\no such folder\\arrows.wav", error));
    EXPECT_EQ(error, "the file cannot be read");
    EXPECT_TRUE(sound->loaded(49));
    EXPECT_TRUE(sound->setvolume(49, -600, error)) << error;
    ASSERT_TRUE(sound->load(devicesoundslots - 1, tone(0.1), error)) << error;  // the sonar's last slot
    EXPECT_FALSE(sound->load(devicesoundslots, tone(0.1), error));
    EXPECT_EQ(error, "there is no sound slot " + std::to_string(devicesoundslots));
    EXPECT_FALSE(sound->setpan(0, 0, error));
    EXPECT_EQ(error, "sound slot 0 holds no sound");
    EXPECT_FALSE(sound->loaded(devicesoundslots));
    EXPECT_FALSE(sound->loaded(-1));
}

}  // namespace
