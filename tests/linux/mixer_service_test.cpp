// The sound device on SDL's audio, heard through SDL's disk audio driver, which writes the mix to a file.
#include <pthread.h>
#include <sched.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/backends_linux.h"
#include "board_helpers.h"
#include "contract/keycodes.h"
#include "frontend/menucodes.h"
#include "mixer_capture.h"
#include "services.h"

namespace {

const std::string programfolder = std::filesystem::path(VANTREL_BINARY).parent_path().string();

// Each thread of this process by its name, with its scheduling policy.
std::vector<std::pair<std::string, int>> threadpolicies() {
    std::vector<std::pair<std::string, int>> threads;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name = readfile(task.path().string() + "/comm");
        if (!name.empty() && name.back() == '\n') name.pop_back();
        const int policy = sched_getscheduler(std::stoi(task.path().filename().string()));
        if (policy < 0) continue;  // the thread ended while the list was read
        threads.emplace_back(name, policy);
    }
    return threads;
}

}  // namespace

TEST(MixerSound, AMakesoundIsHeardWithinAHundredthOfASecondOrSo) {
    DiskAudio audio;
    TempFolder data;
    auto sound = makemixersound();
    Harness h(GameSetup{.sound = sound.get(), .programpath = programfolder, .datapath = data.path});
    const RecordingWindow& window = h.window;
    Game& game = h.open();
    ASSERT_FALSE(window.ended) << "the sound device did not open";
    ASSERT_TRUE(waituntil([&] { return audio.captured().size() > 8192; }));

    const size_t before = audio.captured().size();
    EXPECT_EQ(peaks(audio.captured(), 0), std::make_pair(0, 0));  // silence until a sound plays
    game.playsound("/sounds/menu/enter.wav");
    ASSERT_TRUE(waituntil([&] { return audio.captured().size() > before + 88200 / 4; }));
    const std::string capture = audio.captured();
    const auto [left, right] = peaks(capture, before);
    EXPECT_GT(left, 32767 / 10);
    EXPECT_EQ(left, right);  // centred
    // The first sound sample arrives within a few short buffers of the call.
    const std::vector<std::int16_t> samples = rawsamples(capture, before);
    const size_t first = std::find_if(samples.begin(), samples.end(), [](std::int16_t s) { return s != 0; }) -
                         samples.begin();
    EXPECT_LT(first / 2.0 / 22050, 0.05);
    EXPECT_TRUE(std::filesystem::exists(data.path + "/debuglog.txt") == false);
}

// F7 lowers every sound of the game by 5 decibels a step, its own menu sound first; F8 raises it again.
TEST(MixerSound, TheSoundLevelKeysAreHeardInTheMenuSoundAtTheNewLevel) {
    DiskAudio audio;
    TempFolder data;
    auto sound = makemixersound();
    Harness h(GameSetup{.sound = sound.get(), .programpath = programfolder, .datapath = data.path});
    const RecordingWindow& window = h.window;
    Game& game = h.open();
    ASSERT_FALSE(window.ended) << "the sound device did not open";
    ASSERT_TRUE(waituntil([&] { return audio.captured().size() > 8192; }));
    // The loudest sample of what one action plays, once its sound (0.18 seconds) is over.
    auto loudest = [&](auto action) {
        const size_t before = audio.captured().size();
        action();
        EXPECT_TRUE(waituntil([&] { return audio.captured().size() > before + 88200 / 2; }));
        return peaks(audio.captured(), before - before % 4).first;
    };
    constexpr int f7 = 118, f8 = 119;
    const int full = loudest([&] { game.playsound("/sounds/menu/arrows.wav"); });
    ASSERT_GT(full, 32767 / 10);
    const struct {
        int key;
        double share;
    } steps[] = {{f7, 0.562}, {f7, 0.316}, {f8, 0.562}, {f8, 1}, {f8, 1}};
    for (const auto& step : steps)
        EXPECT_NEAR(loudest([&] { game.keypress(step.key, 0); }), full * step.share, full * 0.03 + 2) << step.share;
    EXPECT_EQ(data.read("sound.ini"), " 10 \r\n");
}

