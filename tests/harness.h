// A game on the in-memory platform in a folder of its own, for the tests.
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
#include "platform/memory/memory_platform.h"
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

// The game with every outside part in memory. `start()` runs the start-up sequence.
struct Harness {
    TempFolder folder;
    Recorder recorder;
    MemoryWindow window{recorder};
    MemoryVoice voice;
    MemoryScreenReader screenreader;
    MemorySound sound;
    std::unique_ptr<Driver> driver;
    Game* game = nullptr;

    // The program folder holds the menu sound that start-up loads into every slot.
    Harness() {
        folder.write("sounds/menu/arrows.wav", wavefile());
        driver = std::make_unique<Driver>(Platform{&window, &voice, &screenreader, &sound, &recorder}, folder.path,
                                          folder.path);
        game = &driver->game();
    }

    // Runs the start-up sequence, then forgets what it said and played.
    Game& start() {
        game->random.seed(1);
        game->Form_Load();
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
    std::vector<std::string> logged() const {
        std::vector<std::string> result;
        std::istringstream in(folder.read("debuglog.txt"));
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    }
};
