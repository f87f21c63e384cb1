// The sound device as the program reaches it: the mixer's module, loaded on a thread of its own from
// the moment the device is made, and opened there too when the program knows it will open it, while
// start-up goes on; waited for only when the game first uses the device.
#include "app/backends_linux.h"
#include "app/prepared_sound.h"
#include "platform/modules.h"

namespace {

// Without its module the device never opens, and start-up says so as for a machine without sound.
MadeSound loadmixer() {
    MadeSound mixer;
    if (const auto entry = reinterpret_cast<MixerEntry>(moduleentry(mixermodule, mixerentry, mixer.error)))
        mixer.device.reset(entry());
    return mixer;
}

}  // namespace

std::unique_ptr<SoundDevice> makepreparedsound() { return std::make_unique<PreparedSound>(loadmixer, OpenEarly::later); }

void opensoundearly(SoundDevice& sound, bool early) {
    if (auto* prepared = dynamic_cast<PreparedSound*>(&sound)) prepared->decide(early);
}
