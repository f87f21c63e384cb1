// Reading one line of a script: a key with its modifiers, a typed answer or a button click.
#include <map>
#include <string>

#include "platform/script/script.h"

namespace {

// Turns one line of script text into a ScriptLine, trying the forms in a fixed order: skipped
// lines, typed answers, clicks, then a key name behind optional modifiers. Letters, digits and
// function keys get their codes by arithmetic, the other names from a table built on first use. A
// line that fits no form comes back as unknown, so the caller decides how to report it.
const std::map<std::string, int>& keynames() {
    static const std::map<std::string, int> names = {
        {"Enter", 13},    {"Escape", 27},  {"Space", 32},    {"Tab", 9},      {"Backspace", 8},
        {"Delete", 46},   {"Up", 38},      {"Down", 40},     {"Left", 37},    {"Right", 39},
        {"PageUp", 33},   {"PageDown", 34}, {"Control", 17}, {"Shift", 16},   {"[", 219},
        {"]", 221},       {",", 188},      {".", 190},       {"-", 189},      {"=", 187},
        {"KP-", 109},     {"KP+", 107},    {"Home", 36},     {"End", 35},     {"F1", 112},
        {"F2", 113},      {"F3", 114},     {"F4", 115},      {"F5", 116},     {"F6", 117},
        {"F7", 118},      {"F8", 119},     {"F9", 120},      {"F10", 121},    {"F11", 122},
        {"F12", 123},
    };
    return names;
}

bool startswith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

}  // namespace

ScriptLine parsescriptline(const std::string& raw) {
    ScriptLine result;
    std::string line = raw;
    // Reading by line leaves the carriage return of a CRLF script in place, and "Enter" with it
    // would match no name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank lines (nothing, or only blanks and tabs) and comments are skipped.
    if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') return result;

    if (line == "type" || startswith(line, "type ")) {
        result.kind = ScriptLine::type;
        // The text starts after "type" and one blank; further blanks belong to the answer. A bare
        // "type" answers with an empty text.
        if (line.size() > 5) result.text = line.substr(5);
        return result;
    }
    if (startswith(line, "click Command") && line.size() == 14 && line[13] >= '1' && line[13] <= '3') {
        result.kind = ScriptLine::click;
        result.button = line[13] - '0';
        return result;
    }

    // Modifiers in any order and combination, then one key name.
    std::string name = line;
    int shift = 0;
    // Passes repeat until one strips nothing: "Alt+Shift+A" loses Alt+ in the first, Shift+ in the
    // second, and ends with shift 5.
    for (bool more = true; more;) {
        more = false;
        for (const auto& [prefix, bit] : {std::pair<const char*, int>{"Shift+", 1}, {"Ctrl+", 2}, {"Alt+", 4}}) {
            const std::string p = prefix;
            if (name.size() > p.size() && startswith(name, p)) {
                name = name.substr(p.size());
                shift |= bit;
                more = true;
            }
        }
    }
    result.kind = ScriptLine::unknown;
    if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z'))) {
        // A small letter gives its capital's code, 65 for "a", and does not add Shift.
        result.keycode = name[0] >= 'a' ? name[0] - 'a' + 'A' : name[0];
    } else if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        result.keycode = name[0];
    } else {
        auto it = keynames().find(name);
        // F1 to F12 are the key codes 112 to 123.
        const bool function = name.size() >= 2 && name.size() <= 3 && name[0] == 'F' &&
                              name.find_first_not_of("0123456789", 1) == std::string::npos;
        // At most two digits reach std::stoi, so it cannot overflow.
        const int number = function ? std::stoi(name.substr(1)) : 0;
        if (function && name[1] != '0' && number >= 1 && number <= 12) result.keycode = 111 + number;
        else if (it == keynames().end()) return result;
        else result.keycode = it->second;
    }
    result.kind = ScriptLine::key;
    result.shift = shift;
    return result;
}
