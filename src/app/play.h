// Playing with a person at the keys, in the front ends this system's build has.
#pragma once

#include <string>

#include "app/options.h"

// Runs the game in a front end until it ends; returns the exit status. With `alreadyrunning` the
// start-up only says that another program plays from the data folder, and ends.
int play(const CommandLine& line, const std::string& apppath, const std::string& datapath, unsigned long long seed,
         bool alreadyrunning);
// Shows what the game would receive for each key pressed.
int keytest();
