// Benchmarks of what a player waits for: a key's answer, the option list, the end of turn, speech
// with a long text, saving and loading, start-up; all on the in-memory platform.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "boards.h"
#include "trials.h"
#include "frontend/driver.h"
#include "tests/doubles/recording_platform.h"
#include "state/game_state.h"

namespace {

// Set when a benchmark did not reach the state it claims to measure; the run then fails.
bool misled = false;

bool expect(benchmark::State& state, bool holds, const char* what) {
    if (!holds) {
        misled = true;
        state.SkipWithError(what);
    }
    return holds;
}

bool startswith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// The measured call of a board benchmark goes through one of these, never inlined, so that an
// instruction counter (tools/bench --instructions) can count that call alone, set-up left out.
[[gnu::noinline]] void measuredkey(Game& g, int code) { g.keypress(code, 0); }
[[gnu::noinline]] void measuredendturn(Game& g) { g.endturn(); }

// A game on the in-memory platform with the built sounds, its saved files in a folder of its own.
struct Bench {
    std::filesystem::path folder;
    Recorder recorder;
    RecordingWindow window{recorder};
    RecordingVoice voice;
    RecordingScreenReader reader;
    RecordingSound sound;
    std::unique_ptr<Driver> driver;
    Game* game = nullptr;
    std::string direction = "E";  // the answer of every direction dialog

