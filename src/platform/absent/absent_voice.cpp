// Implements makespeechvoice for a build without speech-dispatcher: the voice is never there.
#include "platform/linux_parts.h"
#include "contract/absent_parts.h"

std::unique_ptr<Voice> makespeechvoice(Autospawn) { return std::make_unique<AbsentVoice>(); }
