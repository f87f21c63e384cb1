// Choosing the real outside parts: speech-dispatcher, the Orca link and SDL2_mixer, or a part that
// is never there when the command line leaves it out.
#include "app/devices.h"

#include "platform/outside.h"

namespace {

// A voice or link that is never there: the game then speaks through the title and the printed line.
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

}  // namespace

Devices makedevices(bool novoice, bool noscreenreader) {
    Devices devices;
    devices.voice = novoice ? std::make_unique<AbsentVoice>() : makespeechvoice();
    devices.screenreader = noscreenreader ? std::make_unique<AbsentScreenReader>() : makescreenreaderlink();
    devices.sound = makemixersound();
    devices.storage = makedurablestorage();
    return devices;
}