TEST(MixerSound, VolumeAndPanBecomeLinearGainsOnEachSide) {
    const struct {
        int volume, pan;
        double left, right;  // share of the tone's level on each side
    } cases[] = {
        {0, 0, 1, 1},         {-600, 0, 0.501, 0.501}, {0, -2000, 1, 0.1},      {0, 2000, 0.1, 1},
        {-2000, 600, 0.05, 0.1}, {0, 10000, 0, 1},     {-5000, 0, 0.0032, 0.0032},
    };
    DiskAudio audio;
    TempFolder sounds;
    sounds.write("tone.wav", tonefile());
    auto sound = makemixersound();
    ASSERT_TRUE(sound->open());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.volume) + " " + std::to_string(c.pan));
        std::string error;
        ASSERT_TRUE(sound->load(7, sounds.path + "/tone.wav", error)) << error;
        ASSERT_TRUE(sound->setvolume(7, c.volume, error)) << error;
        ASSERT_TRUE(sound->setpan(7, c.pan, error)) << error;
        const size_t before = audio.captured().size();
        sound->play(7, false);
        // What was mixed before the call may still be on its way: the middle of the tone is measured.
        const size_t from = before + 88200 / 16, to = before + 88200 / 6;
        ASSERT_TRUE(waituntil([&] { return audio.captured().size() > to; }));
        const auto [left, right] = peaks(audio.captured(), from - from % 4, to - to % 4);
        EXPECT_NEAR(left, 16384 * c.left, 16384 * 0.02 + 2);
        EXPECT_NEAR(right, 16384 * c.right, 16384 * 0.02 + 2);
        sound->stop(7);
    }
}

TEST(MixerSound, EachSlotPlaysOnItsOwnAndAReloadStopsTheOldSound) {
    DiskAudio audio;
    TempFolder sounds;
    sounds.write("tone.wav", tonefile());
    auto sound = makemixersound();
    ASSERT_TRUE(sound->open());
    std::string error;
    EXPECT_FALSE(sound->loaded(3));
    ASSERT_TRUE(sound->load(3, sounds.path + "/tone.wav", error));
    ASSERT_TRUE(sound->load(4, sounds.path + "/tone.wav", error));
    ASSERT_TRUE(sound->setpan(3, -10000, error));
    ASSERT_TRUE(sound->setpan(4, 10000, error));
    size_t before = audio.captured().size();
    sound->play(3, true);
    sound->play(4, false);
    ASSERT_TRUE(waituntil([&] { return audio.captured().size() > before + 88200 / 8; }));
    auto [left, right] = peaks(audio.captured(), before);
    EXPECT_NEAR(left, 16384, 400);  // both at once, one on each side
    EXPECT_NEAR(right, 16384, 400);

    // Loading the slot again stops its looping sound: soon only silence is written.
    ASSERT_TRUE(sound->load(3, sounds.path + "/tone.wav", error));
    ASSERT_TRUE(waituntil([&] { return audio.captured().size() > before + 88200; }));
    before = audio.captured().size();
    ASSERT_TRUE(waituntil([&] { return audio.captured().size() > before + 88200 / 8; }));
    EXPECT_EQ(peaks(audio.captured(), before), std::make_pair(0, 0));

    EXPECT_FALSE(sound->load(5, sounds.path + "/missing.wav", error));
    EXPECT_FALSE(error.empty());
    // The rotation's 50 slots, the cues' and the sonar's above them, and no more.
    EXPECT_TRUE(sound->load(devicesoundslots - 1, sounds.path + "/tone.wav", error)) << error;
    EXPECT_FALSE(sound->load(devicesoundslots, sounds.path + "/tone.wav", error));
}

