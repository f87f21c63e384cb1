// Benchmarks of what a player waits for: a key's answer, the option list, the end of turn, speech
// with a long text, saving and loading.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/memory/memory_platform.h"
#include "state/game_state.h"

namespace {

// A game on the in-memory platform in a folder of its own.
struct Bench {
    std::filesystem::path folder;
    Recorder recorder;
    MemoryWindow window{recorder};
    MemoryVoice voice;
    MemoryScreenReader reader;
    MemorySound sound;
    std::unique_ptr<Game> game;

    Bench() {
        folder = std::filesystem::temp_directory_path() / ("vantrel-bench-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder);
        recorder.limit = 100;
        window.drawlimit = 100;
        game = std::make_unique<Game>(Platform{&window, &voice, &reader, &sound, &recorder}, folder.string(), folder.string());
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
    // From the Main menu into the test mission, in cursor mode.
    void testmission() { keys({{40, 0}, {40, 0}, {13, 0}}); }
};

constexpr int up = 38, down = 40, left = 37, right = 39, enter = 13, space = 32;

void sayit_long_text(benchmark::State& state) {
    Bench b;
    const std::string text(static_cast<size_t>(state.range(0)), 'x');
    for (auto _ : state) b.game->sayit(text);
}
BENCHMARK(sayit_long_text)->Arg(60)->Arg(600)->Arg(6000);

void key_cursor_move(benchmark::State& state) {
    Bench b;
    b.testmission();
    bool east = true;
    for (auto _ : state) {
        b.game->keypress(east ? right : left, 0);
        east = !east;
    }
}
BENCHMARK(key_cursor_move);

void key_options_step(benchmark::State& state) {
    Bench b;
    b.testmission();
    b.keys({{space, 0}});
    for (auto _ : state) b.game->keypress(down, 0);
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
}
BENCHMARK(key_review);

void key_option_carried_out(benchmark::State& state) {
    // "Don't target anyone" and a target option change nothing lasting; carried out over and over.
    Bench b;
    b.testmission();
    b.keys({{space, 0}});
    for (auto _ : state) {
        state.PauseTiming();
        b.game->listoptions(0);
        const std::string option = b.game->List2.count() > 1 ? b.game->List2.item(1) : "Move";
        b.game->Mob[b.game->selected].acted = 0;
        state.ResumeTiming();
        b.game->dooption(option == "Move" ? "Don't target anyone" : option);
    }
}
BENCHMARK(key_option_carried_out);

void listoptions_test_mission(benchmark::State& state) {
    Bench b;
    b.testmission();
    for (auto _ : state) b.game->listoptions(0);
}
BENCHMARK(listoptions_test_mission);

// A board of 15 by 15 with the given number of people, half of them heroes, and some furniture.
void fillboard(Game& g, int people) {
    g.maxa = 15;
    g.maxb = 15;
    g.mobcount = 0;
    g.itemcount = 0;
    g.menu = 0;
    g.lookmode = 1;
    g.cursora = g.cursorb = 1;
    for (int p = 0; p < people; p++) {
        const int z = g.newmob("Person" + std::to_string(p), p % 2 ? "M" : "F", 2 + p % 3, 8, 1 + (p * 7) % 15,
                               1 + (p * 11) % 15, 4, p % 3 == 1 ? 8 : 0, p % 3 == 1 ? "[Loaded]" : "", 0, "");
        if (p % 2 == 0) {
            g.Mob[z].aliance = 1;
            g.Mob[z].type = 1;
        }
        g.give(z, "Throw", 2);
        g.give(z, "Kick", 1);
    }
    for (int i = 0; i < 10; i++) g.newitem(i % 2 ? "Chair" : "Table", 1 + i, 1 + (i * 3) % 15, 3);
    g.selected = 1;
}

void endturn_board(benchmark::State& state) {
    Bench b;
    Game& g = *b.game;
    const int people = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        fillboard(g, people);
        state.ResumeTiming();
        g.endturn();
    }
    state.SetComplexityN(people);
}
BENCHMARK(endturn_board)->Arg(10)->Arg(30)->Arg(99)->Complexity();

void endturn_test_mission(benchmark::State& state) {
    Bench b;
    for (auto _ : state) {
        state.PauseTiming();
        b.game->mission = 0;
        b.game->startusout();
        state.ResumeTiming();
        b.game->endturn();
    }
}
BENCHMARK(endturn_test_mission);

void savegame_roster(benchmark::State& state) {
    Bench b;
    for (int s = 1; s <= 3; s++) {
        b.game->Mob[s].name = "Hero" + std::to_string(s);
        b.game->Mob[s].aliance = 1;
        for (const char* a : {"Dive", "Kick", "Combo", "Blast"}) b.game->give(s, a, 1);
    }
    for (auto _ : state) b.game->savegame("game.sav");
}
BENCHMARK(savegame_roster);

void loadgame_roster(benchmark::State& state) {
    Bench b;
    for (int s = 1; s <= 3; s++) {
        b.game->Mob[s].name = "Hero" + std::to_string(s);
        for (const char* a : {"Dive", "Kick", "Combo", "Blast"}) b.game->give(s, a, 1);
    }
    b.game->savegame("game.sav");
    for (auto _ : state) b.game->loadgame("game.sav");
}
BENCHMARK(loadgame_roster);

void startup_to_welcome(benchmark::State& state) {
    for (auto _ : state) {
        Bench b;
        benchmark::DoNotOptimize(b.game->history[1]);
    }
}
BENCHMARK(startup_to_welcome);

}  // namespace

BENCHMARK_MAIN();
