// F7 and F8: the level of the game's sounds, heard at once in the menu sound, then said, and kept for
// the next run.
#include <algorithm>

#include "state/game_state.h"

void Game::changesoundlevel(int step) {
    soundlevel = std::clamp(soundlevel + step, 0, soundlevels);
    playsound("/sounds/menu/arrows.wav");
    const std::string end = soundlevel == soundlevels ? ", the loudest" : soundlevel == 0 ? ", the quietest" : "";
    sayit("Sound level " + std::to_string(soundlevel) + " of " + std::to_string(soundlevels) + end + ".");
    savesoundsettings();
}

// F9: the game-event cues off and on, kept with the sound level.
void Game::togglecues() {
    cueson = !cueson;
    sayit(cueson ? "Cues on." : "Cues off.");
    savesoundsettings();
}