    Bench() {
        folder = std::filesystem::temp_directory_path() / ("vantrel-bench-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder);
        recorder.limit = 100;
        // No record of drawing: what drawing costs belongs to the window in use, so the figures
        // are of the game's own work.
        window.drawlimit = 0;
        window.answer = [this](const std::string&, const std::string&) { return direction; };
        driver = std::make_unique<Driver>(Platform{&window, &voice, &reader, &sound, &recorder}, VANTREL_PROGRAM_FOLDER,
                                          folder.string());
        game = &driver->game();
        game->random.seed(1);
        game->Form_Load();
    }
    ~Bench() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    void keys(std::initializer_list<std::pair<int, int>> presses) {
        for (auto [code, shift] : presses) game->keypress(code, shift);
    }
    // The last sentence handed to speech.
    std::string said() const {
        for (auto line = recorder.lines.rbegin(); line != recorder.lines.rend(); ++line)
            if (startswith(*line, "say: ")) return line->substr(5);
        return "";
    }
    // From the Main menu into the test mission, its story closed, in cursor mode.
    bool testmission() {
        keys({{40, 0}, {40, 0}, {13, 0}, {27, 0}});
        return game->menu == 0 && game->lookmode == 1 && game->focus == Focus::window && game->mobcount > 3;
    }
    // On into the Options menu of the first hero.
    bool optionsmenu() {
        keys({{32, 0}});
        return game->menu == 3 && game->List2.count() > 1;
    }
};

constexpr int up = 38, down = 40, left = 37, right = 39, enter = 13, space = 32, escape = 27;

void sayit_long_text(benchmark::State& state) {
    Bench b;
    const std::string text(static_cast<size_t>(state.range(0)), 'x');
    for (auto _ : state) b.game->sayit(text);
    expect(state, b.voice.spoken.back() == text, "the text did not reach the voice");
}
BENCHMARK(sayit_long_text)->Arg(60)->Arg(600)->Arg(6000);

// An arrow on the board of the test mission, answered with the tile's sentence.
void key_cursor_move(benchmark::State& state) {
    Bench b;
    if (!expect(state, b.testmission(), "the test mission did not open")) return;
    bool east = true;
    for (auto _ : state) {
        b.game->keypress(east ? right : left, 0);
        east = !east;
    }
    expect(state, startswith(b.said(), saycoords(b.game->cursora) + " " + std::to_string(b.game->cursorb) + ","),
           "the tile was not spoken");
}
BENCHMARK(key_cursor_move);

// The same arrow on a board of 15 by 15 tiles with 4 to 99 people a few turns in: the answer and
// the board's drawing must grow with the people no faster than linearly. The sizes are those the
// yardsticks fit the growth over.
void key_cursor_board(benchmark::State& state) {
    Bench b;
    if (!expect(state, b.testmission(), "the test mission did not open")) return;
    Game& g = *b.game;
    const int people = static_cast<int>(state.range(0));
    fillboard(g, people);
    playuntilbusy(g);
    g.cursora = g.cursorb = 7;
    // One step there and back unmeasured first: a first call's one-off costs would weigh on the
    // few calls an instruction counter makes.
    g.keypress(right, 0);
    g.keypress(left, 0);
    bool east = true;
    Trials trials;
    for (auto _ : state) {
        trials.start();
        measuredkey(g, east ? right : left);
        trials.stop();
        east = !east;
    }
    trials.report(state);
    state.SetComplexityN(people);
    expect(state, startswith(b.said(), saycoords(g.cursora) + " " + std::to_string(g.cursorb) + ","), "the tile was not spoken");
}
BENCHMARK(key_cursor_board)->Arg(4)->Arg(10)->Arg(20)->Arg(30)->Arg(50)->Arg(75)->Arg(99)->Complexity();

// A step through the hero's options, answered with the option and its description.
void key_options_step(benchmark::State& state) {
    Bench b;
    if (!expect(state, b.testmission() && b.optionsmenu(), "the Options menu did not open")) return;
    for (auto _ : state) b.game->keypress(down, 0);
    expect(state, b.game->menu == 3 && startswith(b.said(), b.game->List2.item(b.game->menupos - 1) + "."),
           "the option was not spoken");
}
BENCHMARK(key_options_step);

void key_review(benchmark::State& state) {
    Bench b;
    for (int i = 0; i < 50; i++) b.game->sayit("Sentence " + std::to_string(i));
    bool back = true;
    for (auto _ : state) {
        b.game->keypress(back ? 221 : 219, 0);
        back = !back;
    }
    b.game->historypos = 0;
    b.game->keypress(221, 0);
    expect(state, b.said() == "Rev 1, Sentence 49", "the review did not speak the history");
}
BENCHMARK(key_review);

// Enter on Move in the Options menu: the direction dialog, the step, the engagement check, the
// spoken result, the drawing and the new option list. The hero is put back after each step.
void key_option_carried_out(benchmark::State& state) {
    Bench b;
    if (!expect(state, b.testmission() && b.optionsmenu(), "the Options menu did not open")) return;
    Game& g = *b.game;
    MobRecord& hero = g.Mob[g.selected];
    const int a = hero.a, bb = hero.b;
    const std::string moved = hero.name + " moves to the East.";
    const std::string log = g.Summarylabel.text;  // the log box would otherwise grow with every step
    bool carried = true;
    for (auto _ : state) {
        state.PauseTiming();
        hero.a = a;
        hero.b = bb;
        hero.moved = 0;
        g.Summarylabel.text = log;
        g.listoptions(0);
        g.menupos = 1;  // Move
        state.ResumeTiming();
        g.keypress(enter, 0);
        carried = carried && hero.a == a + 1 && b.said() == moved;
    }
    expect(state, g.List2.item(0) != "Move" && carried, "Move was not carried out");
}
BENCHMARK(key_option_carried_out);

void listoptions_test_mission(benchmark::State& state) {
    Bench b;
    if (!expect(state, b.testmission(), "the test mission did not open")) return;
    for (auto _ : state) b.game->listoptions(0);
    expect(state, b.game->List2.count() > 5, "the hero has no options");
}
BENCHMARK(listoptions_test_mission);

// An end of turn on a board a few turns in, when brawlers are in fights, gunmen shoot and
// planners carry out what they planned. Counters say how much of each the measured turn has.
void endturn_board(benchmark::State& state) {
    Bench b;
    Game& g = *b.game;
    const int people = static_cast<int>(state.range(0));
    fillboard(g, people);
    const Work work = playuntilbusy(g);
    const int fights = work.fights, shots = work.shots, plans = work.plans;
    const Board board(g);
    board.lay(g);
    g.endturn();  // unmeasured, as the key's first step
    int reports = 0;
    Trials trials;
    for (auto _ : state) {
        state.PauseTiming();
        board.lay(g);
        state.ResumeTiming();
        trials.start();
        measuredendturn(g);
        trials.stop();
        reports = g.listcount;
    }
    trials.report(state);
    state.counters["fights"] = fights;
    state.counters["shots"] = shots;
    state.counters["plans"] = plans;
    state.counters["reports"] = reports;
    state.SetComplexityN(people);
    expect(state, people < 30 || (fights > 0 && shots > 0 && plans > 0), "the turn has no fights, shots or plans");
}
BENCHMARK(endturn_board)->Arg(4)->Arg(10)->Arg(20)->Arg(30)->Arg(50)->Arg(75)->Arg(99)->Complexity();

// The key and the end of turn again with a fixed number of calls, which tools/bench counts the
// instructions of: the game's history grows with each key, so a count over as many calls as a
// time allows would change with the machine's load.
BENCHMARK(key_cursor_board)->Name("key_cursor_board_counted")->Arg(4)->Arg(10)->Arg(20)->Arg(30)->Arg(50)->Arg(75)->Arg(99)->Iterations(300);
BENCHMARK(endturn_board)->Name("endturn_board_counted")->Arg(4)->Arg(10)->Arg(20)->Arg(30)->Arg(50)->Arg(75)->Arg(99)->Iterations(60);

// The 99-person end of turn with the log kept from each iteration to the next, so that it grows as
// in a long mission (about 200 lines a turn): a turn must cost the same however long the log is.
void endturn_growing_log(benchmark::State& state) {
    Bench b;
    Game& g = *b.game;
    fillboard(g, 99);
    playuntilbusy(g);
    const Board board(g);
    for (auto _ : state) {
        state.PauseTiming();
        board.lay(g, true);
        state.ResumeTiming();
        g.endturn();
    }
    state.counters["loglines"] = static_cast<double>(g.Summarylabel.text.lines().size());
    state.counters["logbytes"] = static_cast<double>(g.listtext.size());
}
BENCHMARK(endturn_growing_log)->Iterations(200)->Name("endturn_growing_log/99/200_turns");
BENCHMARK(endturn_growing_log)->Iterations(2000)->Name("endturn_growing_log/99/2000_turns");

void endturn_test_mission(benchmark::State& state) {
    Bench b;
    if (!expect(state, b.testmission(), "the test mission did not open")) return;
    const Board board(*b.game);
    for (auto _ : state) {
        state.PauseTiming();
        board.lay(*b.game);
        state.ResumeTiming();
        b.game->endturn();
    }
    expect(state, b.game->listcount > 3, "the turn reported nothing");
}
BENCHMARK(endturn_test_mission);

void roster(Game& g) {
    for (int s = 1; s <= 3; s++) {
        g.Mob[s].name = "Hero" + std::to_string(s);
        g.Mob[s].aliance = 1;
        for (const char* a : {"Dive", "Kick", "Combo", "Blast"}) g.give(s, a, 1);
    }
}

void savegame_roster(benchmark::State& state) {
    Bench b;
    roster(*b.game);
    for (auto _ : state) b.game->savegame("game.sav");
    expect(state, std::filesystem::file_size(b.folder / "game.sav") > 100, "nothing was saved");
}
BENCHMARK(savegame_roster);

void loadgame_roster(benchmark::State& state) {
    Bench b;
    roster(*b.game);
    b.game->savegame("game.sav");
    b.game->Mob[2].name.clear();
    for (auto _ : state) b.game->loadgame("game.sav");
    expect(state, b.game->Mob[2].name == "Hero2", "nothing was loaded");
}
BENCHMARK(loadgame_roster);

// The game object made and loaded up to its welcome, the platform and folders already there.
void startup_to_welcome(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        Driver driver(Platform{&b.window, &b.voice, &b.reader, &b.sound, &b.recorder}, VANTREL_PROGRAM_FOLDER,
                      b.folder.string());
        Game& game = driver.game();
        game.Form_Load();
        benchmark::DoNotOptimize(game.history[1]);
    }
    expect(state, startswith(b.said(), "Welcome to Vantrel"), "no welcome");
}
BENCHMARK(startup_to_welcome);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return misled ? 1 : 0;
}
