// A multi-line text box drawn over the window: its text wrapped to the width, the line that the
// player reads marked and kept in view (the game says which line that is and reads it).
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <deque>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "contract/controls.h"

class ReadingBox {
public:
    // Breaks the text into the lines the box shows at this width.
    void layout(const std::string& text, TTF_Font* font, int width);
    // Told of each change to the box's text, so that a line put on top is the only one laid out
    // again, however long the text has grown.
    void changed(TextChange change);
    // Brings the lines up to date with the box's text: the lines put on top since the last time,
    // or the whole text when it was set, is another one, or the font or width changed.
    void layout(const BoxText& text, TTF_Font* font, int width);
    // Draws the box over the whole target: white, the text in black, and the shown lines of the
    // text's line `reading` (blank lines not counted; -1 for none) marked and in view. Only the
    // lines in view are looked at.
    void draw(SDL_Surface* target, TTF_Font* font, int reading) const;

    // The lines as shown, first to last.
    std::vector<std::string> shown() const;
    // The text's line that a shown line belongs to, blank lines not counted; -1 for a blank one.
    int readingline(int shownline) const;

private:
    // One paragraph of the text (a line between line breaks) as broken into shown lines. The
    // counts are taken from the end of the text, so that a paragraph put on top changes none.
    struct Paragraph {
        std::vector<std::string> lines;
        bool blank = false;
        size_t below = 0;   // shown lines of the paragraphs after this one
        size_t readings = 0;  // text lines (blank ones not counted) after this one
    };
    int laidwidth = -1;
    TTF_Font* laidfont = nullptr;
    std::string laidtext;               // the text of the last layout of a whole string
    const BoxText* laidbox = nullptr;   // the box text of the last layout, when it came from one
    unsigned long version = 0, laidversion = 0;  // the changes told of, and those laid out
    size_t newtop = 0;                  // lines put on top since the last layout
    bool whole = true;                  // the whole text is to be laid out again
    std::deque<Paragraph> paragraphs;   // never empty
    size_t total = 0;                   // shown lines
    std::deque<size_t> readingparagraph;  // for each text line (blank ones not counted), its
                                          // paragraph, counted from the end
    std::unordered_map<std::string, std::vector<std::string>> wrapped;  // each paragraph's lines as laid out

    void restart(int width, TTF_Font* font);
    void addtop(std::vector<std::string> lines, bool blank);
    void addtopline(const std::string& line, TTF_Font* font);
    void finish();
    // The paragraph (from the top) that holds shown line `line`, and the line's place in it.
    std::pair<size_t, size_t> locate(size_t line) const;
    size_t firstline(size_t paragraph) const;
};

// Breaks a text into lines no wider than `width` pixels: at line breaks, then between words, and a
// word wider than a line between characters.
std::vector<std::string> wraptext(const std::string& text, TTF_Font* font, int width);
