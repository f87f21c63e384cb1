// The parts a Linux program is made of, as the program makes them: voice, screen-reader link, sound
// device and the two front ends. Each is implemented in its own folder of src/platform/, or by a
// stand-in in src/platform/absent/ when the build leaves that folder out.
#pragma once

#include <memory>

#include "contract/run.h"
#include "contract/sound_device.h"
#include "contract/voice.h"

// Whether the voice may start a speech-dispatcher of its own when none is running.
enum class Autospawn { no, yes };

// Speech channel 0 on speech-dispatcher, at SPEECHD_ADDRESS when that is set. Its sending thread
// starts at once, so make it before anything loads libraries on another thread; nothing connects
// before the game's own open().
std::unique_ptr<Voice> makespeechvoice(Autospawn autospawn = Autospawn::yes);

// Speech channel 3: the Orca screen reader's service on the session D-Bus. No call waits longer
// than `timeoutms` for an answer.
std::unique_ptr<ScreenReader> makescreenreaderlink(int timeoutms = 250);

// The sound device on SDL's own audio: 90 slots, each a channel of its own, mixed here. Destroy it
// before SDL_Quit.
std::unique_ptr<SoundDevice> makemixersound();

// The program's sound device: makemixersound's, made from now on on a thread of its own, which
// then waits to be told by opensoundearly whether it opens the device too, so that start-up's
// open() only takes the answer. Only a program that will open the device and uses no other part of
// SDL meanwhile asks for the early opening; a device used before it is told opens as it is asked.
std::unique_ptr<SoundDevice> makepreparedsound();
void opensoundearly(SoundDevice& sound, bool early);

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
