// Choosing the real outside parts: the ones this build has, otherwise stand-ins that do nothing.
#include "app/devices.h"

#include "platform/memory/memory_platform.h"

namespace {

// A voice or link that is never there: the game then speaks through the title and the printed line.
class AbsentVoice : public Voice {
public:
    bool open() override { return false; }
    bool speak(const std::string&, std::string& error) override {
        error = "there is no voice";
        return false;
    }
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

// Checks and loads the sound files like a real device, and plays them nowhere.
class SilentSound : public MemorySound {
public:
    void play(int, bool) override {}
};

}  // namespace

Devices makedevices(bool novoice, bool noscreenreader) {
    (void)novoice;
    (void)noscreenreader;
    Devices devices;
    devices.voice = std::make_unique<AbsentVoice>();
    devices.screenreader = std::make_unique<AbsentScreenReader>();
    devices.sound = std::make_unique<SilentSound>();
    return devices;
}
