// The sound device: a fixed set of slots, each holding one loaded sound that plays on its own.
#pragma once

#include <string>

// Every device has this many slots: the game's rotation uses 0 to 49, its event cues those above,
// the sonar's sweep 60 and up.
constexpr int devicesoundslots = 90;

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Opens the device; false when no sound can be played at all.
    virtual bool open() = 0;
    // Loads a wave file (an existing path) into a slot, replacing what it held, stopped.
    virtual bool load(int slot, const std::string& path, std::string& error) = 0;
    virtual bool loaded(int slot) const = 0;
    virtual void stop(int slot) = 0;
    // Volume in hundredths of a decibel below full (-5000 to 0); pan -10000 (left) to 10000 (right).
    virtual bool setvolume(int slot, int volume, std::string& error) = 0;
    virtual bool setpan(int slot, int pan, std::string& error) = 0;
    // Starts the slot's sound (looping when `loop`) and returns at once.
    virtual void play(int slot, bool loop) = 0;
    // Starts the slot's sound once, `delayms` milliseconds from now, and returns at once: the wait is
    // part of the sound, so a stop or a new play of the slot ends it too. A device that cannot wait
    // plays it at once.
    virtual void playafter(int slot, int delayms) {
        (void)delayms;
        play(slot, false);
    }
};