TEST(MixerSound, NoAudioDeviceStopsTheGameWithTheStartUpMessage) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    TempFolder data;
    auto sound = makemixersound();
    Harness h(GameSetup{.sound = sound.get(), .programpath = programfolder, .datapath = data.path});
    h.open();
    EXPECT_TRUE(h.window.ended);
    bool told = false;
    for (const std::string& line : h.recorder.lines) told = told || line.find("Unable to start DirectSound.") != std::string::npos;
    EXPECT_TRUE(told);
}

// A mixing step woken late would hold a key's sound back: SDL's mixing thread runs with real-time
// scheduling where the process may use it, and the game's own thread is left as it was.
TEST(MixerSound, TheMixingThreadRunsRealTimeAndTheGameThreadKeepsItsScheduling) {
    DiskAudio audio;
    const int before = sched_getscheduler(0);
    auto sound = makemixersound();
    ASSERT_TRUE(sound->open());
    EXPECT_EQ(sched_getscheduler(0), before);
    // Whether the system grants real-time scheduling here, tried on a thread of the test's own.
    bool allowed = false;
    std::thread([&] {
        sched_param lowest{};
        lowest.sched_priority = sched_get_priority_min(SCHED_RR);
        allowed = pthread_setschedparam(pthread_self(), SCHED_RR, &lowest) == 0;
    }).join();
    // SDL names its mixing thread from inside it, so the name may come a moment after the opening.
    std::vector<std::pair<std::string, int>> mixing;
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (mixing.empty() && std::chrono::steady_clock::now() < limit) {
        for (const auto& thread : threadpolicies())
            if (thread.first.rfind("SDLAudio", 0) == 0) mixing.push_back(thread);
        if (mixing.empty()) std::this_thread::yield();
    }
    ASSERT_FALSE(mixing.empty());
    for (const auto& [name, policy] : mixing)
        EXPECT_EQ(policy & ~SCHED_RESET_ON_FORK, allowed ? SCHED_RR : before) << name;
}

