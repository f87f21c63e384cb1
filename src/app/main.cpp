// The program: reads the command line, picks the front end and starts the game.
#include <chrono>
#include <fstream>
#include <iostream>

#include "app/devices.h"
#include "app/folders.h"
#include "app/options.h"
#include "contract/system.h"
#include "platform/script/script.h"
#include "platform/sdl/window_run.h"
#include "platform/terminal/terminal_run.h"

int main(int argc, char** argv) {
    preparesignals();
    const CommandLine line = parsecommandline(argc, argv);
    if (!line.error.empty()) {
        std::cerr << "vantrel: " << line.error << "\n" << usage();
        return 2;
    }
    if (line.help) {
        std::cout << usage();
        return 0;
    }
    if (line.keytest) return runkeytest();

    const std::string apppath = line.dir.empty() ? programfolder() : line.dir;
    const std::string datapath = line.dir.empty() ? datafolder(apppath) : line.dir;
    const unsigned long long seed =
        line.seeded ? line.seed
                    : static_cast<unsigned long long>(std::chrono::system_clock::now().time_since_epoch().count());

    if (!line.scripted) {
        Devices devices = makedevices(line.novoice, line.noscreenreader);
        // The window when there is a display, the terminal otherwise, unless the command line says.
        if (line.window || (!line.terminal && displayavailable())) {
            bool nowindow = false;
            const int status = runwindow(WindowOptions{apppath, datapath, seed, line.transcript, devices.storage.get()}, *devices.voice,
                                         *devices.screenreader, *devices.sound, nowindow);
            if (!nowindow || line.window) return status;
        }
        return runterminal(TerminalOptions{apppath, datapath, seed, devices.storage.get()}, *devices.voice, *devices.screenreader,
                           *devices.sound);
    }

    ScriptOptions options;
    options.apppath = apppath;
    options.datapath = datapath;
    options.seed = seed;
    options.novoice = line.novoice;
    options.noscreenreader = line.noscreenreader;
    const std::unique_ptr<Storage> storage = makedurablestorage();
    options.storage = storage.get();
    if (line.script == "-") return runscript(std::cin, std::cout, std::cerr, options);
    std::ifstream script(line.script);
    if (!script) {
        std::cerr << "vantrel: cannot read the script " << line.script << "\n";
        return 2;
    }
    return runscript(script, std::cout, std::cerr, options);
}
