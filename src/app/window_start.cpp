// Starting the game in the window front end, with the outside parts the program chose.
#include "app/window_start.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "platform/memory/recorder.h"
#include "platform/sdl/sdl_window.h"
#include "state/game_state.h"

// Finds out from the environment whether a display is offered, where a variable that is set but
// empty counts as none, and starts the game in an SDL window. The window is opened first, then the
// optional transcript, then the game is built on both and seeded before it runs.
bool displayavailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

int startwindow(const WindowStart& options, Devices& devices, bool& nowindow) {
    nowindow = false;
    SdlWindow window;
    std::string error;
    if (!window.open(error)) {
        std::cerr << "vantrel: no window: " << error << "\n";
        // Status 1 alone could also come from a finished game; this flag tells the caller that
        // nothing ran.
        nowindow = true;
        return 1;
    }
    std::ofstream transcript;
    Recorder recorder;
    if (!options.transcript.empty()) {
        transcript.open(options.transcript, std::ios::trunc);
        if (!transcript) std::cerr << "vantrel: cannot write the transcript " << options.transcript << "\n";
        recorder.limit = 2;  // the file keeps every line
        // Flushing after each line keeps the transcript complete up to the last event if the
        // program dies.
        recorder.echo = [&transcript](const std::string& line) { transcript << line << '\n' << std::flush; };
    }
    Game game(Platform{&window, devices.voice.get(), devices.screenreader.get(), devices.sound.get(),
                       options.transcript.empty() ? nullptr : &recorder},
              options.apppath, options.datapath);
    game.random.seed(options.seed);
    return runwindow(window, game);
}
