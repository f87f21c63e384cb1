// Playing from the web build's program under Node: the game is played in the page, so only the
// scripted mode runs here.
#include <iostream>

#include "app/play.h"

void prepareplay(const CommandLine&) {}

int play(const CommandLine&, const RunOptions&) {
    std::cerr << "vantrel: this program runs scripts (--script); the game itself is played in the page "
                 "(tools/play --web)\n";
    return 2;
}

int keytest() {
    std::cerr << "vantrel: this build has no key test\n";
    return 2;
}
