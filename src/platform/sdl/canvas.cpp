// The window's drawing surface kept as a picture of its own, so that drawing stays until painted over.
#include "platform/sdl/canvas.h"

#include <algorithm>
#include <cstdlib>

Canvas::~Canvas() {
    if (surface) SDL_FreeSurface(surface);
}

bool Canvas::resize(int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (surface && surface->w == w && surface->h == h) return true;
    SDL_Surface* next = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!next) return false;
    SDL_FillRect(next, nullptr, SDL_MapRGB(next->format, 0, 0, 0));
    if (surface) {
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(surface, nullptr, next, nullptr);
        SDL_FreeSurface(surface);
    }
    surface = next;
    return true;
}

void Canvas::fillrect(int x1, int y1, int x2, int y2) {
    if (!surface) return;
    const int left = std::clamp(std::min(x1, x2), 0, surface->w);
    const int right = std::clamp(std::max(x1, x2), -1, surface->w - 1);
    const int top = std::clamp(std::min(y1, y2), 0, surface->h);
    const int bottom = std::clamp(std::max(y1, y2), -1, surface->h - 1);
    if (right < left || bottom < top) return;
    SDL_Rect area{left, top, right - left + 1, bottom - top + 1};
    SDL_FillRect(surface, &area, SDL_MapRGB(surface->format, (color >> 16) & 255, (color >> 8) & 255, color & 255));
}

void Canvas::plot(int x, int y, Uint32 pixel) {
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return;
    auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch);
    reinterpret_cast<Uint32*>(row)[x] = pixel;
}

void Canvas::line(int x1, int y1, int x2, int y2) {
    if (!surface) return;
    // Far outside the picture a line is drawn as far as it shows; the limit keeps the loop short.
    constexpr int limit = 1 << 15;
    x1 = std::clamp(x1, -limit, limit);
    x2 = std::clamp(x2, -limit, limit);
    y1 = std::clamp(y1, -limit, limit);
    y2 = std::clamp(y2, -limit, limit);
    const Uint32 pixel = SDL_MapRGB(surface->format, (color >> 16) & 255, (color >> 8) & 255, color & 255);
    SDL_LockSurface(surface);
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        plot(x1, y1, pixel);
        if (x1 == x2 && y1 == y2) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x1 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y1 += sy;
        }
    }
    SDL_UnlockSurface(surface);
}

void Canvas::text(int x, int y, const std::string& str, TTF_Font* font) { drawtext(surface, x, y, str, font, color); }

int drawtext(SDL_Surface* target, int x, int y, const std::string& str, TTF_Font* font, int rgb) {
    if (!target || !font || str.empty()) return 0;
    const SDL_Color color{static_cast<Uint8>((rgb >> 16) & 255), static_cast<Uint8>((rgb >> 8) & 255),
                          static_cast<Uint8>(rgb & 255), 255};
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, str.c_str(), color);
    if (!glyphs) return 0;
    SDL_Rect place{x, y, glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs, nullptr, target, &place);
    const int width = glyphs->w;
    SDL_FreeSurface(glyphs);
    return width;
}

int textwidth(TTF_Font* font, const std::string& str) {
    int w = 0, h = 0;
    if (!font || str.empty() || TTF_SizeUTF8(font, str.c_str(), &w, &h) != 0) return 0;
    return w;
}
