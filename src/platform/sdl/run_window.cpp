// Running the game in the window: the start-up sequence, then one event at a time until the end.
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "platform/memory/recorder.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/window_run.h"
#include "state/game_state.h"

bool displayavailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

int playinwindow(SdlWindow& window, Game& game) {
    WatchedControls controls;
    controls.lists[0] = &game.List1;
    controls.lists[1] = &game.List2;
    controls.lists[2] = &game.List3;
    controls.buttons[0] = &game.Command1;
    controls.buttons[1] = &game.Command2;
    controls.buttons[2] = &game.Command3;
    controls.summary = &game.Summarylabel;
    controls.story = &game.storylabel;
    window.watch(controls);

    game.Form_Load();  // before the window shows, as the load event runs
    if (game.ended) return 0;
    window.show();
    game.Form_Activate();
    while (!game.ended && window.step()) {
    }
    return 0;
}

int runwindow(const WindowOptions& options, Voice& voice, ScreenReader& screenreader, SoundDevice& sound,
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
    Game game(Platform{&window, &voice, &screenreader, &sound, options.transcript.empty() ? nullptr : &recorder,
                       options.storage},
              options.apppath, options.datapath);
    game.random.seed(options.seed);
    return playinwindow(window, game);
}
