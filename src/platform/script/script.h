// The scripted mode: key presses read from a script, one a line, and every event printed.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "contract/run.h"

// One line of a script.
struct ScriptLine {
    enum Kind { skip, key, type, click, unknown } kind = skip;
    int keycode = 0;
    int shift = 0;       // 1 Shift, 2 Control, 4 Alt
    std::string text;    // the answer of a `type` line
    int button = 0;      // 1 to 3 for `click CommandN`
};

ScriptLine parsescriptline(const std::string& line);

// Runs the whole program on the in-memory platform; returns the exit status. Of the options, the
// transcript is not read: the output is the transcript.
int runscript(std::istream& input, std::ostream& output, std::ostream& errors, const RunOptions& options);
