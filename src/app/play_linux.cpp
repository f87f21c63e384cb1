// Playing on Linux: in the window when there is a display, else in the terminal, unless the command
// line says, with the real voice, screen-reader link and sound device.
#include <optional>

#include "app/devices.h"
#include "app/frontends.h"
#include "app/play.h"

namespace {

// Made as the program starts: the voice's sender and the sound device's preparation are then under
// way while the program finds its folders.
std::optional<Devices> prepared;

bool inwindow(const CommandLine& line) { return line.window || (!line.terminal && displayavailable()); }

}  // namespace

void prepareplay(const CommandLine& line) {
    if (!prepared) prepared = makedevices(line.novoice, line.noscreenreader);
}

int play(const CommandLine& line, const RunOptions& options) {
    prepareplay(line);
    Devices devices = std::move(*prepared);
    prepared.reset();
    const bool window = inwindow(line);
    // The terminal uses no other part of SDL, and its start-up opens the sound device unless another
    // program plays from the folder: the device opens beside the first steps of start-up. The
    // window's start-up opens SDL's video meanwhile, which must not meet an opening on another thread.
    opensoundearly(*devices.sound, !window && !options.alreadyrunning);
    if (window) {
        bool nowindow = false;
        const int status = runwindow(options, *devices.voice, *devices.screenreader, *devices.sound, nowindow);
        if (!nowindow || line.window) return status;
    }
    return runterminal(options, *devices.voice, *devices.screenreader, *devices.sound);
}

int keytest() { return runkeytest(); }
