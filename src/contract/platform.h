// The contract between the game and the outside world: the parts a program hands the game.
//
// A front end reads this folder and nothing else of the game but `frontend/driver.h`:
//   window.h        the window: what a port must give (drawing, controls, dialogs, the clock, key
//                   injection) and what it may give (the title, clipping, reading ways, ...) with
//                   the core's defaults; and WindowEvents, what the window tells the game
//   controls.h      the lists, text boxes and buttons, as data that tell a watcher of each change
//   keycodes.h      the key codes a front end turns its keys into, and the one table of their names
//   voice.h         the voice (speech channel 0) and the screen reader's link (channel 3); both optional
//   sound_device.h  the sound device and its slots
//   transcript.h    a listener of every spoken text and played sound (the scripted mode)
//   storage.h       replacing a file so that it survives a crash
//   system.h        what the program asks of the operating system (folders, signals)
//   run.h           the options of one run, the same for every front end
// Then `Driver` (frontend/driver.h) makes the game from a Platform and is the WindowEvents that the
// window is connected to: the front end turns its keys and clicks into the driver's calls and asks
// ended(), and its window hands the timer, repaints and activation to the driver.
#pragma once

#include "contract/controls.h"
#include "contract/sound_device.h"
#include "contract/storage.h"
#include "contract/transcript.h"
#include "contract/voice.h"
#include "contract/window.h"

// The outside parts the game reaches; the program chooses them at start-up. The window must be
// there; every other part may stay empty, and the core then does without it.
struct Platform {
    Window* window = nullptr;
    Voice* voice = nullptr;                // empty: no voice is ever reached, as with --no-voice
    ScreenReader* screenreader = nullptr;  // empty: no screen reader answers
    SoundDevice* sound = nullptr;          // empty: a device that plays nothing
    Transcript* transcript = nullptr;      // empty: nobody listens
    Storage* storage = nullptr;            // empty: files are replaced with the standard library alone
};
