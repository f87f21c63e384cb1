// Implements makejawslink for a Windows build without the JAWS link: the screen reader is never there.
#include "contract/absent_parts.h"
#include "platform/win32/win32_parts.h"

std::unique_ptr<ScreenReader> makejawslink(const std::wstring&) { return std::make_unique<AbsentScreenReader>(); }
