// A new file's name beside the file it replaces: this run's number, drawn once, and a count of saves.
#include "state/temporary_name.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

#include "state/utf8path.h"

namespace {

std::atomic<unsigned long long> saves{0};

// Drawn once a run: two programs on one folder draw different numbers (the clock is mixed in for a
// system whose random device repeats itself).
unsigned long long runnumber() {
    static const unsigned long long drawn = [] {
        unsigned long long value =
            static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
        try {
            std::random_device device;
            value ^= (static_cast<unsigned long long>(device()) << 32) ^ device();
        } catch (...) {  // no random device: the clock alone
        }
        return value;
    }();
    return drawn;
}

std::string named(const std::string& path, unsigned long long save) {
    return path + ".new-" + std::to_string(runnumber()) + "-" + std::to_string(save);
}

}  // namespace

std::string temporaryname(const std::string& path) { return named(path, ++saves); }

std::string nexttemporaryname(const std::string& path) { return named(path, saves.load() + 1); }

void removeleftnewfiles(const std::string& folder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(pathof(folder), error);
    if (error) return;
    std::vector<std::filesystem::path> left;  // removed once the folder has been read
    for (const std::filesystem::directory_entry& entry : entries) {
        const std::string name = textof(entry.path().filename());
        bool ours = false;
        for (const char* file : {"game.sav", "progress.ini", "sound.ini"})
            ours = ours || name.rfind(std::string(file) + ".new-", 0) == 0;
        std::error_code ignored;
        if (ours && entry.is_regular_file(ignored)) left.push_back(entry.path());
    }
    for (const std::filesystem::path& path : left) std::filesystem::remove(path, error);
}
