// Implements makescreenreaderlink for a build without D-Bus: the screen reader is never there.
#include "platform/linux_parts.h"
#include "contract/absent_parts.h"

std::unique_ptr<ScreenReader> makescreenreaderlink(int) { return std::make_unique<AbsentScreenReader>(); }
