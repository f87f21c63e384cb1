// Playing on Windows: this build has the scripted mode only, so a start without a script says so.
#include <iostream>

#include "app/play.h"

int play(const CommandLine&, const std::string&, const std::string&, unsigned long long) {
    std::cerr << "vantrel: this build plays scripts only (--script FILE)\n";
    return 2;
}

int keytest() {
    std::cerr << "vantrel: this build has no key test\n";
    return 2;
}