namespace {

// One sound heard in a capture: where it starts and ends (in frames) and its samples.
struct Heard {
    size_t from, to;
    int left = 0, right = 0;  // peaks
    std::vector<double> mono;
};

// The sounds of a capture, each ended by at least `gap` frames of silence.
std::vector<Heard> heardsounds(const std::vector<std::int16_t>& samples, size_t gap) {
    std::vector<Heard> found;
    size_t quiet = gap;
    for (size_t frame = 0; frame * 2 + 1 < samples.size(); frame++) {
        const int l = samples[frame * 2], r = samples[frame * 2 + 1];
        if (l == 0 && r == 0) {
            quiet++;
            continue;
        }
        if (quiet >= gap) found.push_back(Heard{frame, frame, 0, 0, {}});
        quiet = 0;
        Heard& h = found.back();
        h.to = frame + 1;
        h.left = std::max(h.left, std::abs(l));
        h.right = std::max(h.right, std::abs(r));
        h.mono.resize(h.to - h.from, 0.0);
        h.mono.back() = l + r;
    }
    return found;
}

double strength(const std::vector<double>& mono, double hz) {
    const double w = 2 * 3.14159265358979 * hz / 22050;
    double s1 = 0, s2 = 0;
    for (double x : mono) {
        const double s = x + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return std::sqrt(std::max(0.0, s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2));
}

// The sonar's row pitches, 0 above the board to 16 below it; the row whose pitch a sound has most of.
const double rowhz[] = {1318.51, 1174.66, 1046.50, 880.00, 783.99, 659.26, 587.33, 523.25, 440.00,
                        392.00,  329.63,  293.66,  261.63,  220.00, 196.00, 164.81, 146.83};
int pitchrow(const std::vector<double>& mono) {
    int best = 0;
    for (int row = 1; row < 17; row++)
        if (strength(mono, rowhz[row]) > strength(mono, rowhz[best])) best = row;
    return best;
}

}  // namespace

// S on a board of 5 by 5 with Ann selected at C 3: Tony at A 1, Bo at C 1, Ann, the netted Joe at E 5,
// then the edges west and east of Ann, north and south of her. The mix is measured sound by sound.
TEST(MixerSound, TheSonarsSweepIsHeardOneByOnePannedByColumnPitchedByRowWithinASecond) {
    DiskAudio audio;
    TempFolder data;
    Recorder recorder;
    RecordingWindow window{recorder};
    RecordingVoice voice;
    RecordingScreenReader screenreader;
    auto sound = makemixersound();
    Driver driver(Platform{&window, &voice, &screenreader, sound.get(), &recorder}, programfolder, data.path);
    Game& game = driver.game();
    game.random.seed(1);
    game.Form_Load();
    ASSERT_FALSE(window.ended) << "the sound device did not open";
    emptyboard(game, 5, 5);
    placeperson(game, "Ann", 1, 3, 3, 25, 5, 2);
    placeperson(game, "Tony", 2, 1, 1, 16, 4, 1);
    placeperson(game, "Bo", 1, 3, 1, 25, 5, 1);
    const int joe = placeperson(game, "Joe", 2, 5, 5, 16, 4, 1);
    game.Mob[joe].status = "[Netted]";
    game.menu = menunone;
    game.lookmode = lookcursor;
    ASSERT_TRUE(waituntil([&] { return audio.captured().size() > 8192; }));

    size_t before = audio.captured().size();
    before -= before % 4;
    game.keypress(keyS, 0);
    ASSERT_TRUE(waituntil([&] { return audio.captured().size() > before + 88200 * 3 / 2; }));
    const std::vector<Heard> heard = heardsounds(rawsamples(audio.captured(), before), 22050 / 100);

    const struct {
        const char* what;
        double pan;  // -1 left to 1 right
        int row;     // its pitch's
        bool click;
    } sweep[] = {{"Tony", -0.4, 1, false},  {"Bo", 0, 1, false},          {"Ann", 0, 3, false},
                 {"Joe", 0.4, 5, false},    {"west edge", -0.5, 3, true}, {"east edge", 0.5, 3, true},
                 {"north edge", 0, 0, true}, {"south edge", 0, 6, true}};
    ASSERT_EQ(heard.size(), std::size(sweep));
    const double startms = heard[0].from * 1000.0 / 22050;
    for (size_t k = 0; k < heard.size(); k++) {
        const Heard& h = heard[k];
        const auto& want = sweep[k];
        SCOPED_TRACE(want.what);
        // On the beat, within a mixing buffer or so.
        EXPECT_NEAR(h.from * 1000.0 / 22050 - startms, 110.0 * k, 20);
        const double ms = (h.to - h.from) * 1000.0 / 22050;
        if (want.click) {
            EXPECT_LT(ms, 25);
        } else {
            EXPECT_NEAR(ms, 70, 6);
            EXPECT_EQ(pitchrow(h.mono), want.row);
        }
        // The pan lowers the far side by its share of 100 decibels.
        if (want.pan == 0) {
            EXPECT_NEAR(h.left, h.right, 2);
        } else {
            const double far = std::pow(10.0, -std::abs(want.pan) * 5);
            const int nearside = want.pan < 0 ? h.left : h.right, farside = want.pan < 0 ? h.right : h.left;
            EXPECT_NEAR(farside, nearside * far, nearside * far * 0.3 + 2);
        }
    }
    // The north edge clicks higher than the board's top row, the south lower than the hero's.
    EXPECT_LE(pitchrow(heard[6].mono), 1);
    EXPECT_GE(pitchrow(heard[7].mono), 4);
    // An enemy buzzes (strong overtones), a hero rings; the netted Joe is softer than Tony.
    const auto third = [](const Heard& h, int row) {
        return strength(h.mono, 3 * rowhz[row]) / strength(h.mono, rowhz[row]);
    };
    EXPECT_GT(third(heard[0], 1), 2 * third(heard[1], 1));
    EXPECT_LT(std::max(heard[3].left, heard[3].right), 0.6 * std::max(heard[0].left, heard[0].right));
    // All of it within one second.
    EXPECT_LE((heard.back().to - heard.front().from) * 1000.0 / 22050, 1000);
}
