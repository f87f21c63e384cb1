// Implements makemixersound for a build without the mixer: a device that plays nothing.
#include "app/backends_linux.h"
#include "platform/absent/absent_parts.h"

std::unique_ptr<SoundDevice> makemixersound() { return std::make_unique<SilentSound>(); }
