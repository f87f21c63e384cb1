// Playing the game in the window; nothing of SDL shows here, so the program's main can include it.
#pragma once

#include <string>

#include "contract/sound_device.h"
#include "contract/storage.h"
#include "contract/voice.h"

struct WindowOptions {
    std::string apppath;   // the program folder (sounds)
    std::string datapath;  // progress.ini, game.sav, debuglog.txt
    unsigned long long seed = 0;
    std::string transcript;  // when not empty: every spoken text, sound and read line written there
    Storage* storage = nullptr;  // how files are replaced; empty: plainly
    bool alreadyrunning = false;  // another program holds the data folder
};

// True when there is a display to open a window on.
bool displayavailable();

// Runs the whole game in a window until it ends; returns the exit status. `nowindow` is set when no
// window could be opened, and then nothing has run.
int runwindow(const WindowOptions& options, Voice& voice, ScreenReader& screenreader, SoundDevice& sound,
              bool& nowindow);
