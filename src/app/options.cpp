// Reading the command line.
#include "app/options.h"

#include <charconv>
#include <cstring>

// Turns the program's arguments into a `CommandLine` and holds the help text that describes them.
// The arguments are read once from left to right, so a repeated option takes its last value.
// Reading stops at the first argument that does not fit, with `error` filled and the fields read
// so far left set. A caller therefore has to test `error` before it trusts any other field.
const char* usage() {
    return "Usage: vantrel [options]\n"
           "Plays Vantrel in this terminal: every sentence is spoken and printed on a line of its own.\n"
           "The keys are in readme.txt beside the program.\n"
           "\n"
           "  --script FILE        play the keys of FILE (one a line, - for standard input) and print\n"
           "                       every spoken text, sound, title and dialog, one a line\n"
           "  --seed N             seed the random numbers with the whole number N (default: the clock)\n"
           "  --dir DIR            keep progress.ini, game.sav and debuglog.txt in DIR and look for\n"
           "                       sounds/ there (default: the program's folder, and for the files\n"
           "                       ~/.local/share/vantrel when that folder cannot be written)\n"
           "  --no-voice           start without the voice\n"
           "  --no-screen-reader   start without the screen reader link\n"
           "  --key-test           show the key code and shift state the game receives for each key\n"
           "                       pressed (Control+C ends), to see what this terminal can send\n"
           "  --window             play in the window (the default when there is a display)\n"
           "  --terminal           play in the terminal (the default without a display)\n"
           "  --transcript FILE    also write every spoken text, sound, title and dialog to FILE,\n"
           "                       one a line, as --script prints them\n"
           "  --help               print this text\n";
}

CommandLine parsecommandline(int argc, char** argv) {
    CommandLine line;
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        // An option that needs a value but stands last matches none of its branches and falls
        // through to the final one, so a closing "--seed" is reported as unknown or missing its
        // value.
        const bool hasvalue = i + 1 < argc;
        if (arg == "--script" && hasvalue) {
            line.scripted = true;
            // Stepping `i` here keeps the value from being read as an option; whatever follows is
            // taken as it stands, so "--script --help" names a file called --help.
            line.script = argv[++i];
        } else if (arg == "--seed" && hasvalue) {
            const char* text = argv[++i];
            const char* end = text + std::strlen(text);
            long long value = 0;
            auto result = std::from_chars(text, end, value);
            // Both tests are needed: the first refuses text without a leading number and numbers
            // beyond 64 signed bits, the second refuses leftovers, as in "12x", where reading
            // stops at the x.
            if (result.ec != std::errc() || result.ptr != end) {
                line.error = "--seed needs a whole number";
                return line;
            }
            // Kept apart from the number so that "--seed 0" counts as a chosen seed and is not
            // replaced by the clock.
            line.seeded = true;
            // A negative seed is accepted and wraps round: -1 becomes 18446744073709551615.
            line.seed = static_cast<unsigned long long>(value);
        } else if (arg == "--dir" && hasvalue) {
            line.dir = argv[++i];
        } else if (arg == "--no-voice") {
            line.novoice = true;
        } else if (arg == "--no-screen-reader") {
            line.noscreenreader = true;
        } else if (arg == "--key-test") {
            line.keytest = true;
        } else if (arg == "--window") {
            // Each of these two options clears the other, so the later one wins and both are never
            // set together.
            line.window = true;
            line.terminal = false;
        } else if (arg == "--terminal") {
            line.terminal = true;
            line.window = false;
        } else if (arg == "--transcript" && hasvalue) {
            line.transcript = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else {
            line.error = "unknown option or missing value: " + arg;
            return line;
        }
    }
    return line;
}
