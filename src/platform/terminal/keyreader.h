// Turning the bytes a terminal sends into key presses: the game's key codes and shift states.
// A pure function over bytes, so that it can be tested and fuzzed without a terminal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contract/keycodes.h"

// One key press as the game receives it, with the character it types (for the text prompt).
struct TermKey {
    int keycode = 0;   // 0: a character with no key code of its own (a letter outside A to Z)
    int shift = 0;     // 1 Shift, 2 Control, 4 Alt
    std::string text;  // UTF-8 of the typed character; empty for keys that type nothing
    bool operator==(const TermKey&) const = default;
};

struct KeyRead {
    std::vector<TermKey> keys;
    size_t used = 0;  // bytes read; the bytes after them begin a sequence that is still arriving
};

// Reads every whole key at the start of `bytes`. A lone Escape byte or an unfinished sequence at the
// end is left unread, unless `settled` (nothing more arrived within the Escape delay): then a lone
// Escape is the Escape key and an unfinished sequence is dropped. Sequences that name no key
// (terminal replies, pastes' markers) are read and dropped; a sequence longer than any key's is dropped.
KeyRead readkeys(std::string_view bytes, bool settled);

// The terminal's own keys for what a plain terminal cannot send: F2 is Shift+Enter, F3 Shift+Space,
// F4 Shift+Escape and F5 the Control key alone. Every other key is returned as it is.
TermKey standin(const TermKey& key);

// Control+C, which ends the program in the terminal.
inline bool isinterrupt(const TermKey& key) { return key.keycode == 'C' && key.shift == 2; }
