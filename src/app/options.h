// The command line.
#pragma once

#include <string>

struct CommandLine {
    bool scripted = false;
    std::string script;  // "-" for standard input
    bool seeded = false;
    unsigned long long seed = 0;
    std::string dir;  // empty: the program folder
    bool novoice = false;
    bool noscreenreader = false;
    bool help = false;
    bool keytest = false;  // show the key codes the terminal sends, instead of playing
    bool window = false;    // --window: the window even without a display to be found
    bool terminal = false;  // --terminal: the terminal even with a display
    std::string transcript;  // --transcript FILE: every event written as the scripted mode prints it
    std::string error;  // not empty when the command line could not be read
};

CommandLine parsecommandline(int argc, char** argv);
const char* usage();
