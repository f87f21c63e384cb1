// Fonts by the names the game uses ("Arial", "MS Sans Serif"), found through fontconfig.
#pragma once

#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

class Fonts {
public:
    Fonts() = default;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts() { clear(); }
    // Closes every font; to be done before TTF_Quit.
    void clear();

    // The font of that name, size in points (at 96 dots an inch, as the game's window was laid out)
    // and weight; null when no font at all can be found. Fonts are opened once and kept.
    TTF_Font* get(const std::string& name, int points, bool bold);

    // The file fontconfig gives for a family name (empty when none).
    static std::string findfile(const std::string& family, bool bold, bool& isbold);

private:
    std::map<std::tuple<std::string, int, bool>, TTF_Font*> open;
};
