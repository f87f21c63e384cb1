// The program: reads the command line, picks the front end and starts the game.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/folders.h"
#include "app/options.h"
#include "app/play.h"
#include "contract/system.h"
#include "platform/script/script.h"

int main(int argc, char** argv) {
    preparesignals();
    preparestandardstreams();
    const CommandLine line = parsecommandline(argc, argv);
    if (!line.error.empty()) {
        std::cerr << "vantrel: " << line.error << "\n" << usage();
        return 2;
    }
    if (line.help) {
        std::cout << usage();
        return 0;
    }
    if (line.keytest) return keytest();

    const std::string apppath = line.dir.empty() ? programfolder() : line.dir;
    const std::string datapath = line.dir.empty() ? datafolder(apppath) : line.dir;
    const unsigned long long seed =
        line.seeded ? line.seed
                    : static_cast<unsigned long long>(std::chrono::system_clock::now().time_since_epoch().count());

    if (!line.scripted) return play(line, apppath, datapath, seed);

    ScriptOptions options;
    options.apppath = apppath;
    options.datapath = datapath;
    options.seed = seed;
    options.novoice = line.novoice;
    options.noscreenreader = line.noscreenreader;
    const std::unique_ptr<Storage> storage = makedurablestorage();
    options.storage = storage.get();
    if (line.script == "-") return runscript(std::cin, std::cout, std::cerr, options);
    std::ifstream script(std::filesystem::path(std::u8string(line.script.begin(), line.script.end())));
    if (!script) {
        std::cerr << "vantrel: cannot read the script " << line.script << "\n";
        return 2;
    }
    return runscript(script, std::cout, std::cerr, options);
}
