// Implements makedirectsound for a Windows build without DirectSound: a device that plays nothing.
#include "contract/absent_parts.h"
#include "platform/win32/win32_parts.h"

std::unique_ptr<SoundDevice> makedirectsound(std::function<void*()>) { return std::make_unique<SilentSound>(); }
