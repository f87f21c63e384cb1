// Plays random keys, weighted towards the game's own, answers every dialog, and checks the game after
// every key. A fault comes back with the script that replays it in the scripted mode.
#include "stress/random_play.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

#include "contract/keycodes.h"
#include "frontend/command_table.h"
#include "frontend/driver.h"
#include "frontend/menucodes.h"
#include "tests/doubles/recording_platform.h"
#include "state/game_state.h"
#include "stress/soundness.h"

namespace {

struct Key {
    std::string name;  // the script's name of the key
    int code;
    int weight;
};

// The game's keys, the menus' keys most often, then every key of the main handler's table that
// these leave out, once each.
const std::vector<Key>& keys() {
    static const std::vector<Key> list = [] {
        const std::pair<const char*, int> weighted[] = {
            {"Up", 10},     {"Down", 14},     {"Left", 8},      {"Right", 8},     {"Enter", 14},   {"Escape", 4},
            {"Space", 5},   {"N", 3},         {"M", 2},         {"E", 2},         {"Z", 1},        {"X", 1},
            {"C", 1},       {"V", 2},         {"L", 2},         {"Tab", 1},       {"PageUp", 1},   {"PageDown", 1},
            {"[", 1},       {"]", 2},         {",", 1},         {".", 1},         {"Control", 1},  {"R", 1},
            {"Delete", 1},  {"Backspace", 1}, {"-", 1},         {"=", 1},         {"KP-", 1},      {"KP+", 1},
            {"Shift", 1},   {"A", 1},         {"7", 1},         {"H", 1},         {"T", 1},        {"F7", 1},
            {"F8", 1},      {"Home", 1},      {"End", 1},       {"F1", 1},
        };
        std::vector<Key> made;
        for (const auto& [name, weight] : weighted) made.push_back({name, namedkey(name), weight});
        for (const Command& command : commands()) {
            const bool listed = std::any_of(made.begin(), made.end(), [&](const Key& k) { return k.code == command.key; });
            if (!listed) made.push_back({std::string(keyname(command.key)), command.key, 1});
        }
        return made;
    }();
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
            if (game->menu == menunone && menubefore != menunone && menubefore != menuoptions) result.missions++;
            if (game->menu == menuhideout && (menubefore == menunone || menubefore == menuoptions)) result.won++;
            result.furthest = std::max(result.furthest, game->mission);
            std::string fault = soundness(*game, key);
            // Outside a mission no key ends a turn, and no click moves anyone.
            const bool board = menubefore == menunone || menubefore == menuoptions || game->menu == menunone || game->menu == menuoptions;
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
    std::unique_ptr<RecordingWindow> window;
    RecordingVoice voice;
    RecordingScreenReader screenreader;
    RecordingSound sound;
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
        window = std::make_unique<RecordingWindow>(recorder);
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
        const bool board = game->menu == menunone || game->menu == menuoptions;
        if (board && below(100) < 3) {
            script << "Shift+E\n";
            game->keypress(keyE, shiftmask);
            return keyE;
        }
        // "Exit the game" ends a life; most of the time the player walks on instead.
        if (game->menu == menumain && game->menupos == 5 && below(10) < 8) {
            script << "Down\n";
            game->keypress(keydown, 0);
            return keydown;
        }
        int total = 0;
        for (const Key& k : keys()) total += k.weight;
        int pick = below(total);
        for (const Key& k : keys()) {
            if (pick < k.weight) {
                if (board && k.code == keyescape && (shift & shiftmask) && below(10) < 9) shift &= ~shiftmask;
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
