// The scripted mode: key presses read from a script, one a line, and every event printed.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "contract/storage.h"

// One line of a script.
struct ScriptLine {
    enum Kind { skip, key, type, click, unknown } kind = skip;
    int keycode = 0;
    int shift = 0;       // 1 Shift, 2 Control, 4 Alt
    std::string text;    // the answer of a `type` line
    int button = 0;      // 1 to 3 for `click CommandN`
};

ScriptLine parsescriptline(const std::string& line);

struct ScriptOptions {
    std::string apppath;
    std::string datapath;
    unsigned long long seed = 0;
    bool novoice = false;
    bool noscreenreader = false;
    Storage* storage = nullptr;  // how files are replaced; empty: plainly
    bool alreadyrunning = false;  // another program holds the data folder
};

// Runs the whole program on the in-memory platform; returns the exit status.
int runscript(std::istream& input, std::ostream& output, std::ostream& errors, const ScriptOptions& options);
