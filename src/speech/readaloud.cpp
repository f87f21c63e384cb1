// What the window's own controls read aloud: a focused text box line by line, a dialog's prompt.
#include "state/game_state.h"

// The player hears it on the channel of every other sentence; the review keys replay only the
// game's own sentences, and the box or dialog that reads covers the mirror anyway.
void Game::readaloud(const std::string& text) {
    // A running screen reader reads the window's boxes and dialogs itself; the help is no control.
    if (!helpopen && window.screenreaderreads()) return;
    if (transcript) transcript->readaloud(text);
    speakonchannel(text);
}
