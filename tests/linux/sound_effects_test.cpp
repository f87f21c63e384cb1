// Our own sound effects, as the build writes them beside the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "services.h"
#include "sound/soundpath.h"
#include "wavefiles.h"

namespace {

// Checks the sound files under the built program's folder against limits on format, length,
// loudness and pitch. Each path is built from this folder, resolved by findsoundfile, loaded by
// readfile and decoded by readwave. The checks then work on the 16-bit samples: peak measures
// loudness, sets of whole sample vectors show whether two sounds are the same, and leftside with
// strength compares pitches. The tests share only constants, so they can run in any order.
const std::string programfolder = std::filesystem::path(VANTREL_BINARY).parent_path().string();

// Every sound the game plays, as the game names it.
const char* const gamesounds[] = {
    "/sounds/menu/arrows.wav", "/sounds/menu/enter.wav", "/sounds/Menu/previous.wav", "/sounds/Menu/SAPI.wav",
    "/sounds/Menu/NVDA.wav",   "/sounds/Menu/WE.wav",    "/sounds/Menu/JAWS.wav",     "\\sounds\\game\\saved.wav",
    "\\sounds\\menu\\arrows.wav",
};

// Looks at both channels, since it walks all the interleaved samples. Each is widened to int first
// because -32768 becomes 32768, which 16 bits cannot hold. With no samples the result is 0, which
// fails the lower limits below.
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
        // An ASSERT leaves the whole test, not just this pass, so names after the first missing
        // file go unchecked in that run; the trace says which name it was.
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
        // Integer division makes the limits 3276 and 10922, so a peak from 3277 to 10922 passes
        // both checks.
        EXPECT_LE(peak(wave), 32767 / 3);
        // No click: each sound begins and ends at silence.
        EXPECT_LT(std::abs(wave.samples.front()), 200);
        // In an interleaved stereo wave the first sample belongs to the left channel and the last
        // to the right, so each end is checked on one channel.
        EXPECT_LT(std::abs(wave.samples.back()), 200);
    }
}

TEST(SoundEffects, TheSoundsAreAllDifferentAndTheMenuHasOneFolder) {
    // Compares contents, not names: two paths with the same samples leave one entry.
    std::set<std::vector<std::int16_t>> distinct;
    std::set<long> channellengths;
    for (const char* name : gamesounds) {
        const WaveFile wave = readwave(readfile(findsoundfile(programfolder + name)));
        distinct.insert(wave.samples);
        // The match is case-sensitive, so only the names spelled with "/Menu/" count. Without
        // previous.wav that leaves SAPI, NVDA, WE and JAWS.
        if (std::string(name).find("/Menu/") != std::string::npos && std::string(name).find("previous") == std::string::npos)
            channellengths.insert(std::lround(wave.seconds() * 1000));
    }
    // Nine names give eight entries only if the slash and backslash spellings of arrows.wav lead
    // to the same samples.
    EXPECT_EQ(distinct.size(), 8u);  // arrows.wav is named twice
    // The four must differ by length too, in whole milliseconds: 0.1201 and 0.1204 seconds would
    // both round to 120 and fail here.
    EXPECT_EQ(channellengths.size(), 4u);
    std::set<std::string> folders;
    for (const auto& entry : std::filesystem::directory_iterator(programfolder + "/sounds"))
        folders.insert(entry.path().filename().string());
    // The match is exact, so a second folder "Menu" beside "menu", or a stray file, fails it.
    EXPECT_EQ(folders, (std::set<std::string>{"cues", "game", "menu"}));
}

TEST(SoundEffects, TheCuesAreShortQuietWavesUnlikeEachOtherAndTheMenus) {
    std::set<std::vector<std::int16_t>> distinct;
    for (const char* name : gamesounds) distinct.insert(readwave(readfile(findsoundfile(programfolder + name))).samples);
    // Counted before a cue goes in, so that the last check can ask for one new entry per cue: 8
    // menu and game sounds and 7 cues make 15.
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
    EXPECT_EQ(distinct.size(), menus + std::size(cues));
}

namespace {

// The strength of one frequency in a run of mono samples (Goertzel's filter).
double strength(const std::vector<double>& mono, double hz, int rate) {
    // The angle the tone turns per sample, in radians: 440 Hz at 22050 samples a second gives
    // about 0.125.
    const double w = 2 * 3.14159265358979 * hz / rate;
    double s1 = 0, s2 = 0;
    for (double x : mono) {
        const double s = x + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    // Rounding can push the sum slightly below zero, where sqrt would give NaN. The result grows
    // with the loudness and number of samples, so compare strengths only within the same samples.
    return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2));
}

