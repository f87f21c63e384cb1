// The in-memory record of the game's output, one event a line.
#include "platform/memory/recorder.h"

std::string escapeline(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

void Recorder::add(const std::string& kind, const std::string& text) {
    // "exit" stands alone; every other event carries its text, an empty one included ("say: ").
    std::string line = kind == "exit" ? kind : kind + ": " + escapeline(text);
    if (echo) echo(line);
    if (limit != 0 && lines.size() >= limit) lines.erase(lines.begin(), lines.begin() + static_cast<long>(limit / 2));
    lines.push_back(std::move(line));
}
