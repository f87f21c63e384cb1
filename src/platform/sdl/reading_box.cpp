// A multi-line text box that reads itself aloud line by line while it has the focus.
#include "platform/sdl/reading_box.h"

#include <algorithm>

#include "platform/sdl/canvas.h"

namespace {

// Wraps a text into shown lines and draws the part that fits, with the paragraph being read
// marked. Both layouts build the paragraphs from the bottom up, so positions are counted from the
// end and a line put on top leaves the stored ones valid. Changes are only counted when told of;
// the next layout of the box text works them off, and drawing and line lookups use whatever was
// laid out last.
constexpr int margin = 8;

// The paragraphs of a text, split at "\r\n", "\n" or a lone "\r".
std::vector<std::string> splitparagraphs(const std::string& text) {
    std::vector<std::string> result(1);
    for (size_t i = 0; i < text.size(); i++) {
        if (text[i] == '\r' || text[i] == '\n') {
            // "\r\n" is one break; without the skip it would add an empty paragraph.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') i++;
            result.emplace_back();
        } else {
            result.back() += text[i];
        }
    }
    return result;
}

bool isblank(const std::string& paragraph) { return paragraph.find_first_not_of(' ') == std::string::npos; }

// Byte length of the UTF-8 character that starts at `at`.
size_t charlength(const std::string& text, size_t at) {
    size_t length = 1;
    while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80) length++;
    return length;
}

}  // namespace

std::vector<std::string> wraptext(const std::string& text, TTF_Font* font, int width) {
    std::vector<std::string> lines;
    for (const std::string& paragraph : splitparagraphs(text)) {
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
            // The first word is taken even when too wide, with its leading blanks, so an indent
            // survives. At a width of six equal letters, "ab cde fgh" gives "ab cde" and then
            // "fgh", the blank at the break being dropped.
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
                    // The first character is accepted at whatever width, so each cut moves forward
                    // by at least one whole UTF-8 character.
                    if (cut > 0 && textwidth(font, current.substr(0, next)) > width) break;
                    cut = next;
                }
                // Nothing is left to split off, as with a single multi-byte character wider than
                // the line; stopping here prevents an endless loop.
                if (cut >= current.size()) break;
                lines.push_back(current.substr(0, cut));
                current = current.substr(cut);
            }
        }
        // Trailing blanks that overflowed leave current empty and add no line, but a paragraph
        // still yields at least one.
        if (!current.empty() || !any) lines.push_back(current);
    }
    return lines;
}

void ReadingBox::restart(int width, TTF_Font* font) {
    laidwidth = width;
    laidfont = font;
    paragraphs.clear();
    readingparagraph.clear();
    total = 0;
}

void ReadingBox::addtop(std::vector<std::string> broken, bool blank) {
    Paragraph p;
    p.lines = std::move(broken);
    p.blank = blank;
    // Both counts are taken before this paragraph is added, so they cover only what lies below it.
    // For "a", a blank line and "b", the top paragraph gets below 2 and readings 1.
    p.below = total;
    p.readings = readingparagraph.size();
    // The size before the push is this paragraph's index from the end, which later additions on
    // top do not shift.
    if (!blank) readingparagraph.push_front(paragraphs.size());
    total += p.lines.size();
    paragraphs.push_front(std::move(p));
}

// One of the text's own lines put on top, with the paragraphs a lone line break makes in it.
void ReadingBox::addtopline(const std::string& line, TTF_Font* font) {
    const std::vector<std::string> parts = splitparagraphs(line);
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        addtop(font ? wraptext(*part, font, laidwidth) : std::vector<std::string>{*part}, isblank(*part));
}

void ReadingBox::finish() {
    if (paragraphs.empty()) addtop({""}, true);
    laidversion = version;
    newtop = 0;
    whole = false;
}

void ReadingBox::layout(const std::string& text, TTF_Font* font, int width) {
    width = std::max(width - 2 * margin, 40);
    if (!laidbox && text == laidtext && width == laidwidth && font == laidfont && !paragraphs.empty()) return;
    // The kept lines hold for one width and font only; this must come before restart overwrites
    // the old values.
    if (width != laidwidth || font != laidfont) wrapped.clear();
    restart(width, font);
    laidtext = text;
    laidbox = nullptr;
    // A text laid out again keeps the lines of the paragraphs it still has.
    std::unordered_map<std::string, std::vector<std::string>> kept;
    std::vector<std::string> parts = splitparagraphs(text);
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        std::vector<std::string> broken;
        if (auto again = kept.find(*part); again != kept.end()) broken = again->second;
        else if (auto known = wrapped.find(*part); known != wrapped.end()) broken = known->second;
        else broken = font ? wraptext(*part, font, width) : std::vector<std::string>{*part};
        kept.emplace(*part, broken);
        addtop(std::move(broken), isblank(*part));
    }
    // Only paragraphs of the present text are carried over, so the store does not grow from text
    // to text.
    wrapped = std::move(kept);
    finish();
}

