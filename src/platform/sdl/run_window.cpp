// Running the game in the window: the start-up sequence, then one event at a time until the end.
#include <iostream>

#include "platform/linux_parts.h"
#include "frontend/driver.h"
#include "platform/sdl/sdl_window.h"
#include "platform/transcript/transcript_file.h"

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
    TranscriptFile transcript;
    if (!options.transcript.empty() && !transcript.open(options.transcript))
        std::cerr << "vantrel: cannot write the transcript " << options.transcript << "\n";
    Driver driver(Platform{&window, &voice, &screenreader, &sound, options.transcript.empty() ? nullptr : &transcript,
                           options.storage},
                  options);
    return playinwindow(window, driver);
}
