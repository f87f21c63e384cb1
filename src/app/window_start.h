// Starting the game in the window front end.
#pragma once

#include <string>

#include "app/devices.h"

struct WindowStart {
    std::string apppath;   // the program folder (sounds)
    std::string datapath;  // progress.ini, game.sav, debuglog.txt
    unsigned long long seed = 0;
    std::string transcript;  // when not empty: every event written there, as the scripted mode prints it
};

// True when there is a display to open a window on.
bool displayavailable();
// Runs the game in a window; `nowindow` is set when no window could be opened (nothing has run yet).
int startwindow(const WindowStart& options, Devices& devices, bool& nowindow);
