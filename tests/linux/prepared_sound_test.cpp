// The program's sound device prepared on a thread of its own: made and, where asked, opened there,
// its answer taken by the game's first open, every call passed on, and closed with no thread left.
#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/prepared_sound.h"

namespace {

// What the device saw; shared with the test, since the device goes with the prepared sound.
struct Seen {
    std::atomic<int> made{0}, opens{0}, closes{0};
    std::atomic<pid_t> madeon{0}, openedon{0};
    std::vector<std::string> calls;  // the calls after the opening, on the game's thread only
};

class FakeSound : public SoundDevice {
public:
    FakeSound(Seen& seen, bool opens) : seen(seen), opens(opens) {}
    ~FakeSound() override { seen.closes++; }
    bool open() override {
        seen.opens++;
        seen.openedon = gettid();
        return opens;
    }
    bool load(int slot, const std::string& path, std::string&) override {
        note("load " + std::to_string(slot) + " " + path);
        return true;
    }
    bool loaded(int slot) const override { return slot == 3; }
    void stop(int slot) override { note("stop " + std::to_string(slot)); }
    bool setvolume(int slot, int volume, std::string&) override {
        note("volume " + std::to_string(slot) + " " + std::to_string(volume));
        return true;
    }
    bool setpan(int slot, int pan, std::string&) override {
        note("pan " + std::to_string(slot) + " " + std::to_string(pan));
        return true;
    }
    void play(int slot, bool loop) override { note("play " + std::to_string(slot) + (loop ? " looping" : "")); }
    void playafter(int slot, int delayms) override {
        note("play " + std::to_string(slot) + " after " + std::to_string(delayms));
    }

private:
    Seen& seen;
    bool opens;
    void note(const std::string& call) { seen.calls.push_back(call); }
};

std::function<MadeSound()> maker(Seen& seen, bool opens) {
    return [&seen, opens] {
        seen.made++;
        seen.madeon = gettid();
        return MadeSound{std::make_unique<FakeSound>(seen, opens), ""};
    };
}

bool running(pid_t thread) {
    std::error_code missing;
    return thread != 0 && std::filesystem::exists("/proc/self/task/" + std::to_string(thread), missing);
}

}  // namespace

// Opened early, the device is opened once, on the preparing thread, and the first open gives that
// opening's answer, whatever it was; a later open asks the device again.
TEST(PreparedSound, AnEarlyOpeningIsTheFirstOpensAnswerAndHappensOnItsOwnThread) {
    for (const bool opens : {true, false}) {
        Seen seen;
        {
            PreparedSound sound(maker(seen, opens), OpenEarly::yes);
            EXPECT_EQ(sound.open(), opens) << opens;
            EXPECT_EQ(seen.made.load(), 1);
            EXPECT_EQ(seen.opens.load(), 1) << "the game's open opened the device again";
            EXPECT_NE(seen.openedon.load(), gettid());
            EXPECT_EQ(seen.openedon.load(), seen.madeon.load());
            EXPECT_EQ(sound.open(), opens);
            EXPECT_EQ(seen.opens.load(), 2);
            EXPECT_EQ(seen.openedon.load(), gettid());
        }
        EXPECT_EQ(seen.closes.load(), 1);
        EXPECT_FALSE(running(seen.madeon.load())) << "the preparing thread outlived the device";
    }
}

// Without the early opening the device is made on its own thread but opened by the game's open, on
// the game's thread.
TEST(PreparedSound, WithoutTheEarlyOpeningTheGamesOpenOpensTheDevice) {
    Seen seen;
    {
        PreparedSound sound(maker(seen, true), OpenEarly::no);
        EXPECT_TRUE(sound.open());
        EXPECT_EQ(seen.opens.load(), 1);
        EXPECT_EQ(seen.openedon.load(), gettid());
        EXPECT_NE(seen.madeon.load(), gettid());
    }
    EXPECT_EQ(seen.closes.load(), 1);
    EXPECT_FALSE(running(seen.madeon.load()));
}

