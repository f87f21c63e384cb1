// Where the controls stand in the window, in pixels: the twips they were laid out in, divided by 15.
#pragma once

#include <SDL2/SDL.h>

constexpr SDL_Rect twips(int left, int top, int width, int height) {
    return SDL_Rect{left / 15, top / 15, width / 15, height / 15};
}

constexpr SDL_Rect listplaces[3] = {twips(8640, 240, 10455, 3765), twips(8640, 4080, 2775, 4935),
                                    twips(11640, 4200, 1455, 1815)};
constexpr SDL_Rect buttonplaces[3] = {twips(17160, 8160, 855, 615), twips(9840, 9240, 1575, 495),
                                      twips(8640, 9240, 1215, 495)};