void ReadingBox::changed(TextChange change) {
    version++;
    if (change == TextChange::toptext) newtop++;
    else whole = true;
}

void ReadingBox::layout(const BoxText& text, TTF_Font* font, int width) {
    width = std::max(width - 2 * margin, 40);
    const bool same = laidbox == &text && width == laidwidth && font == laidfont && !paragraphs.empty();
    if (same && version == laidversion) return;
    const std::deque<std::string>& lines = text.lines();
    // A count beyond the lines there are would index past the end, so it leads to a full layout.
    if (!same || whole || newtop > lines.size()) {
        restart(width, font);
        laidbox = &text;
        laidtext.clear();
        wrapped.clear();
        for (auto line = lines.rbegin(); line != lines.rend(); ++line) addtopline(*line, font);
    } else {
        // Runs from the lowest new line up, since each call puts its line above the last: with
        // newtop 2, lines[1] goes first and then lines[0].
        for (size_t i = newtop; i-- > 0;) addtopline(lines[i], font);
    }
    finish();
}

size_t ReadingBox::firstline(size_t paragraph) const {
    const Paragraph& p = paragraphs[paragraph];
    return total - p.below - p.lines.size();
}

std::pair<size_t, size_t> ReadingBox::locate(size_t line) const {
    // A binary search, which works because the paragraphs' end positions rise from top to bottom.
    // A line past the end gives paragraphs.size() and place 0.
    const auto found = std::partition_point(paragraphs.begin(), paragraphs.end(), [&](const Paragraph& p) {
        return total - p.below <= line;  // the paragraph ends above the line
    });
    const size_t paragraph = static_cast<size_t>(found - paragraphs.begin());
    return {paragraph, paragraph < paragraphs.size() ? line - firstline(paragraph) : 0};
}

std::vector<std::string> ReadingBox::shown() const {
    std::vector<std::string> all;
    all.reserve(total);
    for (const Paragraph& p : paragraphs) all.insert(all.end(), p.lines.begin(), p.lines.end());
    return all;
}

int ReadingBox::readingline(int shownline) const {
    if (shownline < 0 || static_cast<size_t>(shownline) >= total) return -1;
    const Paragraph& p = paragraphs[locate(static_cast<size_t>(shownline)).first];
    // Turns the count from the end into one from the top: with two non-blank lines, the lower has
    // readings 0 and gives 2 - 1 - 0 = 1.
    return p.blank ? -1 : static_cast<int>(readingparagraph.size() - 1 - p.readings);
}

void ReadingBox::draw(SDL_Surface* target, TTF_Font* font, int reading) const {
    if (!target) return;
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 255, 255, 255));
    const int height = font ? std::max(TTF_FontLineSkip(font), 1) : 20;
    const int visible = std::max((target->h - 2 * margin) / height, 1);
    const int count = static_cast<int>(total);
    int markfirst = -1, marklast = -1;
    if (reading >= 0 && static_cast<size_t>(reading) < readingparagraph.size()) {
        // The stored index counts from the end, so it is turned round to index the deque from the
        // top.
        const size_t paragraph = paragraphs.size() - 1 - readingparagraph[static_cast<size_t>(reading)];
        markfirst = static_cast<int>(firstline(paragraph));
        marklast = markfirst + static_cast<int>(paragraphs[paragraph].lines.size()) - 1;
    }
    // Scrolled so that the reading line is in view, its start first when it is taller than the box.
    const int first = markfirst < 0 ? 0 : std::max(0, std::min(markfirst, marklast - visible + 1));
    auto [paragraph, at] = locate(static_cast<size_t>(first));
    for (int i = first; i < count && i < first + visible && paragraph < paragraphs.size(); i++) {
        const int y = margin + (i - first) * height;
        if (i >= markfirst && i <= marklast && markfirst >= 0) {
            SDL_Rect mark{0, y, target->w, height};
            SDL_FillRect(target, &mark, SDL_MapRGB(target->format, 200, 220, 255));
        }
        drawtext(target, margin, y, paragraphs[paragraph].lines[at], font, 0x000000);
        // Steps on to the next paragraph directly, so only the first line drawn needs a search.
        if (++at == paragraphs[paragraph].lines.size()) {
            paragraph++;
            at = 0;
        }
    }
}
