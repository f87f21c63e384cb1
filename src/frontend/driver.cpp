// The driver between a front end's events and the game.
#include "frontend/driver.h"

Driver::Driver(const Platform& platform, const DriverOptions& options)
    : game(platform, options.apppath, options.datapath) {
    game.random.seed(options.seed);
    game.alreadyrunning = options.alreadyrunning;
}

void Driver::start() {
    game.Form_Load();
    if (game.ended) return;
    game.window.show();
    game.Form_Activate();
}

void Driver::key(const KeyEvent& event) { game.keyevent(event); }

void Driver::click(int button) { game.buttonclick(button); }
