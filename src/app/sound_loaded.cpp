// The sound device as the program reaches it: the mixer's module, loaded on a thread of its own from
// the moment the device is made, while start-up goes on, and waited for only when the game first
// uses the device.
#include <future>
#include <iostream>
#include <system_error>

#include "app/backends_linux.h"
#include "platform/modules.h"

namespace {

struct Mixer {
    std::unique_ptr<SoundDevice> device;
    std::string error;  // why there is none
};

Mixer loadmixer() {
    Mixer mixer;
    if (const auto entry = reinterpret_cast<MixerEntry>(moduleentry(mixermodule, mixerentry, mixer.error)))
        mixer.device.reset(entry());
    return mixer;
}

// Without its module the device never opens, and start-up says so as for a machine without sound.
class LoadedSound : public SoundDevice {
public:
    // A process out of threads loads the module when the game first asks for the device.
    LoadedSound() : loading(std::async(std::launch::async | std::launch::deferred, loadmixer)) {}
    // A load still under way is waited for as the device goes (the future's own end), and a
    // device it made goes with it, before the program's end.

    bool open() override {
        SoundDevice* device = mixer();
        return device && device->open();
    }
    bool load(int slot, const std::string& path, std::string& error) override {
        SoundDevice* device = mixer();
        if (!device) error = got.error;
        return device && device->load(slot, path, error);
    }
    bool loaded(int slot) const override {
        const SoundDevice* device = mixer();
        return device && device->loaded(slot);
    }
    void stop(int slot) override {
        if (SoundDevice* device = mixer()) device->stop(slot);
    }
    bool setvolume(int slot, int volume, std::string& error) override {
        SoundDevice* device = mixer();
        if (!device) error = got.error;
        return device && device->setvolume(slot, volume, error);
    }
    bool setpan(int slot, int pan, std::string& error) override {
        SoundDevice* device = mixer();
        if (!device) error = got.error;
        return device && device->setpan(slot, pan, error);
    }
    void play(int slot, bool loop) override {
        if (SoundDevice* device = mixer()) device->play(slot, loop);
    }

private:
    mutable std::future<Mixer> loading;
    mutable Mixer got;

    // The module's device, once it is loaded; nullptr when it could not be.
    SoundDevice* mixer() const {
        if (loading.valid()) {
            got = loading.get();
            if (!got.device) std::cerr << "vantrel: no sound: " << got.error << "\n";
        }
        return got.device.get();
    }
};

}  // namespace

std::unique_ptr<SoundDevice> makemixersound() { return std::make_unique<LoadedSound>(); }
