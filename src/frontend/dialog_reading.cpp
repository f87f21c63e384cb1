// Which key events reach the game, what the text-input dialog and the message box read aloud, and
// what a key does in the dialog.
#include "contract/keycodes.h"
#include "contract/window.h"

namespace {

// The prompt of the dialog that asks for a direction (rules/dooption.cpp opens it).
const std::string directionprompt = "Enter N S E W to choose your direction, or leave blank to cancel.";

// How a typed or deleted character is spoken: itself, and a blank by name.
std::string spokencharacter(const std::string& c) { return c == " " ? "space" : c; }

// Byte length of the last whole UTF-8 character of a text.
size_t lastcharacter(const std::string& text) {
    size_t at = text.size();
    while (at > 0) {
        at--;
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) break;
    }
    return text.size() - at;
}

}  // namespace

void WindowEvents::keyevent(const KeyEvent& event) {
    if (ownkey(event.keycode, event.up, event.at) || event.up) return;
    // A modifier held down alone repeats nothing the player asked for twice.
    const bool modifier = event.keycode == keyshift || event.keycode == keycontrol || event.keycode == keyalt;
    if (event.repeat && modifier) return;
    keypress(event.keycode, event.shift);
}

std::string WindowEvents::arrowanswer(const std::string& prompt, int keycode) {
    if (prompt != directionprompt) return "";
    switch (keycode) {
        case keyup: return "n";
        case keydown: return "s";
        case keyleft: return "w";
        case keyright: return "e";
        default: return "";
    }
}

void WindowEvents::dialogopened(const std::string& prompt) {
    typed.clear();
    openprompt = prompt;
    // The voice channel says the prompt before the dialog opens; the dialog does not repeat it.
    if (!justsaid(prompt)) readaloud(prompt);
}

DialogKey WindowEvents::dialogkey(int keycode) {
    const std::string arrow = arrowanswer(openprompt, keycode);
    if (!arrow.empty()) {
        typed = arrow;  // what was typed before gives way, as the arrow answers at once
        return DialogKey::accept;
    }
    switch (keycode) {
        case keyenter: return DialogKey::accept;
        case keyescape: return DialogKey::cancel;
        case keybackspace:
            if (!typed.empty()) {
                const size_t length = lastcharacter(typed);
                const std::string removed = typed.substr(typed.size() - length);
                typed.erase(typed.size() - length);
                readaloud(spokencharacter(removed));
            }
            return DialogKey::none;
        default: return DialogKey::none;
    }
}

void WindowEvents::dialogtext(const std::string& text) {
    if (text.empty() || typed.size() + text.size() > typedlimit) return;
    typed += text;
    readaloud(spokencharacter(text));
}

void WindowEvents::messageopened(const std::string& text, const std::string& title) {
    readaloud(text + (text.empty() || text.back() == ' ' ? "" : " ") + title);
}
