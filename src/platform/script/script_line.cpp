// Reading one line of a script: a key with its modifiers, a typed answer or a button click.
#include <string>

#include "contract/keycodes.h"
#include "platform/script/script.h"

namespace {

bool startswith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

}  // namespace

ScriptLine parsescriptline(const std::string& raw) {
    ScriptLine result;
    std::string line = raw;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Blank lines (nothing, or only blanks and tabs) and comments are skipped.
    if (line.find_first_not_of(" \t") == std::string::npos || line[0] == '#') return result;

    if (line == "type" || startswith(line, "type ")) {
        result.kind = ScriptLine::type;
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
    for (bool more = true; more;) {
        more = false;
        for (const auto& [prefix, bit] : {std::pair<const char*, int>{"Shift+", shiftmask}, {"Ctrl+", ctrlmask}, {"Alt+", altmask}}) {
            const std::string p = prefix;
            if (name.size() > p.size() && startswith(name, p)) {
                name = name.substr(p.size());
                shift |= bit;
                more = true;
            }
        }
    }
    result.kind = ScriptLine::unknown;
    const int code = namedkey(name);
    if (code == 0) return result;
    result.keycode = code;
    result.kind = ScriptLine::key;
    result.shift = shift;
    return result;
}
