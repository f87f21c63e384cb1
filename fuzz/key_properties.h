// What must hold for any bytes the terminal's key reader gets: shared by its fuzz target and tests.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/terminal/keyreader.h"
#include "platform/utf8text.h"

namespace keyproperties {

// A key the game can receive: a Windows key code, a shift state of three bits, at most one typed
// character of well-formed UTF-8.
inline bool goodkey(const TermKey& key) {
    return key.keycode >= 0 && key.keycode <= 255 && key.shift >= 0 && key.shift <= 7 && key.text.size() <= 4 &&
           validutf8(key.text) == key.text;
}

// Whether `later` read after `first` gives the keys of `whole`.
inline bool samekeys(const KeyRead& first, const KeyRead& later, const KeyRead& whole) {
    if (first.keys.size() + later.keys.size() != whole.keys.size()) return false;
    for (size_t k = 0; k < first.keys.size(); k++)
        if (!(first.keys[k] == whole.keys[k])) return false;
    for (size_t k = 0; k < later.keys.size(); k++)
        if (!(later.keys[k] == whole.keys[first.keys.size() + k])) return false;
    return true;
}

}  // namespace keyproperties

// Empty when every property holds for `bytes` cut after `cut` bytes (0: not cut), else the first
// that fails.
inline std::string keyreaderfault(std::string_view bytes, size_t cut) {
    using namespace keyproperties;
    const KeyRead settled = readkeys(bytes, true);
    if (settled.used != bytes.size()) return "a settled read left bytes unread";
    for (const TermKey& key : settled.keys) {
        if (!goodkey(key)) return "a key out of range: " + std::to_string(key.keycode);
        if (!goodkey(standin(key))) return "a stand-in key out of range";
    }
    // What is read before the rest arrives, then the rest on its own: the keys of reading at once.
    const KeyRead waiting = readkeys(bytes, false);
    if (waiting.used > bytes.size()) return "read past the end";
    if (!samekeys(waiting, readkeys(bytes.substr(waiting.used), true), settled))
        return "the keys read early are not the keys read at once";
    // Bytes cut anywhere, as they arrive from the terminal, give the same keys.
    if (cut > 0 && cut < bytes.size()) {
        std::string pending(bytes.substr(0, cut));
        const KeyRead first = readkeys(pending, false);
        pending.erase(0, first.used);
        pending += bytes.substr(cut);
        if (!samekeys(first, readkeys(pending, true), settled))
            return "bytes cut after " + std::to_string(cut) + " give other keys";
    }
    return "";
}
