// The window's drawing surface kept as a picture of its own, so that drawing stays until painted over.
#include "platform/sdl/canvas.h"

#include <algorithm>
#include <cstdlib>

#include "platform/sdl/rendered_texts.h"

Canvas::~Canvas() {
    if (surface) SDL_FreeSurface(surface);
}

bool Canvas::resize(int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (surface && surface->w == w && surface->h == h) return true;
    draw();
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

SDL_Surface* Canvas::picture() {
    draw();
    return surface;
}

void Canvas::text(int x, int y, const std::string& str, TTF_Font* font) {
    if (!str.empty() && font) note({Step::text, color, x, y, 0, 0, font, str});
}

void Canvas::note(Step step) {
    if (!surface) return;
    // A fill hides the fills and lines just before it that lie inside it: the mirror is covered
    // again by every sentence, also by each silence of the end of turn.
    if (step.kind == Step::fill) {
        const auto inside = [&step](const Step& last) {
            return last.kind != Step::text && std::min(step.x1, step.x2) <= std::min(last.x1, last.x2) &&
                   std::max(step.x1, step.x2) >= std::max(last.x1, last.x2) &&
                   std::min(step.y1, step.y2) <= std::min(last.y1, last.y2) &&
                   std::max(step.y1, step.y2) >= std::max(last.y1, last.y2);
        };
        while (!steps.empty() && inside(steps.back())) steps.pop_back();
    }
    // A board redrawn many times in one long action without a picture is drawn as it goes.
    constexpr size_t most = 20000;
    if (steps.size() >= most) draw();
    steps.push_back(std::move(step));
}

void Canvas::draw() {
    for (const Step& step : steps) {
        switch (step.kind) {
            case Step::fill: drawfill(step); break;
            case Step::line: drawline(step); break;
            case Step::text: drawtext(surface, step.x1, step.y1, step.str, step.font, step.color); break;
        }
    }
    steps.clear();
}

void Canvas::drawfill(const Step& step) {
    const int left = std::clamp(std::min(step.x1, step.x2), 0, surface->w);
    const int right = std::clamp(std::max(step.x1, step.x2), -1, surface->w - 1);
    const int top = std::clamp(std::min(step.y1, step.y2), 0, surface->h);
    const int bottom = std::clamp(std::max(step.y1, step.y2), -1, surface->h - 1);
    if (right < left || bottom < top) return;
    SDL_Rect area{left, top, right - left + 1, bottom - top + 1};
    const int c = step.color;
    SDL_FillRect(surface, &area, SDL_MapRGB(surface->format, (c >> 16) & 255, (c >> 8) & 255, c & 255));
}

void Canvas::plot(int x, int y, Uint32 pixel) {
    if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return;
    auto* row = static_cast<Uint8*>(surface->pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch);
    reinterpret_cast<Uint32*>(row)[x] = pixel;
}

void Canvas::drawline(const Step& step) {
    int x1 = step.x1, y1 = step.y1, x2 = step.x2, y2 = step.y2;
    const int color = step.color;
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

int drawtext(SDL_Surface* target, int x, int y, const std::string& str, TTF_Font* font, int rgb) {
    if (!target) return 0;
    SDL_Surface* glyphs = renderedtext(font, str, rgb);
    if (!glyphs) return 0;
    SDL_Rect place{x, y, glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs, nullptr, target, &place);
    return glyphs->w;
}

int textwidth(TTF_Font* font, const std::string& str) {
    int w = 0, h = 0;
    if (!font || str.empty() || TTF_SizeUTF8(font, str.c_str(), &w, &h) != 0) return 0;
    return w;
}
