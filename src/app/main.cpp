// The program: reads the command line, picks the front end and starts the game.
#include <chrono>
#include <fstream>
#include <iostream>

#include "app/folders.h"
#include "app/options.h"
#include "platform/script/script.h"

int main(int argc, char** argv) {
    const CommandLine line = parsecommandline(argc, argv);
    if (!line.error.empty()) {
        std::cerr << "vantrel: " << line.error << "\n" << usage();
        return 2;
    }
    if (line.help) {
        std::cout << usage();
        return 0;
    }

    ScriptOptions options;
    options.apppath = line.dir.empty() ? programfolder() : line.dir;
    options.datapath = line.dir.empty() ? datafolder(options.apppath) : line.dir;
    options.seed = line.seeded ? line.seed
                               : static_cast<unsigned long long>(
                                     std::chrono::system_clock::now().time_since_epoch().count());
    options.novoice = line.novoice;
    options.noscreenreader = line.noscreenreader;

    if (!line.scripted) {
        std::cerr << "vantrel: no interactive front end in this build; reading keys from standard input\n";
        return runscript(std::cin, std::cout, std::cerr, options);
    }
    if (line.script == "-") return runscript(std::cin, std::cout, std::cerr, options);
    std::ifstream script(line.script);
    if (!script) {
        std::cerr << "vantrel: cannot read the script " << line.script << "\n";
        return 2;
    }
    return runscript(script, std::cout, std::cerr, options);
}
