// The speech settings and what was said as a value: the channel, the voice's rate, the screen
// readers' states, and the history of spoken texts that the review keys walk.
#pragma once

#include <array>
#include <string>

constexpr int historyslots = 1000;

struct SpeechHistory {
    int speechmode = 0;
    int sapirate = 2;
    int sapiok = 0;
    int jawsstate = 0;
    int sendingkeys = 0;
    int printrow = 0;
    std::array<std::string, historyslots> history{};
    int historypos = 0;
};
