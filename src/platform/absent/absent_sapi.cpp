// Implements makesapivoice for a Windows build without SAPI: the voice is never there.
#include "contract/absent_parts.h"
#include "platform/win32/win32_parts.h"

std::unique_ptr<Voice> makesapivoice(const std::wstring&) { return std::make_unique<AbsentVoice>(); }
