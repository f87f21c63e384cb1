// Injecting key events into the system with XTest, as the title reader's keystroke needs.
#pragma once

#include <SDL2/SDL.h>

#include <string>

// Sends one key event as if typed; false with a description where that is not possible (Wayland,
// no X display, no XTest).
bool injectsystemkey(SDL_Window* window, int keycode, bool up, std::string& error);
