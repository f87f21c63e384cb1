// Creating the Linux outside parts that the program hands to the game: voice, screen-reader link and
// sound device, each made in its folder of src/platform/ or by a stand-in in src/platform/absent/.
#pragma once

#include <memory>

#include "contract/sound_device.h"
#include "contract/voice.h"

// Whether the voice may start a speech-dispatcher of its own when none is running.
enum class Autospawn { no, yes };

// Speech channel 0 on speech-dispatcher, at SPEECHD_ADDRESS when that is set. Nothing connects
// before the game's own open().
std::unique_ptr<Voice> makespeechvoice(Autospawn autospawn = Autospawn::yes);

// Speech channel 3: the Orca screen reader's service on the session D-Bus. No call waits longer
// than `timeoutms` for an answer.
std::unique_ptr<ScreenReader> makescreenreaderlink(int timeoutms = 250);

// The sound device on SDL's own audio: 60 slots, each a channel of its own, mixed here. Destroy it
// before SDL_Quit.
std::unique_ptr<SoundDevice> makemixersound();
