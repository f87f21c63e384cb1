// A multi-line text box that reads itself aloud line by line while it has the focus.
#include "platform/sdl/reading_box.h"

#include <algorithm>

#include "platform/sdl/canvas.h"

namespace {

constexpr int margin = 8;

// The paragraphs of a text, split at "\r\n", "\n" or a lone "\r".
std::vector<std::string> paragraphs(const std::string& text) {
    std::vector<std::string> result(1);
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') i++;
            result.emplace_back();
        } else {
            result.back() += text[i];
        }
    }
    return result;
}

// Byte length of the UTF-8 character that starts at `at`.
size_t charlength(const std::string& text, size_t at) {
    size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) length++;
    return length;
}

}  // namespace

std::vector<std::string> wraptext(const std::string& text, TTF_Font* font, int width) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : paragraphs(text)) {
        // Most paragraphs fit the line whole: one measurement instead of one a word.
        if (textwidth(font, paragraph) <= width) {
            lines.push_back(paragraph);
            continue;
        }
        std::string current;
        size_t at = 0;
        bool any = false;
        while (at < paragraph.size()) {
            // The next word with the blanks before it.
            size_t end = at;
            while (end < paragraph.size() && paragraph[end] == ' ') end++;
            while (end < paragraph.size() && paragraph[end] != ' ') end++;
            const std::string word = paragraph.substr(at, end - at);
            at = end;
            if (textwidth(font, current + word) <= width || current.empty()) {
                current += word;
            } else {
                lines.push_back(current);
                any = true;
                const size_t first = word.find_first_not_of(' ');
                current = first == std::string::npos ? "" : word.substr(first);
            }
            // A word wider than the whole line is broken between characters.
            while (textwidth(font, current) > width && current.size() > 1) {
                size_t cut = 0;
                while (cut < current.size()) {
                    const size_t next = cut + charlength(current, cut);
                    if (cut > 0 && textwidth(font, current.substr(0, next)) > width) break;
                    cut = next;
                }
                if (cut >= current.size()) break;
                lines.push_back(current.substr(0, cut));
                current = current.substr(cut);
            }
        }
        if (!current.empty() || !any) lines.push_back(current);
    }
    return lines;
}

void ReadingBox::layout(const std::string& text, TTF_Font* font, int width) {
    width = std::max(width - 2 * margin, 40);
    if (text == laidtext && width == laidwidth && font == laidfont) return;
    if (width != laidwidth || font != laidfont) wrapped.clear();
    laidtext = text;
    laidwidth = width;
    laidfont = font;
    lines.clear();
    lineof.clear();
    int reading = 0;
    // The log grows by a few lines at a time: paragraphs already broken into lines are reused.
    std::unordered_map<std::string, std::vector<std::string>> kept;
    for (std::string& paragraph : paragraphs(text)) {
        std::vector<std::string> broken;
        if (auto again = kept.find(paragraph); again != kept.end()) broken = again->second;
        else if (auto known = wrapped.find(paragraph); known != wrapped.end()) broken = std::move(known->second);
        else broken = font ? wraptext(paragraph, font, width) : std::vector<std::string>{paragraph};
        const bool blank = paragraph.find_first_not_of(' ') == std::string::npos;
        lines.insert(lines.end(), broken.begin(), broken.end());
        lineof.insert(lineof.end(), broken.size(), blank ? -1 : reading);
        if (!blank) reading++;
        kept.emplace(std::move(paragraph), std::move(broken));
    }
    wrapped = std::move(kept);
    if (lines.empty()) {
        lines.emplace_back();
        lineof.push_back(-1);
    }
}

int ReadingBox::readingline(int shownline) const {
    return shownline >= 0 && shownline < static_cast<int>(lineof.size()) ? lineof[static_cast<size_t>(shownline)] : -1;
}

void ReadingBox::draw(SDL_Surface* target, TTF_Font* font, int reading) const {
    if (!target) return;
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 255, 255, 255));
    const int height = font ? std::max(TTF_FontLineSkip(font), 1) : 20;
    const int visible = std::max((target->h - 2 * margin) / height, 1);
    const int count = static_cast<int>(lines.size());
    int markfirst = -1, marklast = -1;
    for (int i = 0; i < count && reading >= 0; i++) {
        if (lineof[static_cast<size_t>(i)] != reading) continue;
        if (markfirst < 0) markfirst = i;
        marklast = i;
    }
    // Scrolled so that the reading line is in view, its start first when it is taller than the box.
    const int first = markfirst < 0 ? 0 : std::max(0, std::min(markfirst, marklast - visible + 1));
    for (int i = first; i < count && i < first + visible; i++) {
        const int y = margin + (i - first) * height;
        if (i >= markfirst && i <= marklast && markfirst >= 0) {
            SDL_Rect mark{0, y, target->w, height};
            SDL_FillRect(target, &mark, SDL_MapRGB(target->format, 200, 220, 255));
        }
        drawtext(target, margin, y, lines[static_cast<size_t>(i)], font, 0x000000);
    }
}
