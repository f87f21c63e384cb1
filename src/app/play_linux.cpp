// Playing on Linux: in the window when there is a display, else in the terminal, unless the command
// line says, with the real voice, screen-reader link and sound device.
#include "app/devices.h"
#include "app/frontends.h"
#include "app/play.h"

int play(const CommandLine& line, const RunOptions& options) {
    const bool window = line.window || (!line.terminal && displayavailable());
    // The terminal uses no other part of SDL, and its start-up opens the sound device unless another
    // program plays from the folder: the device opens beside the first steps of start-up. The
    // window's start-up opens SDL's video meanwhile, which must not meet an opening on another thread.
    Devices devices = makedevices(options.novoice, options.noscreenreader, !window && !options.alreadyrunning);
    if (window) {
        bool nowindow = false;
        const int status = runwindow(options, *devices.voice, *devices.screenreader, *devices.sound, nowindow);
        if (!nowindow || line.window) return status;
    }
    return runterminal(options, *devices.voice, *devices.screenreader, *devices.sound);
}

int keytest() { return runkeytest(); }
