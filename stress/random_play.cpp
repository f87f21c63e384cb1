// Plays random keys, weighted towards the game's own, answers every dialog, and checks the game after
// every key. A fault comes back with the script that replays it in the scripted mode.
#include "stress/random_play.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

#include "frontend/driver.h"
#include "platform/memory/memory_platform.h"
#include "state/game_state.h"
#include "stress/soundness.h"

namespace {

struct Key {
    const char* name;  // the script's name of the key
    int code;
    int weight;
};

// The game's keys, the menus' keys most often.
const std::vector<Key>& keys() {
    static const std::vector<Key> list = {
        {"Up", 38, 10},     {"Down", 40, 14},  {"Left", 37, 8},   {"Right", 39, 8},      {"Enter", 13, 14},
        {"Escape", 27, 4},  {"Space", 32, 5},  {"N", 78, 3},      {"M", 77, 2},          {"E", 69, 2},
        {"Z", 90, 1},       {"X", 88, 1},      {"C", 67, 1},      {"V", 86, 2},          {"L", 76, 2},
        {"Tab", 9, 1},      {"PageUp", 33, 1}, {"PageDown", 34, 1}, {"[", 219, 1},       {"]", 221, 2},
        {",", 188, 1},      {".", 190, 1},     {"Control", 17, 1}, {"R", 82, 1},         {"Delete", 46, 1},
        {"Backspace", 8, 1}, {"-", 189, 1},    {"=", 187, 1},     {"KP-", 109, 1},       {"KP+", 107, 1},
        {"Shift", 16, 1},   {"A", 65, 1},      {"7", 55, 1},      {"H", 72, 1},          {"T", 84, 1},
        {"F7", 118, 1},     {"F8", 119, 1},    {"Home", 36, 1},   {"End", 35, 1},   {"F1", 112, 1},
        {"F", 70, 1},       {"G", 71, 1},      {"W", 87, 1},      {"D", 68, 1},     {"U", 85, 1},
        {"S", 83, 1},       {"F9", 120, 1},
    };
    return list;
}

const char* modifiers(int shift) {
    static const char* names[] = {"", "Shift+", "Ctrl+", "Shift+Ctrl+", "Alt+", "Shift+Alt+", "Ctrl+Alt+", "Shift+Ctrl+Alt+"};
    return names[shift & 7];
}

class Player {
public:
    Player(unsigned long long seed, const std::string& folder) : draw(seed), folder(folder), seed(seed) { start(); }

    RandomPlayResult play(long long count) {
        RandomPlayResult result;
        script << "# random play, seed " << seed << ": vantrel --script FILE --seed " << seed << " --dir EMPTY-FOLDER\n";
        for (long long k = 0; k < count; k++) {
            const int before = game->turn;
            const int menubefore = game->menu;
            const std::vector<std::pair<int, int>> places = heroplaces();
            const int key = step();
            result.keys = k + 1;
            if (menubefore >= 0 && menubefore <= 5) result.inmenu[menubefore]++;
            if (game->turn > before) result.turns++;
            if (game->menu == 0 && menubefore != 0 && menubefore != 3) result.missions++;
            if (game->menu == 5 && (menubefore == 0 || menubefore == 3)) result.won++;
            result.furthest = std::max(result.furthest, game->mission);
            std::string fault = soundness(*game, key);
            // Outside a mission no key ends a turn, and no click moves anyone.
            const bool board = menubefore == 0 || menubefore == 3 || game->menu == 0 || game->menu == 3;
            if (fault.empty() && !board && game->turn != before) fault = "a turn ended outside a mission";
            if (fault.empty() && !board && key == 0 && heroplaces() != places) fault = "a click moved a hero outside a mission";
            if (!fault.empty()) {
                result.fault = "after key " + std::to_string(k + 1) + " of seed " + std::to_string(seed) + ": " + fault;
                break;
            }
            if (game->ended) {
                result.restarts++;
                script << "# the game ended itself; the replay stops here\n";
                if (k + 1 < count) {
                    script.str("");
                    script << "# random play, seed " << seed << ", restarted after key " << k + 1 << "\n";
                }
                start();
            }
        }
        result.script = script.str();
        return result;
    }

private:
    std::mt19937_64 draw;
    std::string folder;
    unsigned long long seed;
    std::ostringstream script;
    Recorder recorder;
    std::unique_ptr<MemoryWindow> window;
    MemoryVoice voice;
    MemoryScreenReader screenreader;
    MemorySound sound;
    std::unique_ptr<Driver> driver;
    Game* game = nullptr;

    // Where the roster's three places stand.
    std::vector<std::pair<int, int>> heroplaces() const {
        std::vector<std::pair<int, int>> places;
        for (int s = 1; s <= 3; s++) places.emplace_back(game->Mob[s].a, game->Mob[s].b);
        return places;
    }

    int below(int n) { return static_cast<int>(draw() % static_cast<unsigned long long>(n)); }

    // Each life of the game starts in an empty folder, as its replay will.
    void start() {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
            std::filesystem::remove_all(entry.path(), ignored);
        recorder.limit = 200;
        window = std::make_unique<MemoryWindow>(recorder);
        window->drawlimit = 200;
        window->answer = [this](const std::string&, const std::string&) { return answer(); };
        driver =
            std::make_unique<Driver>(Platform{window.get(), &voice, &screenreader, &sound, &recorder}, folder, folder);
        game = &driver->game();
        game->random.seed(seed);
        game->Form_Load();
    }

    // Answers a dialog: a direction, a name, a blank answer or nonsense.
    std::string answer() {
        static const char* answers[] = {"N", "S", "E", "W", "n", "e", "", "north", " N", "Hero", "Night Owl", "x", "PersonMan", "w"};
        std::string text = answers[below(14)];
        script << (text.empty() ? "type" : "type " + text) << "\n";
        return text;
    }

    // Plays one key or click; the key's code, 0 for a click.
    int step() {
        const int roll = below(1000);
        if (roll < 10) {
            const int button = 1 + below(3);
            script << "click Command" << button << "\n";
            game->buttonclick(button);
            return 0;
        }
        int shift = 0;
        const int mod = below(100);
        if (mod < 12) shift = 1;
        else if (mod < 14) shift = 2;
        else if (mod < 15) shift = below(8);
        // On the board the player mostly plays on: leaving the mission with Shift+Escape is rare,
        // and ending the turn common enough that missions are won and lost.
        const bool board = game->menu == 0 || game->menu == 3;
        if (board && below(100) < 3) {
            script << "Shift+E\n";
            game->keypress(69, 1);
            return 69;
        }
        // "Exit the game" ends a life; most of the time the player walks on instead.
        if (game->menu == 1 && game->menupos == 5 && below(10) < 8) {
            script << "Down\n";
            game->keypress(40, 0);
            return 40;
        }
        int total = 0;
        for (const Key& k : keys()) total += k.weight;
        int pick = below(total);
        for (const Key& k : keys()) {
            if (pick < k.weight) {
                if (board && k.code == 27 && (shift & 1) && below(10) < 9) shift &= ~1;
                script << modifiers(shift) << k.name << "\n";
                game->keypress(k.code, shift);
                return k.code;
            }
            pick -= k.weight;
        }
        return 0;
    }
};

}  // namespace

RandomPlayResult randomplay(unsigned long long seed, long long count, const std::string& folder) {
    Player player(seed, folder);
    return player.play(count);
}
