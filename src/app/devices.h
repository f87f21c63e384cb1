// The voice, screen-reader link and sound device of a real run, made once for the whole program.
#pragma once

#include <memory>

#include "contract/sound_device.h"
#include "contract/voice.h"

struct Devices {
    std::unique_ptr<Voice> voice;
    std::unique_ptr<ScreenReader> screenreader;
    std::unique_ptr<SoundDevice> sound;
};

// `novoice` and `noscreenreader` leave that part out, as if it could not be reached. The voice's
// sender is made first: the sound device is prepared on a thread of its own from now on, and a
// thread made while it loads its libraries would wait for them. The sound device waits, once made,
// for opensoundearly.
Devices makedevices(bool novoice, bool noscreenreader);
