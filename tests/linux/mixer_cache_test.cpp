// The sound device on SDL's audio reads each sound file once a run, heard through SDL's disk audio driver.
#include <filesystem>
#include <memory>
#include <string>

#include "app/backends_linux.h"
#include "mixer_capture.h"

namespace {

// Plays a slot holding one of the test tones and gives the peaks heard in the middle of the tone:
// what was mixed before the call may still be on its way.
std::pair<int, int> heard(const DiskAudio& audio, SoundDevice& sound, int slot, bool loop = false) {
    const size_t before = audio.captured().size();
    sound.play(slot, loop);
    const size_t from = before + 88200 / 16, to = before + 88200 / 6;
    if (!waituntil([&] { return audio.captured().size() > to; })) return {-1, -1};
    return peaks(audio.captured(), from - from % 4, to - to % 4);
}

}  // namespace

TEST(MixerCache, ASecondLoadOfTheSamePathPlaysWhatWasReadFirstWithoutTheDisk) {
    DiskAudio audio;
    TempFolder sounds;
    const std::string path = sounds.path + "/tone.wav";
    sounds.write("tone.wav", tonefile(16384));
    auto sound = makemixersound();
    ASSERT_TRUE(sound->open());
    std::string error;
    ASSERT_TRUE(sound->load(3, path, error)) << error;

    // A quieter tone in its place is not read: the other slot plays the first one.
    sounds.write("tone.wav", tonefile(4096));
    ASSERT_TRUE(sound->load(4, path, error)) << error;
    auto [left, right] = heard(audio, *sound, 4);
    EXPECT_NEAR(left, 16384, 400);
    EXPECT_NEAR(right, 16384, 400);
    sound->stop(4);

    // Nor is the file needed any more at all.
    std::filesystem::remove(path);
    ASSERT_TRUE(sound->load(5, path, error)) << error;
    EXPECT_TRUE(sound->loaded(5));
    std::tie(left, right) = heard(audio, *sound, 5);
    EXPECT_NEAR(left, 16384, 400);
    sound->stop(5);
}

TEST(MixerCache, AFileThatFailedToLoadIsReadAgainNextTime) {
    DiskAudio audio;
    TempFolder sounds;
    const std::string path = sounds.path + "/late.wav";
    auto sound = makemixersound();
    ASSERT_TRUE(sound->open());
    std::string error;
    EXPECT_FALSE(sound->load(6, path, error));  // not there yet
    EXPECT_FALSE(error.empty());
    sounds.write("late.wav", "not a sound at all");
    error.clear();
    EXPECT_FALSE(sound->load(6, path, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(sound->loaded(6));

    sounds.write("late.wav", tonefile(8192));
    ASSERT_TRUE(sound->load(6, path, error)) << error;
    const auto [left, right] = heard(audio, *sound, 6);
    EXPECT_NEAR(left, 8192, 300);
    EXPECT_NEAR(right, 8192, 300);
}

TEST(MixerCache, ReloadingASlotLeavesAnotherSlotOfTheSameFilePlaying) {
    DiskAudio audio;
    TempFolder sounds;
    const std::string path = sounds.path + "/tone.wav";
    sounds.write("tone.wav", tonefile(16384));
    auto sound = makemixersound();
    ASSERT_TRUE(sound->open());
    std::string error;
    ASSERT_TRUE(sound->load(3, path, error)) << error;
    ASSERT_TRUE(sound->load(4, path, error)) << error;
    ASSERT_TRUE(sound->setpan(4, 10000, error)) << error;
    sound->play(4, true);

    // Slot 3 loaded again and played quieter on the left; slot 4 keeps looping on the right.
    ASSERT_TRUE(sound->load(3, path, error)) << error;
    ASSERT_TRUE(sound->setvolume(3, -600, error)) << error;
    ASSERT_TRUE(sound->setpan(3, -10000, error)) << error;
    const auto [left, right] = heard(audio, *sound, 3);
    EXPECT_NEAR(left, 16384 * 0.501, 400);
    EXPECT_NEAR(right, 16384, 400);
    sound->stop(4);
}
