// vantrel_randomplay: plays any number of random keys and reports the first fault with its replay.
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "stress/random_play.h"

// Turns the command line into one call of randomplay, prints the tallies, and ends with 0 when no
// check failed or 1 when one did. The run gets a folder under the temporary directory, made before
// the call and removed after it, because the player empties that folder at each start of the game.
// The replay script is written to disk just for a failed check.
int main(int argc, char** argv) {
    unsigned long long seed = 1;
    long long keys = 100000;
    std::string out = "random-play-fault.txt";
    // Flags are read in pairs, so a last flag with no value after it is skipped. from_chars leaves
    // its target alone when it can read no number: --seed abc keeps seed 1.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const char* value = argv[i + 1];
        if (flag == "--seed") std::from_chars(value, value + std::strlen(value), seed);
        else if (flag == "--keys") std::from_chars(value, value + std::strlen(value), keys);
        else if (flag == "--replay") out = value;
    }
    // A folder of this run's own, so that runs of the same seed side by side keep apart.
    const auto folder = std::filesystem::temp_directory_path() /
                        ("vantrel-random-" + std::to_string(seed) + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto began = std::chrono::steady_clock::now();
    const RandomPlayResult result = randomplay(seed, keys, folder.string());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::cout << "seed " << seed << ": " << result.keys << " keys, " << result.restarts << " restarts, " << seconds
              << " s; " << result.missions << " missions started, " << result.won << " won, furthest mission " << result.furthest << ", " << result.turns << " ends of turn; keys on the board "
              << result.inmenu[0] + result.inmenu[3] << ", in the Main menu " << result.inmenu[1] << ", Hideout "
              << result.inmenu[5] << ", Creation " << result.inmenu[2] << ", Upgrade " << result.inmenu[4] << "\n";
    if (result.fault.empty()) return 0;
    // The unnamed stream closes at the end of this statement, so the script is complete before its
    // name is printed.
    std::ofstream(out) << result.script;
    std::cout << "fault " << result.fault << "\nreplay: vantrel --script " << out << " --seed " << seed
              << " --dir EMPTY-FOLDER\n";
    return 1;
}
