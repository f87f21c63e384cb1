// Playing the game in the terminal, and a key test that shows what the game would receive.
#pragma once

#include <string>

#include "contract/sound_device.h"
#include "contract/storage.h"
#include "contract/voice.h"

struct TerminalOptions {
    std::string apppath;   // the program folder (sounds)
    std::string datapath;  // progress.ini, game.sav, debuglog.txt
    unsigned long long seed = 0;
    Storage* storage = nullptr;  // how files are replaced; empty: plainly
    bool alreadyrunning = false;  // another program holds the data folder
    std::string transcript;  // when not empty: every spoken text, sound and read line written there
};

// Runs the whole game with keys from standard input and the mirror on standard output; the terminal
// is restored however the run ends. Returns the exit status (130 after Control+C).
int runterminal(const TerminalOptions& options, Voice& voice, ScreenReader& screenreader, SoundDevice& sound);

// Prints the key code and shift state the game would receive for each key pressed, until Control+C
// or the end of input; shows whether the terminal tells Shift+Enter and the like apart.
int runkeytest();
