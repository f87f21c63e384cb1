// Implements the terminal's entry points for a build without the terminal front end.
#include <iostream>

#include "platform/linux_parts.h"

namespace {
int noterminal() {
    std::cerr << "vantrel: this build has no terminal front end\n";
    return 1;
}
}  // namespace

int runterminal(const RunOptions&, Voice&, ScreenReader&, SoundDevice&) { return noterminal(); }
int runkeytest() { return noterminal(); }
