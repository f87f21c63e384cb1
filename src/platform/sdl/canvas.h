// The window's drawing surface kept as a picture of its own, so that drawing stays until painted over.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <string>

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
    SDL_Surface* picture() const { return surface; }

    void setcolor(int rgb) { color = rgb & 0xFFFFFF; }
    // Corners included, in either order.
    void fillrect(int x1, int y1, int x2, int y2);
    void line(int x1, int y1, int x2, int y2);
    // The text with its top-left corner at (x, y), in the drawing colour.
    void text(int x, int y, const std::string& str, TTF_Font* font);

private:
    SDL_Surface* surface = nullptr;
    int color = 0xFFFFFF;
    void plot(int x, int y, Uint32 pixel);
};

// Draws a text on any surface; returns its width in pixels.
int drawtext(SDL_Surface* target, int x, int y, const std::string& str, TTF_Font* font, int rgb);
// The width of a text in a font, in pixels.
int textwidth(TTF_Font* font, const std::string& str);
