// A game on the recording platform (tests/doubles) in a folder of its own, for the tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/driver.h"
#include "tests/doubles/recording_platform.h"
#include "state/game_state.h"

// A fresh folder under the system's temporary folder, removed again at the end of the test.
class TempFolder {
public:
    TempFolder() {
        std::random_device device;
        path = (std::filesystem::temp_directory_path() / ("vantrel-test-" + std::to_string(device()))).string();
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string path;

    std::string read(const std::string& name) const {
        std::ifstream in(path + "/" + name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void write(const std::string& name, const std::string& content) const {
        std::filesystem::create_directories(std::filesystem::path(path + "/" + name).parent_path());
        std::ofstream(path + "/" + name, std::ios::binary) << content;
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(path + "/" + name); }
    // The new files that saves of `name` left beside it (none once every save has finished).
    std::vector<std::string> newfiles(const std::string& name) const { return newfilesin(path, name); }

    static std::vector<std::string> newfilesin(const std::string& folder, const std::string& name) {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string file = entry.path().filename().string();
            if (file.rfind(name + ".new", 0) == 0) found.push_back(file);
        }
        return found;
    }
};

// A short, valid PCM wave file.
inline std::string wavefile() {
    std::string bytes = "RIFF";
    auto put32 = [&bytes](unsigned v) {
        for (int i = 0; i < 4; i++) bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [&bytes](unsigned v) {
        bytes += static_cast<char>(v & 0xFF);
        bytes += static_cast<char>((v >> 8) & 0xFF);
    };
    put32(36 + 8);
    bytes += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(2);
    put32(22050);
    put32(88200);
    put16(4);
    put16(16);
    bytes += "data";
    put32(8);
    bytes += std::string(8, '\0');
    return bytes;
}

// What start-up says first, in every test that hears it.
inline const std::string welcome = "Welcome to Vantrel, version 0.1 testing 3, by Mardle.  Main menu.";

// How a test's game is made: every outside part in memory and one folder for the program and its
// data, unless the test brings a part or a folder of its own.
struct GameSetup {
    std::unique_ptr<Voice> voice = {};        // a real voice in place of the in-memory one
    std::unique_ptr<ScreenReader> link = {};  // a real screen-reader link in place of the in-memory one
    SoundDevice* sound = nullptr;             // a sound device that the test keeps; none: the in-memory one
    std::string programpath = {};             // empty: the test's folder, which holds the menu sound
    std::string datapath = {};                // empty: the program's folder
    bool transcript = true;                   // false: nobody listens to what is said and played
    bool sounds = true;                       // false: the program's folder holds no sound
    int width = 1280, height = 800;           // the window's drawing surface
};

// The game of a test, made from a GameSetup, on the in-memory window or a test's own kind of it.
// `open()` runs the start-up sequence and keeps what it said; `start()` runs it and then forgets
// what it said and played.
template <typename WindowKind>
struct HarnessOn {
    TempFolder folder;
    Recorder recorder;
    WindowKind window;
    RecordingVoice voice;
    RecordingScreenReader screenreader;
    RecordingSound sound;
    std::unique_ptr<Voice> realvoice;
    std::unique_ptr<ScreenReader> link;
    std::unique_ptr<Driver> driver;
    Game* game = nullptr;

    HarnessOn() : HarnessOn(GameSetup{}) {}
    explicit HarnessOn(GameSetup setup)
        : window(recorder, setup.width, setup.height), realvoice(std::move(setup.voice)), link(std::move(setup.link)) {
        if (setup.sounds) folder.write("sounds/menu/arrows.wav", wavefile());
        const std::string program = setup.programpath.empty() ? folder.path : setup.programpath;
        const std::string data = setup.datapath.empty() ? program : setup.datapath;
        Voice* speaking = realvoice ? realvoice.get() : &voice;
        ScreenReader* reading = link ? link.get() : &screenreader;
        SoundDevice* playing = setup.sound ? setup.sound : &sound;
        driver = std::make_unique<Driver>(
            Platform{&window, speaking, reading, playing, setup.transcript ? &recorder : nullptr}, program, data);
        game = &driver->game();
    }

    Game& open() {
        game->random.seed(1);
        game->Form_Load();
        return *game;
    }

    // The start-up as a front end runs it: the window then shows and is activated; what was said kept.
    Game& launch() {
        game->random.seed(1);
        driver->start();
        return *game;
    }

    Game& start() {
        open();
        recorder.clear();
        voice.spoken.clear();
        sound.plays.clear();
        return *game;
    }

    // The recorded lines of one kind ("say", "sound", "title", ...), without their prefix.
    std::vector<std::string> lines(const std::string& kind) const {
        std::vector<std::string> found;
        const std::string prefix = kind + ": ";
        for (const std::string& line : recorder.lines)
            if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line.substr(prefix.size()));
        return found;
    }
    // The lines of the debug log in the program's folder.
    std::vector<std::string> logged() const {
        std::vector<std::string> result;
        std::istringstream in(folder.read("debuglog.txt"));
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    }
    // How many of them are the voice's failures.
    size_t loggederrors() const {
        size_t n = 0;
        for (const std::string& line : logged()) n += line.rfind("error in sayit: ", 0) == 0 ? 1 : 0;
        return n;
    }
};

using Harness = HarnessOn<RecordingWindow>;

// A data folder of its own, made before the game that uses it.
struct OwnDataFolder {
    TempFolder data;
};

// The game with its data apart from its program's folder: `program` is the test's folder.
struct TwoFolders : OwnDataFolder, Harness {
    TwoFolders() : Harness(GameSetup{.datapath = data.path}) {}
    TempFolder& program = folder;
    Game& start() { return open(); }
};
