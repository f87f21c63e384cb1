// Playing with a person at the keys, in the front ends this system's build has.
#pragma once

#include "app/options.h"
#include "contract/run.h"

// Starts what playing needs that can be under way while the program finds its folders; play finds
// it there. Called at most once, before play, with the same command line.
void prepareplay(const CommandLine& line);
// Runs the game in the front end that the command line and the system choose, until it ends;
// returns the exit status. With `alreadyrunning` the start-up only says that another program plays
// from the data folder, and ends.
int play(const CommandLine& line, const RunOptions& options);
// Shows what the game would receive for each key pressed.
int keytest();
