// The window's end of turn with a long log: Shift+E through the real window (SDL's dummy video
// driver, so the drawing is real and no display is needed), at turn 100 and at turn 2,000.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "boards.h"
#include "trials.h"
#include "tests/doubles/recording_platform.h"
#include "platform/sdl/sdl_window.h"
#include "state/game_state.h"

namespace {

double threadseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A game of 99 people in the window, `turns` turns played with the log kept, the window then shown.
struct WindowGame {
    std::filesystem::path folder;
    SdlWindow window;
    RecordingVoice voice;
    RecordingScreenReader reader;
    RecordingSound sound;
    Recorder recorder;
    std::unique_ptr<Game> game;
    std::unique_ptr<Board> board;
    bool opened = false;

    explicit WindowGame(int turns) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        folder = std::filesystem::temp_directory_path() / ("vantrel-window-bench-" + std::to_string(turns));
        std::filesystem::create_directories(folder);
        std::string error;
        opened = window.open(error);
        if (!opened) return;
        recorder.limit = 100;
        game = std::make_unique<Game>(Platform{&window, &voice, &reader, &sound, &recorder}, VANTREL_PROGRAM_FOLDER,
                                      folder.string());
        game->random.seed(1);
        game->Form_Load();
        for (auto [code, shift] : {std::pair{40, 0}, {40, 0}, {13, 0}, {27, 0}}) game->keypress(code, shift);
        fillboard(*game, 99);
        playuntilbusy(*game);
        board = std::make_unique<Board>(*game);
        // The turns before the measured ones, played while the window is hidden: it draws nothing.
        for (int t = 0; t < turns; t++) {
            board->lay(*game, true);
            game->endturn();
        }
        window.show();
        game->Form_Activate();
        settle();
    }
    ~WindowGame() {
        game.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // The window's own events, one a step, so that the next key is the next event.
    void settle() {
        for (int k = 0; k < 50 && SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); k++) window.step();
    }
    double cpu = 0;  // the processor time of the last key, in seconds: the machine may be busy
    // A key as a window event, from its arrival to the window's being done with it (the picture
    // shown), in seconds.
    double press(SDL_Keycode key, SDL_Scancode code, Uint16 mod) {
        settle();
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        event.key.keysym.sym = key;
        event.key.keysym.scancode = code;
        event.key.keysym.mod = mod;
        SDL_PushEvent(&event);
        const double c0 = threadseconds();
        const auto t0 = std::chrono::steady_clock::now();
        window.step();
        cpu = threadseconds() - c0;
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
};

// Shift+E ending the turn of 99 people, the log box then shown with the report on top; the log
// keeps growing by each measured turn, as in a long mission.
void window_endturn(benchmark::State& state) {
    const int turns = static_cast<int>(state.range(0));
    WindowGame w(turns);
    double cpu = 0;
    if (!w.opened) {
        state.SkipWithError("no window on the dummy video driver");
        return;
    }
    Trials trials;  // each turn's processor time
    for (auto _ : state) {
        w.board->lay(*w.game, true);
        w.press(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE);  // the log box of the turn before closed
        state.SetIterationTime(w.press(SDLK_e, SDL_SCANCODE_E, KMOD_LSHIFT));
        cpu += w.cpu;
        trials.add(w.cpu * 1e6);
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
    trials.report(state, "cpu_ms", 1e-3);
    state.counters["loglines"] = static_cast<double>(w.game->Summarylabel.text.lines().size());
    if (w.game->focus != Focus::Summarylabel) state.SkipWithError("the turn did not end in the log box");
}
BENCHMARK(window_endturn)->Arg(100)->Arg(2000)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

// A reading key in the long log box: Down to the next entry.
void window_log_down(benchmark::State& state) {
    WindowGame w(static_cast<int>(state.range(0)));
    if (!w.opened) {
        state.SkipWithError("no window on the dummy video driver");
        return;
    }
    w.press(SDLK_l, SDL_SCANCODE_L, KMOD_NONE);
    double cpu = 0;
    for (auto _ : state) {
        state.SetIterationTime(w.press(SDLK_DOWN, SDL_SCANCODE_DOWN, KMOD_NONE));
        cpu += w.cpu;
    }
    state.counters["cpu_ms"] = benchmark::Counter(cpu * 1000, benchmark::Counter::kAvgIterations);
    if (w.game->focus != Focus::Summarylabel) state.SkipWithError("the log box has not the focus");
}
BENCHMARK(window_log_down)->Arg(100)->Arg(2000)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
