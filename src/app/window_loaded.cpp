// The window front end as the program reaches it: its module, loaded only when the window is chosen,
// so that a run in the terminal never loads the window's libraries.
#include <cstdlib>
#include <iostream>

#include "app/frontends.h"
#include "platform/modules.h"

bool displayavailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// A module that cannot be loaded is a window that cannot be opened.
int runwindow(const RunOptions& options, Voice& voice, ScreenReader& screenreader, SoundDevice& sound,
              bool& nowindow) {
    std::string error;
    const auto entry = reinterpret_cast<WindowEntry>(moduleentry(windowmodule, windowentry, error));
    if (!entry) {
        std::cerr << "vantrel: no window: " << error << "\n";
        nowindow = true;
        return 1;
    }
    return entry(&options, &voice, &screenreader, &sound, &nowindow);
}
