// Which line of a box a reading key goes to, and what the box's lines are.
#include "contract/keycodes.h"
#include "frontend/box_reading.h"

#include <algorithm>

std::vector<std::string> readinglines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    auto keep = [&](size_t end) {
        if (text.find_first_not_of(' ', start) < end) lines.push_back(text.substr(start, end - start));
    };
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        keep(i);
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') i++;
        start = i + 1;
    }
    keep(text.size());
    return lines;
}

bool isreadingkey(int keycode) {
    return keycode == keyup || keycode == keydown || keycode == keyhome || keycode == keyend;
}

int BoxReading::move(int keycode, int count) {
    if (count <= 0) return -1;
    const int last = count - 1;
    switch (keycode) {
        case keyup: line = std::max(line - 1, 0); break;  // from before the first line: the first
        case keydown: line = line + 1; break;
        case keyhome: line = 0; break;
        case keyend: line = last; break;
        default: return -1;
    }
    line = std::clamp(line, 0, last);
    return line;
}
