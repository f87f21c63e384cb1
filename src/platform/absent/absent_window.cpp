// Implements the window's entry points for a build without the window front end: there is never a
// display, and asking for the window opens none.
#include "platform/linux_parts.h"

bool displayavailable() { return false; }

int runwindow(const RunOptions&, Voice&, ScreenReader&, SoundDevice&, bool& nowindow) {
    nowindow = true;
    return 1;
}
