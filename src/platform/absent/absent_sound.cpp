// Implements makemixersound, makepreparedsound and opensoundearly for a build without the mixer: a
// device that plays nothing, with nothing to open early.
#include "platform/linux_parts.h"
#include "contract/absent_parts.h"

std::unique_ptr<SoundDevice> makemixersound() { return std::make_unique<SilentSound>(); }

std::unique_ptr<SoundDevice> makepreparedsound() { return std::make_unique<SilentSound>(); }

void opensoundearly(SoundDevice&, bool) {}
