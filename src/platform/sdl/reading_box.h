// A multi-line text box drawn over the window: its text wrapped to the width, the line that the
// player reads marked and kept in view (the game says which line that is and reads it).
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <string>
#include <unordered_map>
#include <vector>

class ReadingBox {
public:
    // Breaks the text into the lines the box shows at this width.
    void layout(const std::string& text, TTF_Font* font, int width);
    // Draws the box over the whole target: white, the text in black, and the shown lines of the
    // text's line `reading` (blank lines not counted; -1 for none) marked and in view.
    void draw(SDL_Surface* target, TTF_Font* font, int reading) const;

    const std::vector<std::string>& shown() const { return lines; }
    // The text's line that a shown line belongs to, blank lines not counted; -1 for a blank one.
    int readingline(int shownline) const;

private:
    std::string laidtext;
    int laidwidth = -1;
    TTF_Font* laidfont = nullptr;
    std::unordered_map<std::string, std::vector<std::string>> wrapped;  // each paragraph's lines as laid out
    std::vector<std::string> lines{""};
    std::vector<int> lineof{-1};  // for each shown line, the text's line it belongs to
};

// Breaks a text into lines no wider than `width` pixels: at line breaks, then between words, and a
// word wider than a line between characters.
std::vector<std::string> wraptext(const std::string& text, TTF_Font* font, int width);
