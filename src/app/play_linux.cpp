// Playing on Linux: in the window when there is a display, else in the terminal, unless the command
// line says, with the real voice, screen-reader link and sound device.
#include "app/devices.h"
#include "app/frontends.h"
#include "app/play.h"

int play(const CommandLine& line, const RunOptions& options) {
    Devices devices = makedevices(options.novoice, options.noscreenreader);
    if (line.window || (!line.terminal && displayavailable())) {
        bool nowindow = false;
        const int status = runwindow(options, *devices.voice, *devices.screenreader, *devices.sound, nowindow);
        if (!nowindow || line.window) return status;
    }
    return runterminal(options, *devices.voice, *devices.screenreader, *devices.sound);
}

int keytest() { return runkeytest(); }
