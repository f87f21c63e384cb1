// Implements makespeechvoice for a build without speech-dispatcher: the voice is never there.
#include "platform/absent/absent_parts.h"
#include "platform/outside.h"

std::unique_ptr<Voice> makespeechvoice(Autospawn) { return std::make_unique<AbsentVoice>(); }
