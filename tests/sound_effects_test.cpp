// Our own sound effects, as the build writes them beside the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "services.h"
#include "sound/soundpath.h"
#include "wavefiles.h"

namespace {

// Checks the wave files that lie beside the built program, reading them from disk with no game
// running. Names spelled as the game spells them, in mixed case and with either separator, go
// through findsoundfile to a real path and through readwave to samples. The tests then hold the
// sounds to bounds on format, length and loudness, and compare whole sample lists to tell one
// sound from another. The cues get similar bounds and must also differ from the game's other
// sounds.
const std::string programfolder = std::filesystem::path(VANTREL_BINARY).parent_path().string();

// Every sound the game plays, as the game names it.
const char* const gamesounds[] = {
    "/sounds/menu/arrows.wav", "/sounds/menu/enter.wav", "/sounds/Menu/previous.wav", "/sounds/Menu/SAPI.wav",
    "/sounds/Menu/NVDA.wav",   "/sounds/Menu/WE.wav",    "/sounds/Menu/JAWS.wav",     "\\sounds\\game\\saved.wav",
    "\\sounds\\menu\\arrows.wav",
};

// Works in int, so that a sample of -32768 gives 32768, one more than 16 bits can hold. With no
// samples the peak is 0, which fails the tests' lower bound.
int peak(const WaveFile& wave) {
    int loudest = 0;
    for (std::int16_t s : wave.samples) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    return loudest;
}

}  // namespace

TEST(SoundEffects, EverySoundTheGamePlaysIsAShortQuietStereoWave) {
    for (const char* name : gamesounds) {
        SCOPED_TRACE(name);
        const std::string path = findsoundfile(programfolder + name);
        // An ASSERT ends the whole test at the first file that cannot be used, while the EXPECT
        // lines below let the remaining sounds be checked.
        ASSERT_FALSE(path.empty());
        const WaveFile wave = readwave(readfile(path));
        ASSERT_TRUE(wave.pcm);
        EXPECT_EQ(wave.channels, 2);
        EXPECT_EQ(wave.rate, 22050);
        EXPECT_EQ(wave.bits, 16);
        EXPECT_GT(wave.seconds(), 0.02);
        EXPECT_LT(wave.seconds(), 0.6);
        // Audible, but at most about a third of full scale: speech stays the loudest thing.
        EXPECT_GT(peak(wave), 32767 / 10);
        // The divisions are whole-number ones: a peak from 3277 to 10922 passes both checks.
        EXPECT_LE(peak(wave), 32767 / 3);
        // No click: each sound begins and ends at silence.
        EXPECT_LT(std::abs(wave.samples.front()), 200);
        EXPECT_LT(std::abs(wave.samples.back()), 200);
    }
}

TEST(SoundEffects, TheSoundsAreAllDifferentAndTheMenuHasOneFolder) {
    std::set<std::vector<std::int16_t>> distinct;
    std::set<long> channellengths;
    for (const char* name : gamesounds) {
        const WaveFile wave = readwave(readfile(findsoundfile(programfolder + name)));
        distinct.insert(wave.samples);
        // The match is case-sensitive, so it picks the five names spelled with "/Menu/" and drops
        // previous.wav. SAPI, NVDA, WE and JAWS remain, and their lengths in whole milliseconds
        // must all differ.
        if (std::string(name).find("/Menu/") != std::string::npos && std::string(name).find("previous") == std::string::npos)
            channellengths.insert(std::lround(wave.seconds() * 1000));
    }
    EXPECT_EQ(distinct.size(), 8u);  // arrows.wav is named twice
    EXPECT_EQ(channellengths.size(), 4u);
    std::set<std::string> folders;
    for (const auto& entry : std::filesystem::directory_iterator(programfolder + "/sounds"))
        folders.insert(entry.path().filename().string());
    // The listing holds whatever lies directly in the folder, files too, and compares exact names.
    // A second folder "Menu" beside "menu" would fail here.
    EXPECT_EQ(folders, (std::set<std::string>{"cues", "game", "menu"}));
}

TEST(SoundEffects, TheCuesAreShortQuietWavesUnlikeEachOtherAndTheMenus) {
    std::set<std::vector<std::int16_t>> distinct;
    for (const char* name : gamesounds) distinct.insert(readwave(readfile(findsoundfile(programfolder + name))).samples);
    const size_t menus = distinct.size();
    const char* const cues[] = {"edge", "hit", "knockout", "shot", "aim", "arrival", "report"};
    for (const char* cue : cues) {
        SCOPED_TRACE(cue);
        const std::string path = findsoundfile(programfolder + "/sounds/cues/" + cue + ".wav");
        ASSERT_FALSE(path.empty());
        const WaveFile wave = readwave(readfile(path));
        ASSERT_TRUE(wave.pcm);
        EXPECT_EQ(wave.channels, 2);
        EXPECT_EQ(wave.rate, 22050);
        EXPECT_LT(wave.seconds(), 0.4);  // beside a spoken report, never in its way
        EXPECT_GT(peak(wave), 32767 / 10);
        EXPECT_LE(peak(wave), 32767 / 3);
        EXPECT_LT(std::abs(wave.samples.back()), 200);
        distinct.insert(wave.samples);
    }
    // The sum comes out only if no cue repeats another cue or a game sound: 8 distinct sounds and
    // 7 cues make 15.
    EXPECT_EQ(distinct.size(), menus + std::size(cues));
}
