// The page's program: the game on the files the page prepared, played in the page.
#include <charconv>
#include <chrono>
#include <cstring>
#include <string_view>

#include "contract/run.h"
#include "platform/web/web_parts.h"

// The page's address may name a seed (?seed=N), which arrives as "--seed N", for replays and tests.
int main(int argc, char** argv) {
    RunOptions options;
    options.apppath = "/vantrel";        // the sounds, packed with the program
    options.datapath = "/vantrel/data";  // the files the page keeps in the browser's storage
    options.seed = static_cast<unsigned long long>(std::chrono::system_clock::now().time_since_epoch().count());
    if (argc == 3 && std::string_view(argv[1]) == "--seed") {
        long long seed = 0;
        const char* end = argv[2] + std::strlen(argv[2]);
        const auto read = std::from_chars(argv[2], end, seed);
        if (read.ec == std::errc() && read.ptr == end) options.seed = static_cast<unsigned long long>(seed);
    }
    return runpage(options);
}
