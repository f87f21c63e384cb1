// The front ends a Linux build may have, as the program calls them: each is implemented in its own
// folder of src/platform/, or by a stand-in in src/platform/absent/ when the build leaves it out.
#pragma once

#include "contract/run.h"
#include "contract/sound_device.h"
#include "contract/voice.h"

// True when there is a display to open a window on.
bool displayavailable();

// Runs the whole game in a window until it ends; returns the exit status. `nowindow` is set when no
// window could be opened, and then nothing has run.
int runwindow(const RunOptions& options, Voice& voice, ScreenReader& screenreader, SoundDevice& sound,
              bool& nowindow);

// Runs the whole game with keys from standard input and the mirror on standard output; the terminal
// is restored however the run ends. Returns the exit status (130 after Control+C).
int runterminal(const RunOptions& options, Voice& voice, ScreenReader& screenreader, SoundDevice& sound);

// Prints the key code and shift state the game would receive for each key pressed, until Control+C
// or the end of input; shows whether the terminal tells Shift+Enter and the like apart.
int runkeytest();
