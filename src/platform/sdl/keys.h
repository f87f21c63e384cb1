// Turning SDL key events into the game's virtual-key codes and shift states, and back for injection.
#pragma once

#include <SDL2/SDL.h>

// The virtual-key code of a key (0 when the game has none for it).
int virtualkey(const SDL_Keysym& key);
// The shift state of a key press: 1 Shift, 2 Control, 4 Alt; a modifier key counts itself as held.
int shiftstate(const SDL_Keysym& key);
// The SDL key that a virtual-key code stands for (SDLK_UNKNOWN when none): used for injected keys.
SDL_Keycode sdlkey(int keycode);
