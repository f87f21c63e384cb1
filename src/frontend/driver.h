// What every front end drives: the game made from a platform and options, the start-up, each key
// and click, the timer's time passing, and whether the program has ended. A front end only turns
// its own events into these calls and draws.
#pragma once

#include <memory>
#include <string>

#include "state/game_state.h"

struct DriverOptions {
    std::string apppath;   // the program folder (sounds)
    std::string datapath;  // progress.ini, game.sav, debuglog.txt
    unsigned long long seed = 0;
    bool alreadyrunning = false;  // another program holds the data folder: start-up says so and ends
};

class Driver {
public:
    Driver(const Platform& platform, const DriverOptions& options);

    // The start-up sequence; the window shows once it has run, unless the program ended in it.
    void start();
    // A key: the game's own injected keys and a lone modifier's auto-repeat are dropped here.
    void key(const KeyEvent& event);
    void click(int button);  // Command1 to Command3
    bool ended() const { return game.ended; }

    Game game;
};
