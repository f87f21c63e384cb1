// The options of one run of the game, the same for every front end: the program hands them to the
// front end it chose, and the front end hands them on to the driver.
#pragma once

#include <string>

#include "contract/storage.h"

struct RunOptions {
    std::string apppath;   // the program folder (sounds)
    std::string datapath;  // progress.ini, game.sav, debuglog.txt
    unsigned long long seed = 0;
    bool alreadyrunning = false;  // another program holds the data folder: start-up says so and ends
    Storage* storage = nullptr;   // how files are replaced; empty: plainly
    std::string transcript;       // when not empty: every spoken text, sound and read line written there
    bool novoice = false;         // the voice is left out, as if it could not be reached
    bool noscreenreader = false;  // the screen-reader link is left out likewise
};
