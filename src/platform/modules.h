// The back ends the program loads as modules only when it chooses them: their files and entry
// points, the same on both sides, and the loading, which the system's part does.
#pragma once

#include <string>

#include "contract/run.h"
#include "contract/sound_device.h"
#include "contract/voice.h"

// The window front end (src/platform/sdl): runwindow's arguments, as pointers.
inline constexpr const char* windowmodule = "vantrel-window.so";
inline constexpr const char* windowentry = "vantrel_runwindow";
using WindowEntry = int (*)(const RunOptions*, Voice*, ScreenReader*, SoundDevice*, bool*);

// The sound device on SDL's own audio (src/platform/mixer): a new device, the caller's to delete.
inline constexpr const char* mixermodule = "vantrel-mixer.so";
inline constexpr const char* mixerentry = "vantrel_makemixersound";
using MixerEntry = SoundDevice* (*)();

// The entry point `entry` of the module `file`, found beside the program, or else in
// ../lib/games/vantrel/ from the program's folder, where an installed game keeps its modules;
// nullptr and why when it cannot be loaded. A loaded module stays for the whole run.
void* moduleentry(const std::string& file, const char* entry, std::string& error);
