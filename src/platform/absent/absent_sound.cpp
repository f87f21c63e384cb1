// Implements makemixersound and makepreparedsound for a build without the mixer: a device that
// plays nothing.
#include "platform/linux_parts.h"
#include "contract/absent_parts.h"

std::unique_ptr<SoundDevice> makemixersound() { return std::make_unique<SilentSound>(); }

std::unique_ptr<SoundDevice> makepreparedsound(bool) { return std::make_unique<SilentSound>(); }
