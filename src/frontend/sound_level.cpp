// F7 and F8: the level of the game's sounds, heard at once in the menu sound and kept for the next run.
#include <algorithm>

#include "state/game_state.h"

void Game::changesoundlevel(int step) {
    soundlevel = std::clamp(soundlevel + step, 0, soundlevels);
    playsound("/sounds/menu/arrows.wav");
    savesoundsettings();
}
