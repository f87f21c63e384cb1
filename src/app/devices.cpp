// Choosing the real outside parts: speech-dispatcher, the Orca link and the sound on SDL's audio (or the stand-ins of
// a build without them), or a part that is never there when the command line leaves it out.
#include "app/devices.h"

#include "app/backends_linux.h"
#include "contract/absent_parts.h"

Devices makedevices(bool novoice, bool noscreenreader) {
    Devices devices;
    devices.voice = novoice ? std::make_unique<AbsentVoice>() : makespeechvoice();
    devices.screenreader = noscreenreader ? std::make_unique<AbsentScreenReader>() : makescreenreaderlink();
    devices.sound = makepreparedsound();
    return devices;
}
