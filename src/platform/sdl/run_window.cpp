// Running the game in the window: the start-up sequence, then one event at a time until the end.
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/frontends.h"
#include "frontend/driver.h"
#include "platform/memory/recorder.h"
#include "platform/sdl/sdl_window.h"

bool displayavailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

int playinwindow(SdlWindow& window, Driver& driver) {
    driver.start();  // the load event runs before the window shows
    while (!driver.ended() && window.step()) {
    }
    return 0;
}

int runwindow(const RunOptions& options, Voice& voice, ScreenReader& screenreader, SoundDevice& sound,
              bool& nowindow) {
    nowindow = false;
    SdlWindow window;
    std::string error;
    if (!window.open(error)) {
        std::cerr << "vantrel: no window: " << error << "\n";
        nowindow = true;
        return 1;
    }
    std::ofstream transcript;
    Recorder recorder;
    if (!options.transcript.empty()) {
        transcript.open(options.transcript, std::ios::trunc);
        if (!transcript) std::cerr << "vantrel: cannot write the transcript " << options.transcript << "\n";
        recorder.limit = 2;  // the file keeps every line
        recorder.echo = [&transcript](const std::string& line) { transcript << line << '\n' << std::flush; };
    }
    Driver driver(Platform{&window, &voice, &screenreader, &sound, options.transcript.empty() ? nullptr : &recorder,
                           options.storage},
                  options);
    return playinwindow(window, driver);
}
