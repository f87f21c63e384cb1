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
#include "state/temporary_name.h"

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

    // One program at a time plays from a data folder: the hold lasts the whole run.
    std::unique_ptr<FolderLock> hold;
    const FolderClaim claim = claimfolder(datapath, hold);
    const bool alreadyrunning = claim == FolderClaim::taken;
    if (claim == FolderClaim::ours) removeleftnewfiles(datapath);  // no other program can be saving there
    const int refused = 1;  // the exit status of a program that found the folder taken

    const std::unique_ptr<Storage> storage = makedurablestorage();
    RunOptions options;
    options.apppath = apppath;
    options.datapath = datapath;
    options.seed = seed;
    options.alreadyrunning = alreadyrunning;
    options.storage = storage.get();
    options.transcript = line.transcript;
    options.novoice = line.novoice;
    options.noscreenreader = line.noscreenreader;

    if (!line.scripted) {
        const int status = play(line, options);
        return alreadyrunning ? refused : status;
    }
    if (line.script == "-") {
        const int status = runscript(std::cin, std::cout, std::cerr, options);
        return alreadyrunning ? refused : status;
    }
    std::ifstream script(std::filesystem::path(std::u8string(line.script.begin(), line.script.end())));
    if (!script) {
        std::cerr << "vantrel: cannot read the script " << line.script << "\n";
        return 2;
    }
    const int status = runscript(script, std::cout, std::cerr, options);
    return alreadyrunning ? refused : status;
}
