// Implements makespeechvoice for a build without speech-dispatcher: the voice is never there.
#include "contract/backends.h"
#include "platform/absent/absent_parts.h"

std::unique_ptr<Voice> makespeechvoice(Autospawn) { return std::make_unique<AbsentVoice>(); }