// A program that never opens the device (it ends before its sound step) still closes the device
// the preparation opened, and leaves no thread behind.
TEST(PreparedSound, ADevicePreparedAndNeverUsedIsClosedWithNoThreadLeft) {
    for (const OpenEarly early : {OpenEarly::yes, OpenEarly::no}) {
        Seen seen;
        { PreparedSound sound(maker(seen, true), early); }
        EXPECT_EQ(seen.made.load(), 1);
        EXPECT_EQ(seen.opens.load(), early == OpenEarly::yes ? 1 : 0);
        EXPECT_EQ(seen.closes.load(), 1);
        EXPECT_FALSE(running(seen.madeon.load()));
    }
}

// Every call reaches the device with its arguments; a play after a wait stays one, where it had
// been played at once.
TEST(PreparedSound, EveryCallReachesTheDevice) {
    Seen seen;
    PreparedSound sound(maker(seen, true), OpenEarly::yes);
    ASSERT_TRUE(sound.open());
    std::string error;
    EXPECT_TRUE(sound.load(3, "/sounds/tone.wav", error));
    EXPECT_TRUE(sound.loaded(3));
    EXPECT_FALSE(sound.loaded(4));
    EXPECT_TRUE(sound.setvolume(3, -1200, error));
    EXPECT_TRUE(sound.setpan(3, 2500, error));
    sound.play(3, true);
    sound.stop(3);
    sound.playafter(3, 250);
    EXPECT_EQ(seen.calls, (std::vector<std::string>{"load 3 /sounds/tone.wav", "volume 3 -1200", "pan 3 2500",
                                                    "play 3 looping", "stop 3", "play 3 after 250"}));
    EXPECT_TRUE(error.empty()) << error;
}

// Without a device (its module could not be loaded) nothing opens, and each call that reports an
// error gives the reason there is none.
TEST(PreparedSound, WithoutADeviceNothingOpensAndErrorsSayWhy) {
    for (const OpenEarly early : {OpenEarly::yes, OpenEarly::no}) {
        PreparedSound sound([] { return MadeSound{nullptr, "no vantrel-mixer.so here"}; }, early);
        EXPECT_FALSE(sound.open());
        EXPECT_FALSE(sound.open());
        std::string error;
        EXPECT_FALSE(sound.load(1, "/sounds/tone.wav", error));
        EXPECT_EQ(error, "no vantrel-mixer.so here");
        error.clear();
        EXPECT_FALSE(sound.setvolume(1, 0, error));
        EXPECT_EQ(error, "no vantrel-mixer.so here");
        error.clear();
        EXPECT_FALSE(sound.setpan(1, 0, error));
        EXPECT_EQ(error, "no vantrel-mixer.so here");
        EXPECT_FALSE(sound.loaded(1));
        sound.play(1, false);
        sound.playafter(1, 10);
        sound.stop(1);
    }
}

// Told later, the thread makes the device and waits: told to open, it opens the device itself;
// told not to, or never told, the game's open opens it on the game's thread, and a device never
// told nor used is closed unopened.
TEST(PreparedSound, APreparationToldLaterOpensOnlyWhenToldTo) {
    struct Case {
        const char* name;
        bool decides, early, opens;
    };
    for (const Case c : {Case{"told to open", true, true, true}, Case{"told not to", true, false, true},
                         Case{"never told", false, false, true}, Case{"never told nor used", false, false, false}}) {
        Seen seen;
        {
            PreparedSound sound(maker(seen, true), OpenEarly::later);
            if (c.decides) sound.decide(c.early);
            if (c.opens) {
                EXPECT_TRUE(sound.open()) << c.name;
                EXPECT_EQ(seen.opens.load(), 1) << c.name;
                EXPECT_EQ(seen.openedon.load() == gettid(), !c.early) << c.name;
                sound.decide(!c.early);  // too late: only the first decision counts
                EXPECT_TRUE(sound.open()) << c.name;
                EXPECT_EQ(seen.opens.load(), 2) << c.name;
            }
        }
        EXPECT_EQ(seen.made.load(), 1) << c.name;
        EXPECT_EQ(seen.opens.load(), c.opens ? 2 : 0) << c.name;
        EXPECT_EQ(seen.closes.load(), 1) << c.name;
        EXPECT_FALSE(running(seen.madeon.load())) << c.name;
    }
}
