// Implements the window's entry points for a build without the window front end: there is never a
// display, and asking for the window opens none.
#include "platform/sdl/window_run.h"

bool displayavailable() { return false; }

int runwindow(const WindowOptions&, Voice&, ScreenReader&, SoundDevice&, bool& nowindow) {
    nowindow = true;
    return 1;
}
