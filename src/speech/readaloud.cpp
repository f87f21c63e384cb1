// What a box or dialog reads aloud by itself: a focused box line by line, a dialog's prompt, the help.
#include "speech/channels.h"
#include "state/game_state.h"

// Never the title, the history or the mirror: the review keys replay only the game's own sentences,
// a title change would be taken for one of them, and the box or dialog covers the mirror anyway.
// How the text reaches the player is the front end's (`Window::reading`).
void Game::readaloud(const std::string& text) { readaloudafter("", text); }

void Game::readaloudafter(const std::string& said, const std::string& text) {
    const Reading way = window.reading();
    // Where a running screen reader reads the boxes and dialogs itself, nothing is handed on; but
    // the help is no control of the window, and is read to it through its link on its own channel,
    // by the voice on the others.
    if (way == Reading::natively && !helpopen) return;
    if (transcript) transcript->readaloud(text);
    if (way == Reading::natively && speechmode == channelreaderlink && jawsstate == 1) {
        std::string error;
        if (!screenreader.say(text, error)) debuglog("error in sayit: " + error);
        return;
    }
    if (way == Reading::printed && speechmode != channelvoice) return;
    if (sapiok != 1) return;
    // The voice drops what it was saying for each new text: a sentence of its own still to be heard
    // goes with it. On another channel that sentence went elsewhere, and is not said twice.
    const std::string spoken = said.empty() || speechmode != channelvoice ? text : said + "  " + text;
    for (const std::string& failure : voice.speak(spoken)) debuglog("error in sayit: " + failure);
    window.doevents();
}
