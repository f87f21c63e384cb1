// Outside parts that are never there: a voice or screen-reader link that cannot be reached, and a
// sound device that opens and plays nothing. The driver fills a platform's empty parts with them;
// the command line's --no-voice and --no-screen-reader use the first two, and a build without a
// back end uses them all in its place.
#pragma once

#include <string>
#include <vector>

#include "contract/sound_device.h"
#include "contract/voice.h"

// A voice that is never there: the game then speaks through the title and the printed line.
class AbsentVoice : public Voice {
public:
    bool open() override { return false; }
    std::vector<std::string> speak(const std::string&) override { return {"there is no voice"}; }
    bool setrate(int, std::string& error) override {
        error = "there is no voice";
        return false;
    }
};

class AbsentScreenReader : public ScreenReader {
public:
    bool open() override { return false; }
    bool say(const std::string&, std::string& error) override {
        error = "the screen reader is not running";
        return false;
    }
};

// A build without a sound back end plays silently rather than refusing to start.
class SilentSound : public SoundDevice {
public:
    bool open() override { return true; }
    bool load(int slot, const std::string&, std::string&) override {
        if (slot >= 0 && slot < devicesoundslots) held[slot] = true;
        return true;
    }
    bool loaded(int slot) const override { return slot >= 0 && slot < devicesoundslots && held[slot]; }
    void stop(int) override {}
    bool setvolume(int, int, std::string&) override { return true; }
    bool setpan(int, int, std::string&) override { return true; }
    void play(int, bool) override {}

private:
    bool held[devicesoundslots] = {};
};
