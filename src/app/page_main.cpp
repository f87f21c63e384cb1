// The page's program: the game on the files the page prepared, played in the page.
#include <chrono>

#include "contract/run.h"
#include "platform/web/web_parts.h"

int main() {
    RunOptions options;
    options.apppath = "/vantrel";          // the sounds, packed with the program
    options.datapath = "/vantrel/data";    // the files the page keeps in the browser's storage
    options.seed = static_cast<unsigned long long>(std::chrono::system_clock::now().time_since_epoch().count());
    return runpage(options);
}
