// The window front end as a module of its own: its one entry point, which the program finds by name.
// Of the contract it implements runwindow (platform/linux_parts.h) for the program, as the module's entry.
#include "platform/linux_parts.h"
#include "platform/modules.h"

extern "C" __attribute__((visibility("default"))) int vantrel_runwindow(const RunOptions* options, Voice* voice,
                                                                        ScreenReader* screenreader,
                                                                        SoundDevice* sound, bool* nowindow) {
    return runwindow(*options, *voice, *screenreader, *sound, *nowindow);
}

// The program calls it through this type: a change on either side no longer compiles.
[[maybe_unused]] constexpr WindowEntry typed = &vantrel_runwindow;
