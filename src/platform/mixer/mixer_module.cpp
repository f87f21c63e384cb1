// The sound device on SDL's own audio as a module of its own: its one entry point, which the program finds
// by name. Of SoundDevice it implements all of it, through makemixersound's device.
#include "platform/linux_parts.h"
#include "platform/modules.h"

extern "C" __attribute__((visibility("default"))) SoundDevice* vantrel_makemixersound() {
    return makemixersound().release();
}

// The program calls it through this type: a change on either side no longer compiles.
[[maybe_unused]] constexpr MixerEntry typed = &vantrel_makemixersound;
