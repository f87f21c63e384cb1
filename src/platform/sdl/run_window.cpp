// Running the game in the window: the start-up sequence, then one event at a time until the end.
#include "platform/sdl/sdl_window.h"
#include "state/game_state.h"

int runwindow(SdlWindow& window, Game& game) {
    WatchedControls controls;
    controls.lists[0] = &game.List1;
    controls.lists[1] = &game.List2;
    controls.lists[2] = &game.List3;
    controls.buttons[0] = &game.Command1;
    controls.buttons[1] = &game.Command2;
    controls.buttons[2] = &game.Command3;
    controls.summary = &game.Summarylabel;
    controls.story = &game.storylabel;
    window.watch(controls);

    game.Form_Load();  // before the window shows, as the load event runs
    if (game.ended) return 0;
    window.show();
    game.Form_Activate();
    while (!game.ended && window.step()) {
    }
    return 0;
}
