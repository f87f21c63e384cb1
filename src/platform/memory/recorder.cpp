// The in-memory record of the game's output, one event a line.
#include "platform/memory/recorder.h"

void Recorder::add(const std::string& kind, const std::string& text) {
    std::string line = transcriptline(kind, text);
    if (echo) echo(line);
    if (limit != 0 && lines.size() >= limit) lines.erase(lines.begin(), lines.begin() + static_cast<long>(limit / 2));
    lines.push_back(std::move(line));
}
