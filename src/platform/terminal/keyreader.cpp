// Reading key presses from terminal bytes: plain characters, control bytes, Alt prefixes, the
// cursor and function keys in their several dialects, xterm's modifyOtherKeys and CSI-u.
#include "platform/terminal/keyreader.h"

#include <array>
#include <optional>

namespace {

constexpr size_t longestsequence = 64;  // no key's sequence is longer; anything longer is noise

// A key and whether it types its character.
TermKey key(int code, int shift, std::string text = {}) { return TermKey{code, shift, std::move(text)}; }

// The US layout: printable ASCII to its key code, and whether Shift makes it.
std::optional<TermKey> asciikey(unsigned char c) {
    const std::string text(1, static_cast<char>(c));
    if (c >= 'a' && c <= 'z') return key(c - 'a' + 'A', 0, text);
    if (c >= 'A' && c <= 'Z') return key(c, 1, text);
    if (c >= '0' && c <= '9') return key(c, 0, text);
    static constexpr std::string_view shifteddigits = ")!@#$%^&*(";
    if (auto at = shifteddigits.find(static_cast<char>(c)); at != std::string_view::npos)
        return key('0' + static_cast<int>(at), 1, text);
    struct Punct {
        char plain, shifted;
        int code;
    };
    static constexpr std::array<Punct, 11> punct{{{';', ':', keysemicolon},
                                                  {'=', '+', keyequals},
                                                  {',', '<', keycomma},
                                                  {'-', '_', keyminus},
                                                  {'.', '>', keyperiod},
                                                  {'/', '?', keyslash},
                                                  {'`', '~', keygrave},
                                                  {'[', '{', keyopen},
                                                  {'\\', '|', keybackslash},
                                                  {']', '}', keyclose},
                                                  {'\'', '"', keyapostrophe}}};
    for (const Punct& p : punct) {
        if (c == static_cast<unsigned char>(p.plain)) return key(p.code, 0, text);
        if (c == static_cast<unsigned char>(p.shifted)) return key(p.code, 1, text);
    }
    if (c == ' ') return key(keyspace, 0, text);
    return std::nullopt;
}

// A control byte (below 0x20, and DEL) as the key that sends it.
TermKey controlkey(unsigned char c) {
    switch (c) {
        case '\r':
        case '\n': return key(keyenter, 0);
        case '\t': return key(keytab, 0);
        case 0x08:
        case 0x7f: return key(keybackspace, 0);
        case 0x00: return key(keyspace, 2);
        case 0x1c: return key(keybackslash, 2);
        case 0x1d: return key(keyclose, 2);
        case 0x1e: return key('6', 3);
        case 0x1f: return key(keyminus, 3);
        default: return key('A' + c - 1, 2);
    }
}

// The modifier parameter of a sequence (1 + bits: 1 Shift, 2 Alt, 4 Control, 32 Meta) as a shift state.
int modifiers(long param) {
    if (param < 2) return 0;
    const long bits = param - 1;
    int shift = 0;
    if (bits & 1) shift |= shiftmask;
    if (bits & 4) shift |= ctrlmask;
    if (bits & (2 | 32)) shift |= altmask;
    return shift;
}

void appendutf8(std::string& out, long cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A key named by its Unicode code point or the CSI-u number of a key that types nothing, with the
// shift state of the sequence. Nothing for keys the game has no code for.
std::optional<TermKey> codepointkey(long cp, int shift) {
    switch (cp) {
        case 27: return key(keyescape, shift);
        case 13: return key(keyenter, shift);
        case 9: return key(keytab, shift);
        case 8:
        case 127: return key(keybackspace, shift);
        case 57414: return key(keyenter, shift);  // the keypad's Enter
        case 57409: return key(keypadperiod, shift);
        case 57410: return key(keypaddivide, shift);
        case 57411: return key(keypadmultiply, shift);
        case 57412: return key(keypadminus, shift);
        case 57413: return key(keypadplus, shift);
        case 57417: return key(keyleft, shift);
        case 57418: return key(keyright, shift);
        case 57419: return key(keyup, shift);
        case 57420: return key(keydown, shift);
        case 57421: return key(keypageup, shift);
        case 57422: return key(keypagedown, shift);
        case 57423: return key(keyhome, shift);
        case 57424: return key(keyend, shift);
        case 57425: return key(keyinsert, shift);
        case 57426: return key(keydelete, shift);
        case 57441:
        case 57447: return key(keyshift, shift | 1);
        case 57442:
        case 57448: return key(keycontrol, shift | 2);
        case 57443:
        case 57449: return key(keyalt, shift | 4);
        default: break;
    }
    if (cp >= 57399 && cp <= 57408) return key(keypad0 + static_cast<int>(cp - 57399), shift);
    const bool typing = (shift & ~1) == 0;
    if (cp > 0x20 && cp < 0x7f) {
        auto base = asciikey(static_cast<unsigned char>(cp));
        if (!base) return std::nullopt;
        base->shift |= shift;
        if (!typing) base->text.clear();
        else if (shift & shiftmask && cp >= 'a' && cp <= 'z') base->text = std::string(1, static_cast<char>(cp - 'a' + 'A'));
        return base;
    }
    if (cp == ' ') return key(keyspace, shift, typing ? " " : "");
    if (cp >= 0xA0 && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) {
        std::string text;
        if (typing) appendutf8(text, cp);
        return key(0, shift, text);
    }
    return std::nullopt;
}

// The numeric parameters of a CSI sequence; a colon's sub-parameters are skipped. Empty ones read 0.
std::vector<long> parameters(std::string_view params) {
    std::vector<long> values{0};
    bool sub = false;
    for (char c : params) {
        if (c == ';') {
            values.push_back(0);
            sub = false;
        } else if (c == ':') {
            sub = true;
        } else if (c >= '0' && c <= '9' && !sub) {
            long& v = values.back();
            if (v < 10000000) v = v * 10 + (c - '0');
        }
    }
    return values;
}

long param(const std::vector<long>& values, size_t index) { return index < values.size() ? values[index] : 0; }

// The finals that CSI and SS3 sequences share: the cursor keys, Home, End and F1 to F4.
std::optional<TermKey> cursorkey(char final, int shift) {
    switch (final) {
        case 'A': return key(keyup, shift);
        case 'B': return key(keydown, shift);
        case 'C': return key(keyright, shift);
        case 'D': return key(keyleft, shift);
        case 'H': return key(keyhome, shift);
        case 'F': return key(keyend, shift);
        case 'P': return key(keyF1, shift);
        case 'Q': return key(keyF2, shift);
        case 'R': return key(keyF3, shift);
        case 'S': return key(keyF4, shift);
        default: return std::nullopt;
    }
}

// A finished CSI sequence as a key.
std::optional<TermKey> csikey(std::string_view params, char final) {
    if (!params.empty() && (params[0] == '<' || params[0] == '=' || params[0] == '>' || params[0] == '?'))
        return std::nullopt;  // replies to queries and mouse reports
    const std::vector<long> p = parameters(params);
    const int shift = modifiers(param(p, 1));
    if (const auto cursor = cursorkey(final, shift)) return cursor;
    switch (final) {
        case 'Z': return key(keytab, 1);
        case 'u': return codepointkey(param(p, 0), shift);
        case '~': break;
        default: return std::nullopt;
    }
    const long n = param(p, 0);
    if (n == 27) return codepointkey(param(p, 2), modifiers(param(p, 1)));  // modifyOtherKeys
    switch (n) {
        case 1:
        case 7: return key(keyhome, shift);
        case 2: return key(keyinsert, shift);
        case 3: return key(keydelete, shift);
        case 4:
        case 8: return key(keyend, shift);
        case 5: return key(keypageup, shift);
        case 6: return key(keypagedown, shift);
        default: break;
    }
    if (n >= 11 && n <= 15) return key(keyF1 + static_cast<int>(n - 11), shift);
    if (n >= 17 && n <= 21) return key(keyF1 + 5 + static_cast<int>(n - 17), shift);
    if (n == 23 || n == 24) return key(keyF1 + 10 + static_cast<int>(n - 23), shift);
    return std::nullopt;
}

// A finished SS3 sequence (ESC O): cursor keys, F1 to F4 and the keypad in application mode.
std::optional<TermKey> ss3key(char final, int shift) {
    if (const auto cursor = cursorkey(final, shift)) return cursor;
    switch (final) {
        case 'M': return key(keyenter, shift);
        case 'j': return key(keypadmultiply, shift, "*");
        case 'k': return key(keypadplus, shift, "+");
        case 'm': return key(keypadminus, shift, "-");
        case 'n': return key(keypadperiod, shift, ".");
        case 'o': return key(keypaddivide, shift, "/");
        default: break;
    }
    if (final >= 'p' && final <= 'y') return key(keypad0 + (final - 'p'), shift, std::string(1, static_cast<char>('0' + final - 'p')));
    return std::nullopt;
}

// How many bytes a UTF-8 character takes, from its first byte; 0 for a byte that cannot start one.
size_t utf8length(unsigned char c) {
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

// The outcome of reading one key at a position.
struct Step {
    enum Kind { whole, partial } kind = whole;  // partial: the bytes end inside the sequence
    size_t length = 0;                     // bytes read
    std::optional<TermKey> found;
};

Step unfinished() { return Step{Step::partial, 0, std::nullopt}; }
Step done(size_t length, std::optional<TermKey> found = std::nullopt) { return Step{Step::whole, length, std::move(found)}; }

// One character that is not an Escape: a control byte, printable ASCII or a UTF-8 character.
Step readchar(std::string_view bytes, size_t at) {
    const auto c = static_cast<unsigned char>(bytes[at]);
    if (c < 0x20 || c == 0x7f) return done(1, controlkey(c));
    if (c < 0x80) return done(1, asciikey(c));
    const size_t length = utf8length(c);
    if (length == 0) return done(1);  // a stray byte
    size_t i = 1;
    for (; i < length && at + i < bytes.size(); i++)
        if ((static_cast<unsigned char>(bytes[at + i]) & 0xC0) != 0x80) return done(i);  // broken: dropped
    if (i < length) return unfinished();
    long cp = c & (0xFF >> (length + 1));
    for (size_t k = 1; k < length; k++) cp = (cp << 6) | (static_cast<unsigned char>(bytes[at + k]) & 0x3F);
    if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return done(length);  // overlong or not a character
    if (cp < 0xA0) return done(length);  // C1 controls type nothing
    std::string text(bytes.substr(at, length));
    return done(length, key(0, 0, text));
}

// A sequence after ESC [ (the CSI at `at` points past the bracket).
Step readcsi(std::string_view bytes, size_t start, size_t at) {
    if (at >= bytes.size()) return unfinished();
    if (bytes[at] == '[') {  // the Linux console's F1 to F5: ESC [ [ A to E
        if (at + 1 >= bytes.size()) return unfinished();
        const char f = bytes[at + 1];
        if (f >= 'A' && f <= 'E') return done(at + 2 - start, key(keyF1 + (f - 'A'), 0));
        return done(at + 2 - start);
    }
    size_t i = at;
    while (i < bytes.size() && bytes[i] >= 0x30 && bytes[i] <= 0x3F) i++;
    const size_t paramsend = i;
    while (i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x2F) i++;
    const bool toolong = i - start > longestsequence;
    // Still arriving, however long: dropping the start now would type the rest as keys. The
    // caller's limit on waiting bytes ends a sequence that never finishes.
    if (i >= bytes.size()) return unfinished();
    const char final = bytes[i];
    if (final < 0x40 || final > 0x7E) return done(i - start);  // broken off: the odd byte is read anew
    if (toolong || paramsend != i) return done(i + 1 - start);  // intermediates: no key of ours
    return done(i + 1 - start, csikey(bytes.substr(at, paramsend - at), final));
}

// A sequence after ESC O; old terminals put a modifier digit before the final byte.
Step readss3(std::string_view bytes, size_t start, size_t at) {
    size_t i = at;
    long mod = 0;
    while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9' && i - at < 3) mod = mod * 10 + (bytes[i++] - '0');
    if (i >= bytes.size()) return unfinished();
    const char final = bytes[i];
    if (final < 0x40 || final > 0x7E) return done(i - start);
    return done(i + 1 - start, ss3key(final, modifiers(mod)));
}

// One key at `at`, which may begin with Escape.
Step readone(std::string_view bytes, size_t at, bool settled) {
    if (bytes[at] != 0x1b) return readchar(bytes, at);
    if (at + 1 >= bytes.size()) return settled ? done(1, key(keyescape, 0)) : unfinished();
    const char next = bytes[at + 1];
    if (next == '[') return readcsi(bytes, at, at + 2);
    if (next == 'O') {
        if (at + 2 >= bytes.size() && settled) return done(2, key('O', 1 | 4));  // Alt+Shift+O
        return readss3(bytes, at, at + 2);
    }
    if (next == 0x1b) return done(1, key(keyescape, 0));  // the second Escape is read on its own
    // Alt with a character: the terminal sends Escape first.
    Step inner = readchar(bytes, at + 1);
    if (inner.kind == Step::partial) return inner;
    if (inner.found) {
        inner.found->shift |= altmask;
        inner.found->text.clear();
    }
    return done(inner.length + 1, inner.found);
}

}  // namespace

KeyRead readkeys(std::string_view bytes, bool settled) {
    KeyRead result;
    size_t at = 0;
    while (at < bytes.size()) {
        Step step = readone(bytes, at, settled);
        if (step.kind == Step::partial) {
            if (!settled) break;
            at = bytes.size();  // an unfinished sequence that will not be finished
            break;
        }
        if (step.found) result.keys.push_back(std::move(*step.found));
        at += step.length;
    }
    result.used = at;
    return result;
}

TermKey standin(const TermKey& pressed) {
    switch (pressed.keycode) {
        case keyF1 + 1: return TermKey{keyenter, 1, {}};
        case keyF1 + 2: return TermKey{keyspace, 1, {}};
        case keyF1 + 3: return TermKey{keyescape, 1, {}};
        case keyF1 + 4: return TermKey{keycontrol, 2, {}};
        default: return pressed;
    }
}