// Takes every second sample, which is right only for two interleaved channels; the rate stays that
// of the wave.
std::vector<double> leftside(const WaveFile& wave) {
    std::vector<double> mono;
    for (size_t i = 0; i < wave.samples.size(); i += 2) mono.push_back(wave.samples[i]);
    return mono;
}

WaveFile sonarfile(const std::string& name) {
    return readwave(readfile(findsoundfile(programfolder + "/sounds/cues/sonar-" + name + ".wav")));
}

}  // namespace

// The sonar's pitches, row 0 (the edge above the board) to 16 (the edge below its 15th row).
const double sonarhz[] = {1318.51, 1174.66, 1046.50, 880.00, 783.99, 659.26, 587.33, 523.25, 440.00,
                          392.00,  329.63,  293.66,  261.63,  220.00, 196.00, 164.81, 146.83};

TEST(SoundEffects, TheSonarsTonesFallFromNorthToSouthAHerosRingsAnEnemysBuzzesASoftOneIsQuieter) {
    for (int row = 1; row <= 15; row++) {
        SCOPED_TRACE(row);
        const std::string number = std::to_string(row);
        double strongest[2] = {0, 0};  // the third harmonic's share, hero and enemy
        int peaks[2] = {0, 0};
        for (int enemy = 0; enemy < 2; enemy++) {
            const std::string kind = enemy ? "enemy-" : "hero-";
            const WaveFile plain = sonarfile(kind + number), soft = sonarfile(kind + number + "-soft");
            ASSERT_TRUE(plain.pcm && soft.pcm);
            for (const WaveFile* wave : {&plain, &soft}) {
                EXPECT_EQ(wave->channels, 2);
                EXPECT_EQ(wave->rate, 22050);
                EXPECT_LT(wave->seconds(), 0.1);  // many fit in a second
                EXPECT_LT(std::abs(wave->samples.back()), 200);
                // Its pitch is its row's: stronger there than at any other row's.
                const std::vector<double> mono = leftside(*wave);
                const double own = strength(mono, sonarhz[row], 22050);
                // Rows 0 and 16 are compared as well, so the tones of rows 1 and 15 must also
                // stand apart from the edges' pitches.
                for (int other = 0; other <= 16; other++)
                    if (other != row) {
                        EXPECT_GT(own, strength(mono, sonarhz[other], 22050)) << other;
                    }
            }
            const std::vector<double> mono = leftside(plain);
            // Dividing by the fundamental cancels loudness and length, so hero and enemy can be
            // compared. The highest harmonic, 3 * 1174.66 = 3524 Hz, is well below half the sample
            // rate.
            strongest[enemy] = strength(mono, 3 * sonarhz[row], 22050) / strength(mono, sonarhz[row], 22050);
            peaks[enemy] = peak(plain);
            EXPECT_GT(peak(plain), 32767 / 10);
            EXPECT_LE(peak(plain), 32767 / 3);
            // Six decibels is a factor of about 0.5; the limit of 0.6 leaves some room.
            EXPECT_LT(peak(soft), peak(plain) * 0.6);  // about 6 decibels softer
            EXPECT_GT(peak(soft), 32767 / 20);
        }
        EXPECT_GT(strongest[1], strongest[0] * 2);  // the enemy's buzz has the brighter overtones
        // Equal peaks mean that the kind is told by the tone's colour, not by its loudness.
        EXPECT_EQ(peaks[0], peaks[1]);
    }
}

TEST(SoundEffects, TheSonarsEdgeClickIsShorterThanAnyToneForEachRowAndTheTwoBeyond) {
    for (int row = 0; row <= 16; row++) {
        SCOPED_TRACE(row);
        const WaveFile click = sonarfile("edge-" + std::to_string(row));
        ASSERT_TRUE(click.pcm);
        EXPECT_LT(click.seconds(), 0.03);
        EXPECT_GT(peak(click), 32767 / 10);
        EXPECT_LE(peak(click), 32767 / 3);
        // Tones are checked for rows 1 to 15 only, so the clicks of rows 0 and 16 have no tone
        // here to be measured against.
        if (row > 0 && row < 16) {
            EXPECT_LT(click.seconds(), sonarfile("hero-" + std::to_string(row)).seconds() / 2);
        }
    }
}
