// The window's drawing surface kept as a picture of its own, so that drawing stays until painted over.
#include "platform/sdl/canvas.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/sdl/rendered_texts.h"

// Collects drawing requests as steps and paints them together onto a surface of its own, when the
// picture is asked for, the size changes or too many steps wait. Painting first looks through the
// steps backwards for those that would not show, then draws the others in their order. Requests
// made before the first successful resize are dropped. A waiting text step holds only a pointer to
// its font, so the font must stay open until the step is drawn.
Canvas::~Canvas() {
    if (surface) SDL_FreeSurface(surface);
}

bool Canvas::resize(int w, int h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    if (surface && surface->w == w && surface->h == h) return true;
    // Waiting steps are painted at the old size, so the copy below includes them and they are kept
    // even if the new surface cannot be made.
    draw();
    SDL_Surface* next = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!next) return false;
    // The copy covers only what both sizes share; a picture that grows is black in the rest.
    SDL_FillRect(next, nullptr, SDL_MapRGB(next->format, 0, 0, 0));
    if (surface) {
        SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(surface, nullptr, next, nullptr);
        SDL_FreeSurface(surface);
    }
    surface = next;
    return true;
}

// The surface still belongs to the canvas, and a resize to another size frees it, so a caller must
// not keep the pointer across one.
SDL_Surface* Canvas::picture() {
    draw();
    return surface;
}

void Canvas::text(int x, int y, const std::string& str, TTF_Font* font) {
    // The clip of this moment goes with the step, so a later cliptext does not change texts
    // already waiting.
    if (!str.empty() && font) note({Step::text, color, x, y, 0, 0, font, str, clipping, clip});
}

void Canvas::cliptext(int x1, int y1, int x2, int y2) {
    // Sizes worked out wide, so that corners far apart cannot overflow.
    const auto size = [](int a, int b) {
        // Both corners lie inside the clip, hence the one added: 10 to 19 is 10 wide.
        return static_cast<int>(std::min<long long>(std::llabs(static_cast<long long>(b) - a) + 1, INT_MAX));
    };
    clipping = true;
    clip = {std::min(x1, x2), std::min(y1, y2), size(x1, x2), size(y1, y2)};
}

void Canvas::note(Step step) {
    if (!surface) return;
    // Drawing that waits a long time for a picture (the log box covers it) is done as it goes.
    constexpr size_t most = 20000;
    if (steps.size() >= most) draw();
    steps.push_back(std::move(step));
}

// The part of the picture a step may touch, as a rectangle; one of no size means nothing to draw.
// Edges are inclusive until the end: a text at x 10 that is 30 wide has its right edge at 39.
SDL_Rect Canvas::reach(const Step& step) const {
    int left = std::min(step.x1, step.x2), right = std::max(step.x1, step.x2);
    int top = std::min(step.y1, step.y2), bottom = std::max(step.y1, step.y2);
    if (step.kind == Step::text) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(step.font, step.str.c_str(), &w, &h) != 0) return {};
        right = step.x1 + w - 1;
        bottom = step.y1 + std::max(h, TTF_FontHeight(step.font)) - 1;
        if (step.clipped) {
            left = std::max(left, step.clip.x);
            top = std::max(top, step.clip.y);
            // A clip can be as wide as INT_MAX, so its far edge is added up in long long before
            // the smaller value is taken.
            right = static_cast<int>(std::min<long long>(right, static_cast<long long>(step.clip.x) + step.clip.w - 1));
            bottom = static_cast<int>(std::min<long long>(bottom, static_cast<long long>(step.clip.y) + step.clip.h - 1));
        }
    }
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, surface->w - 1);
    bottom = std::min(bottom, surface->h - 1);
    if (right < left || bottom < top) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

void Canvas::draw() {
    if (steps.empty()) return;
    // From the last step back: a step that touches nothing of the picture, or lies inside a later
    // fill, is not drawn. The mirror is covered again by every sentence (a long report's lines
    // below the window touch nothing) and the board by every new board. The largest later fills
    // are enough to find them.
    constexpr size_t kept = 16;
    std::vector<SDL_Rect> covers;
    std::vector<bool> shown(steps.size(), false);
    const auto area = [](const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; };
    // Going backwards, covers holds only fills that come after step i, the only ones that can hide
    // it.
    for (size_t i = steps.size(); i-- > 0;) {
        const SDL_Rect r = reach(steps[i]);
        if (r.w <= 0 || r.h <= 0) continue;
        // One fill must contain the whole step; a step hidden only by two fills together is still
        // drawn, which costs time but leaves the picture right.
        const bool hidden = std::any_of(covers.begin(), covers.end(), [&r](const SDL_Rect& c) {
            return r.x >= c.x && r.y >= c.y && r.x + r.w <= c.x + c.w && r.y + r.h <= c.y + c.h;
        });
        if (hidden) continue;
        shown[i] = true;
        // Only a fill paints its whole rectangle; lines and texts leave pixels of it showing.
        if (steps[i].kind != Step::fill) continue;
        if (covers.size() < kept) {
            covers.push_back(r);
        } else {
            auto smallest = std::min_element(covers.begin(), covers.end(),
                                             [&area](const SDL_Rect& a, const SDL_Rect& b) { return area(a) < area(b); });
            if (area(*smallest) < area(r)) *smallest = r;
        }
    }
    // Forwards again, so that later steps land on top of earlier ones.
    for (size_t i = 0; i < steps.size(); i++) {
        if (!shown[i]) continue;
        const Step& step = steps[i];
        switch (step.kind) {
            case Step::fill: drawfill(step); break;
            case Step::line: drawline(step); break;
            case Step::text:
                drawtext(surface, step.x1, step.y1, step.str, step.font, step.color, step.clipped ? &step.clip : nullptr);
                break;
        }
    }
    steps.clear();
}

void Canvas::drawfill(const Step& step) {
    // The uneven limits turn a fill outside the picture into an empty range: at width 100, x 120
    // to 150 becomes 100 to 99, and -20 to -5 becomes 0 to -1.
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
    // Rows are pitch bytes apart, which may be more than four bytes a pixel times the width.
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
    // Bresenham's method in whole numbers, both ends drawn: from 0,0 to 4,2 the error starts at 2
    // and the pixels are 0,0, 1,1, 2,1, 3,2 and 4,2.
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

// Returns the full width of the rendered text, even where the clip or the picture's edge cuts it,
// and 0 when there is nothing to draw.
int drawtext(SDL_Surface* target, int x, int y, const std::string& str, TTF_Font* font, int rgb,
             const SDL_Rect* clip) {
    if (!target) return 0;
    SDL_Surface* glyphs = renderedtext(font, str, rgb);
    if (!glyphs) return 0;
    SDL_Rect place{x, y, glyphs->w, glyphs->h};
    if (clip) SDL_SetClipRect(target, clip);
    SDL_BlitSurface(glyphs, nullptr, target, &place);
    // The clip rectangle stays with the surface, so left in place it would cut later fills and
    // texts too.
    if (clip) SDL_SetClipRect(target, nullptr);
    return glyphs->w;
}

// Measures without rendering; a missing font, an empty text or a failed measurement gives 0.
int textwidth(TTF_Font* font, const std::string& str) {
    int w = 0, h = 0;
    if (!font || str.empty() || TTF_SizeUTF8(font, str.c_str(), &w, &h) != 0) return 0;
    return w;
}
