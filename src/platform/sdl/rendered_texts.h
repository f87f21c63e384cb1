// Small texts once rendered, kept for the next time: the board and the lists show the same labels
// on every picture.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <string>

// The text rendered in that font and colour, owned by the cache (valid until the next call); null
// when it cannot be rendered. Small renderings are kept, the least recently used given up first.
SDL_Surface* renderedtext(TTF_Font* font, const std::string& str, int rgb);

// Forgets every rendering: to be done whenever a font is closed, since its address may come back.
void forgetrenderedtexts();
