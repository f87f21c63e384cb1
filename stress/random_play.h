// Random play: a seeded stream of keys through the in-memory platform, checking the game after each.
#pragma once

#include <string>

struct RandomPlayResult {
    long long keys = 0;       // keys played
    long long restarts = 0;   // times the game ended itself and was started again
    long long inmenu[6] = {};  // keys played with each value of `menu` (0 the board, 1 Main, ... 5 Hideout)
    long long turns = 0;       // ends of turn reached
    long long missions = 0;    // missions started
    long long won = 0;         // missions left for the Hideout: won
    int furthest = 0;          // the highest mission number reached
    std::string fault;        // empty when every check held
    std::string script;       // the script that replays the run up to the fault
};

// Plays `keys` random keys with the game's data files in `folder`.
RandomPlayResult randomplay(unsigned long long seed, long long keys, const std::string& folder);
