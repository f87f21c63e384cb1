// Which keys a focused box reads with: where a screen reader reads the box itself, the front end
// hands these keys to the box instead of the game.
#include "frontend/box_reading.h"
#include "state/game_state.h"

// The same test as the road of a key press: the open help reads first, then an open focused box.
bool Game::boxreadingkey(int keycode) const {
    if (helpopen || !isreadingkey(keycode)) return false;
    return (focus == Focus::storylabel && storylabel.visible) || (focus == Focus::Summarylabel && Summarylabel.visible);
}
