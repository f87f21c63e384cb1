// Playing on Linux: in the window when there is a display, else in the terminal, unless the command
// line says, with the real voice, screen-reader link and sound device.
#include "app/devices.h"
#include "app/play.h"
#include "platform/sdl/window_run.h"
#include "platform/terminal/terminal_run.h"

int play(const CommandLine& line, const std::string& apppath, const std::string& datapath, unsigned long long seed,
         bool alreadyrunning) {
    Devices devices = makedevices(line.novoice, line.noscreenreader);
    if (line.window || (!line.terminal && displayavailable())) {
        bool nowindow = false;
        const WindowOptions window{apppath, datapath, seed, line.transcript, devices.storage.get(), alreadyrunning};
        const int status = runwindow(window, *devices.voice, *devices.screenreader, *devices.sound, nowindow);
        if (!nowindow || line.window) return status;
    }
    const TerminalOptions terminal{apppath, datapath, seed, devices.storage.get(), alreadyrunning, line.transcript};
    return runterminal(terminal, *devices.voice, *devices.screenreader, *devices.sound);
}

int keytest() { return runkeytest(); }
