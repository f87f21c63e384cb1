// What a box or dialog reads aloud by itself: a focused box line by line, a dialog's prompt, the help.
#include "speech/channels.h"
#include "state/game_state.h"

// Never the title, the history or the mirror: the review keys replay only the game's own sentences,
// a title change would be taken for one of them, and the box or dialog covers the mirror anyway.
// How the text reaches the player is the front end's (`Window::reading`).
void Game::readaloud(const std::string& text) { readaloudafter("", text); }

void Game::readaloudafter(const std::string& said, const std::string& text) {
    Reading way = window.reading();
    // The help is no control of the window: a screen reader that reads the controls cannot read it.
    if (way == Reading::natively && helpopen) way = Reading::voice;
    // Where a running screen reader reads the boxes and dialogs itself, nothing is handed on.
    if (way == Reading::natively) return;
    if (transcript) transcript->readaloud(text);
    if (way == Reading::printed && speechmode != channelsapi) return;
    if (sapiok != 1) return;
    // The voice drops what it was saying for each new text: a sentence of its own still to be heard
    // goes with it. On another channel that sentence went elsewhere, and is not said twice.
    const std::string spoken = said.empty() || speechmode != channelsapi ? text : said + "  " + text;
    for (const std::string& failure : voice.speak(spoken)) debuglog("error in sayit: " + failure);
    window.doevents();
}
