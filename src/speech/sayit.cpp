// Saying a sentence: the history, the mirror in the window, and the four speech channels.
#include <algorithm>
#include <string>
#include <vector>

#include "contract/keycodes.h"
#include "speech/channels.h"
#include "state/game_state.h"

namespace {

constexpr int black = 0x000000;
constexpr int white = 0xFFFFFF;

// A walk along a UTF-8 text by characters, forward only: the byte where each character starts,
// and the text's end past the last one.
class CharWalk {
public:
    // Bytes that continue a character before any has begun belong to none.
    explicit CharWalk(const std::string& text) : text(text) {
        while (byte < text.size() && (static_cast<unsigned char>(text[byte]) & 0xC0) == 0x80) byte++;
    }
    size_t byteof(size_t character) {
        while (at < character && byte < text.size()) {
            byte++;
            while (byte < text.size() && (static_cast<unsigned char>(text[byte]) & 0xC0) == 0x80) byte++;
            at++;
        }
        return byte;
    }

private:
    const std::string& text;
    size_t at = 0, byte = 0;
};

size_t charcount(const std::string& text) {
    size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

}  // namespace

void Game::sayit(std::string text) {
    // 1. The voice has the text first: the listener's wait ends sooner, and the printed line and
    // the onlookers' mirror follow a moment later. Its failures are logged after the printed line.
    const bool voiced = speechmode == channelvoice && sapiok == 1;
    std::vector<std::string> failures;
    if (voiced) failures = voice.speak(text);

    if (transcript) transcript->said(text);
    lastsaidempty = text.empty();

    // 2. History: slot 1 is the newest; nothing is recorded while the player reviews.
    if (!text.empty() && historypos == 0) {
        history.push(text);
    }

    // 3. The mirror, for onlookers, then the channels that have not had the text.
    drawmirror(text);
    if (voiced) {
        for (const std::string& failure : failures) debuglog("error in sayit: " + failure);
        window.doevents();
        return;
    }
    speakonchannel(text);
}

void Game::speakonchannel(const std::string& text) {
    std::string error;
    // 3. Channel 0, the voice; without one the title shows the text.
    if (speechmode == channelvoice) {
        if (sapiok == 1) {
            for (const std::string& failure : voice.speak(text)) debuglog("error in sayit: " + failure);
        } else {
            settitle(text);
        }
        window.doevents();
    }

    // 4. Channels 1 and 2 watch the title; the same sentence twice still has to change it.
    if (speechmode == channeltitle || speechmode == channeltitlekeystroke) {
        if (window.title() == text) {
            settitle(text + " ");
            window.doevents();
        }
        settitle(text);
    }

    // 5. Channel 2 also needs Control+Shift+T before it reads the title.
    if (speechmode == channeltitlekeystroke) {
        sendingkeys = 1;
        // A key that comes back to the window is remembered, so that it is not taken as the player's.
        auto inject = [this](int keycode, bool up) {
            if (window.injectkey(keycode, up)) injected.push_back(Injected{keycode, up, window.milliseconds()});
        };
        inject(keycontrol, false);
        inject(keyshift, false);
        inject(keyT, false);
        window.doevents();
        inject(keycontrol, true);
        inject(keyshift, true);
        inject(keyT, true);
        sendingkeys = 0;
        window.doevents();
    }

    // 6. Channel 3, the screen reader's own interface.
    if (speechmode == channelreaderlink) {
        if (jawsstate != 1) {
            debuglog("error in sayit: the screen reader link was not created");
        } else if (!screenreader.say(text, error)) {
            debuglog("error in sayit: " + error);
        }
    }
}

void Game::drawmirror(const std::string& text) {
    const int W = window.width();
    window.setfont("Arial", 28, false);
    window.setcolor(black);
    const int H = printrow <= 1 ? 100 : 100 + (printrow - 1) * 40;
    window.fillrect(0, 0, W, H);
    // A cover reaching below the mirror's band took the tops of the board's column letters with it:
    // the board is drawn again, under the new lines.
    if (H > 100) drawscreen();
    window.setcolor(white);

    // Each line's first and last characters lie further on than the line before's: two walks go
    // along the text once instead of a table of every character's place.
    CharWalk from(text), to(text);
    const double length = static_cast<double>(charcount(text));
    const double c = W / 28.0 * 1.6;  // characters per line, not rounded
    // A surface without width would give endless lines; it draws line 0 alone.
    const double lastline = c > 0 ? length / c : 0;
    const double count = roundhalfeven(c);
    for (int line = 0; line <= lastline; line++) {
        if (line > 1) {
            window.setcolor(black);
            window.fillrect(0, 40 * line + 15, W, 40 * (line + 1) + 15);
            window.setcolor(white);
        }
        window.setfont("Arial", 28, false);
        // The part from character round(line * c + 1), counted from 1, round(c) characters long.
        const double first = roundhalfeven(line * c + 1) - 1;
        std::string part;
        if (first >= 0 && first < length && count > 0) {
            const size_t start = from.byteof(static_cast<size_t>(first));
            part = text.substr(start, to.byteof(static_cast<size_t>(std::min(length, first + count))) - start);
        }
        window.text(5, 40 * line + 15, part);
        printrow = line;
    }
}

void Game::settitle(const std::string& text) { window.settitle(text); }

void Game::setupsapi() {
    sapiok = 1;
    if (!voice.open()) sapiok = 0;
}

void Game::loadjaws() {
    jawsstate = -1;
    if (screenreader.open()) jawsstate = 1;
    if (jawsstate == -1) jawsstate = 0;
}
