// A sound device made on a thread of its own while start-up goes on, and opened there too when the
// program asks for that, so that the game waits for neither until it first uses the device.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "contract/sound_device.h"

// What the maker gives: the device, or nullptr and why there is none.
struct MadeSound {
    std::unique_ptr<SoundDevice> device;
    std::string error;
};

// Whether the thread that makes the device opens it as well: `later` waits, once the device is
// made, for decide().
enum class OpenEarly { no, yes, later };

class PreparedSound : public SoundDevice {
public:
    // Starts `make` at once on a thread of its own; with OpenEarly::yes the thread then opens the
    // device, and the game's first open() takes that opening's answer instead of opening again.
    // A process out of threads runs both on the caller's thread when the game first asks.
    PreparedSound(std::function<MadeSound()> make, OpenEarly early);
    // Waits for a preparation still under way (one still waiting for decide() opens nothing); the
    // device closes with its own end.
    ~PreparedSound() override;

    // With OpenEarly::later: whether the thread opens the device. Only the first decision counts.
    void decide(bool openearly);

    bool open() override;
    bool load(int slot, const std::string& path, std::string& error) override;
    bool loaded(int slot) const override;
    void stop(int slot) override;
    bool setvolume(int slot, int volume, std::string& error) override;
    bool setpan(int slot, int pan, std::string& error) override;
    void play(int slot, bool loop) override;
    void playafter(int slot, int delayms) override;

private:
    struct Prepared {
        MadeSound made;
        bool opened = false;  // the early opening succeeded
    };
    mutable std::promise<bool> decision;
    mutable bool decided = false;
    mutable std::future<Prepared> preparing;
    mutable Prepared got;
    mutable bool answerowed = false;  // an early opening's answer the game's open() has not taken
    mutable bool early;  // the game's first open takes the thread's answer, once there is one

    void settle(bool openearly) const;

    // The device, once made; nullptr when it could not be.
    SoundDevice* device() const;
};
