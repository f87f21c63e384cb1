// The page's outside parts: the window of HTML controls and a canvas, the browser's voice, the live
// region as the screen reader's link, Web Audio as the sound device and the browser's storage.
#pragma once

#include <memory>
#include <string>

#include "contract/platform.h"
#include "contract/run.h"
#include "platform/web/page_bridge.h"

// Runs the whole game in the page until it ends (the page never ends it): the start-up, then one key
// or click at a time, waiting on the browser between them.
int runpage(const RunOptions& options);
