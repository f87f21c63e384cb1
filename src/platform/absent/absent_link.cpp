// Implements makescreenreaderlink for a build without D-Bus: the screen reader is never there.
#include "platform/absent/absent_parts.h"
#include "platform/outside.h"

std::unique_ptr<ScreenReader> makescreenreaderlink(int) { return std::make_unique<AbsentScreenReader>(); }
