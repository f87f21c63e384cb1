// A multi-line text box that reads itself aloud line by line while it has the focus.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <string>
#include <unordered_map>
#include <vector>

class ReadingBox {
public:
    // Breaks the text into the lines the box shows at this width; the reading line stays in range.
    void layout(const std::string& text, TTF_Font* font, int width);
    // Moves the reading line for Up, Down, Home or End; false for any other key.
    bool move(SDL_Keycode key);
    void tofirst() { current = 0; }
    // The line being read, as it is spoken ("blank" for an empty line, as screen readers say).
    std::string spokenline() const;
    // Draws the box over the whole target: white, the text in black, the reading line marked.
    void draw(SDL_Surface* target, TTF_Font* font, bool focused) const;

    const std::vector<std::string>& shown() const { return lines; }
    int line() const { return current; }

private:
    std::string laidtext;
    int laidwidth = -1;
    TTF_Font* laidfont = nullptr;
    std::unordered_map<std::string, std::vector<std::string>> wrapped;  // each paragraph's lines as laid out
    std::vector<std::string> lines{""};
    int current = 0;
};

// Breaks a text into lines no wider than `width` pixels: at line breaks, then between words, and a
// word wider than a line between characters.
std::vector<std::string> wraptext(const std::string& text, TTF_Font* font, int width);
