// The page's program runs the game: the window of HTML controls and a canvas, the browser's voice,
// the live region as the screen reader's link, Web Audio as the sound device and the browser's storage.
#pragma once

#include "contract/run.h"

// Runs the whole game in the page until the game ends itself: the start-up, then one key
// or click at a time, waiting on the browser between them.
int runpage(const RunOptions& options);
