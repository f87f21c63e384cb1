// The window's drawing surface kept as a picture of its own, so that drawing stays until painted over.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <string>
#include <vector>

class Canvas {
public:
    Canvas() = default;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    // Makes the picture this size; what was drawn stays where it still fits, the rest is black.
    bool resize(int width, int height);
    int width() const { return surface ? surface->w : 0; }
    int height() const { return surface ? surface->h : 0; }
    // The picture with everything drawn so far.
    SDL_Surface* picture();

    // Drawing is noted and carried out when the picture is next asked for, so that a sentence
    // reaches the voice before its mirror is rendered. A font must outlive the canvas's next picture.
    void setcolor(int rgb) { color = rgb & 0xFFFFFF; }
    // Corners included, in either order.
    void fillrect(int x1, int y1, int x2, int y2) { note({Step::fill, color, x1, y1, x2, y2, nullptr, {}, false, {}}); }
    void line(int x1, int y1, int x2, int y2) { note({Step::line, color, x1, y1, x2, y2, nullptr, {}, false, {}}); }
    // The text with its top-left corner at (x, y), in the drawing colour.
    void text(int x, int y, const std::string& str, TTF_Font* font);
    // Texts from now on show only inside this rectangle, corners included, in either order.
    void cliptext(int x1, int y1, int x2, int y2);
    void unclip() { clipping = false; }

private:
    struct Step {
        enum Kind { fill, line, text } kind;
        int color;
        int x1, y1, x2, y2;
        TTF_Font* font;
        std::string str;
        bool clipped = false;  // a text shown only inside `clip`
        SDL_Rect clip{};
    };
    SDL_Surface* surface = nullptr;
    int color = 0xFFFFFF;
    bool clipping = false;
    SDL_Rect clip{};
    std::vector<Step> steps;  // drawn in order when the picture is asked for
    void note(Step step);
    void draw();
    SDL_Rect reach(const Step& step) const;
    void drawfill(const Step& step);
    void drawline(const Step& step);
    void plot(int x, int y, Uint32 pixel);
};

// Draws a text on any surface, only inside `clip` when one is given; returns its width in pixels.
int drawtext(SDL_Surface* target, int x, int y, const std::string& str, TTF_Font* font, int rgb,
             const SDL_Rect* clip = nullptr);
// The width of a text in a font, in pixels.
int textwidth(TTF_Font* font, const std::string& str);
