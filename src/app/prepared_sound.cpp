// The sound device prepared on a thread of its own: made, and opened where asked, while the game's
// start-up goes on; the game's first use waits for it.
#include "app/prepared_sound.h"

#include <chrono>
#include <iostream>
#include <system_error>
#include <utility>

PreparedSound::PreparedSound(std::function<MadeSound()> make, OpenEarly openearly)
    : early(openearly == OpenEarly::yes) {
    if (openearly != OpenEarly::later) settle(openearly == OpenEarly::yes);
    auto prepare = [make = std::move(make), told = decision.get_future()]() mutable {
        Prepared prepared{make(), false};
        // A deferred run (no thread) comes with the game's first use, after the decision.
        if (told.get() && prepared.made.device) prepared.opened = prepared.made.device->open();
        return prepared;
    };
    try {
        preparing = std::async(std::launch::async | std::launch::deferred, std::move(prepare));
    } catch (const std::system_error&) {
        // Not even a deferred task could be made: there is no device, as without its module.
        got.made.error = "the sound device could not be prepared";
    }
}

// A preparation still waiting to be told is told not to open; the device it made goes with `got`.
// One deferred for want of a thread has not run, and is not run now only to be closed.
PreparedSound::~PreparedSound() {
    settle(false);
    if (preparing.valid() && preparing.wait_for(std::chrono::seconds(0)) != std::future_status::deferred)
        preparing.wait();
}

void PreparedSound::decide(bool openearly) { settle(openearly); }

void PreparedSound::settle(bool openearly) const {
    if (decided) return;
    decided = true;
    early = openearly;
    decision.set_value(openearly);
}

SoundDevice* PreparedSound::device() const {
    // A game that uses the device before deciding opens it itself.
    settle(false);
    if (preparing.valid()) {
        got = preparing.get();
        answerowed = early;
        if (!got.made.device) std::cerr << "vantrel: no sound: " << got.made.error << "\n";
    }
    return got.made.device.get();
}

// The early opening's answer is the first open's; a later open asks the device again, as it would
// without the early opening.
bool PreparedSound::open() {
    SoundDevice* sound = device();
    if (answerowed) {
        answerowed = false;
        return got.opened;
    }
    return sound && sound->open();
}

bool PreparedSound::load(int slot, const std::string& path, std::string& error) {
    SoundDevice* sound = device();
    if (!sound) error = got.made.error;
    return sound && sound->load(slot, path, error);
}

bool PreparedSound::loaded(int slot) const {
    const SoundDevice* sound = device();
    return sound && sound->loaded(slot);
}

void PreparedSound::stop(int slot) {
    if (SoundDevice* sound = device()) sound->stop(slot);
}

bool PreparedSound::setvolume(int slot, int volume, std::string& error) {
    SoundDevice* sound = device();
    if (!sound) error = got.made.error;
    return sound && sound->setvolume(slot, volume, error);
}

bool PreparedSound::setpan(int slot, int pan, std::string& error) {
    SoundDevice* sound = device();
    if (!sound) error = got.made.error;
    return sound && sound->setpan(slot, pan, error);
}

void PreparedSound::play(int slot, bool loop) {
    if (SoundDevice* sound = device()) sound->play(slot, loop);
}

void PreparedSound::playafter(int slot, int delayms) {
    if (SoundDevice* sound = device()) sound->playafter(slot, delayms);
}
