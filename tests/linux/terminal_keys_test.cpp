// The terminal's key reader: the bytes each terminal sends, turned into the game's key codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal/keyreader.h"

namespace {

// Feeds terminal bytes to readkeys and compares the key codes, shift states, texts and number of
// bytes used. The table below is run twice, once whole and once cut in two at each position. The
// second argument of readkeys decides what happens to an unfinished sequence: with false it stays
// unused for a later read, with true it is settled as a key or dropped. Shift states are bits: 1
// Shift, 2 Control, 4 Alt.
struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::pair<int, int>> keys;  // key code and shift state, in order
};

// Keeps order and repeats but leaves out the text, which has a test of its own.
std::vector<std::pair<int, int>> codes(const KeyRead& read) {
    std::vector<std::pair<int, int>> out;
    for (const TermKey& key : read.keys) out.emplace_back(key.keycode, key.shift);
    return out;
}

// A sequence carries 1 plus its own bits (1 Shift, 2 Alt, 4 Control), while the game swaps the
// last two: ";5" is Control and becomes 2, ";3" is Alt and becomes 4, ";6" is Control+Shift and
// becomes 3. The zero byte needs a string with a given length, since a plain literal would end at
// it.
const std::vector<Case> cases = {
    {"letters, Shift by case", "aZ", {{65, 0}, {90, 1}}},
    {"digits", "09", {{48, 0}, {57, 0}}},
    {"review keys", "[],.", {{219, 0}, {221, 0}, {188, 0}, {190, 0}}},
    {"review keys with Shift", "{}<>", {{219, 1}, {221, 1}, {188, 1}, {190, 1}}},
    {"minus, equals, plus", "-=+_", {{189, 0}, {187, 0}, {187, 1}, {189, 1}}},
    {"Enter as CR or LF, Tab, Space", "\r\n\t ", {{13, 0}, {13, 0}, {9, 0}, {32, 0}}},
    {"Backspace as DEL or BS", std::string("\x7f\x08"), {{8, 0}, {8, 0}}},
    {"Control with a letter", "\x01\x05\x1a", {{65, 2}, {69, 2}, {90, 2}}},
    {"Control+C", "\x03", {{67, 2}}},
    {"Control+Space", std::string(1, '\0'), {{32, 2}}},
    {"arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {{38, 0}, {40, 0}, {39, 0}, {37, 0}}},
    {"arrows in application mode", "\x1bOA\x1bOD", {{38, 0}, {37, 0}}},
    {"arrows with Shift, Control, Alt", "\x1b[1;2A\x1b[1;5B\x1b[1;3C", {{38, 1}, {40, 2}, {39, 4}}},
    {"Page Up, Page Down, Delete, Insert", "\x1b[5~\x1b[6~\x1b[3~\x1b[2~", {{33, 0}, {34, 0}, {46, 0}, {45, 0}}},
    {"Home and End, both dialects", "\x1b[H\x1b[F\x1b[1~\x1b[4~\x1bOH", {{36, 0}, {35, 0}, {36, 0}, {35, 0}, {36, 0}}},
    {"Shift+Tab", "\x1b[Z", {{9, 1}}},
    {"modifyOtherKeys: Shift+Enter, Shift+Escape, Shift+Space",
     "\x1b[27;2;13~\x1b[27;2;27~\x1b[27;2;32~",
     {{13, 1}, {27, 1}, {32, 1}}},
    {"modifyOtherKeys: Control+Shift+T", "\x1b[27;6;84~", {{84, 3}}},
    {"CSI-u: Shift+Enter, Shift+Escape, Shift+Space, Escape", "\x1b[13;2u\x1b[27;2u\x1b[32;2u\x1b[27u",
     {{13, 1}, {27, 1}, {32, 1}, {27, 0}}},
    {"CSI-u: Control+letter, lower case code point", "\x1b[108;5u", {{76, 2}}},
    {"CSI-u: the Control key alone", "\x1b[57442;5u", {{17, 2}}},
    {"CSI-u: keypad minus and plus", "\x1b[57412u\x1b[57413u", {{109, 0}, {107, 0}}},
    {"keypad in application mode", "\x1bOm\x1bOk\x1bOM\x1bOp", {{109, 0}, {107, 0}, {13, 0}, {96, 0}}},
    {"function keys, xterm", "\x1bOP\x1bOQ\x1bOR\x1bOS\x1b[15~\x1b[24~",
     {{112, 0}, {113, 0}, {114, 0}, {115, 0}, {116, 0}, {123, 0}}},
    {"function keys, Linux console and rxvt", "\x1b[[B\x1b[[E\x1b[12~", {{113, 0}, {116, 0}, {113, 0}}},
    {"function key with Shift", "\x1b[1;2Q", {{113, 1}}},
    {"Alt with a letter", "\x1bx\x1bX", {{88, 4}, {88, 5}}},
    {"Escape twice", "\x1b\x1b", {{27, 0}, {27, 0}}},
    {"replies and mouse reports name no key", "\x1b[?1;2c\x1b[<0;3;4Ma", {{65, 0}}},
    {"an unknown sequence is dropped", "\x1b[99~\x1b[5;5;5;5xq", {{81, 0}}},
    {"a sequence broken by a control byte", "\x1b[1;\x03", {{67, 2}}},
    {"UTF-8 letter types but has no key code", "\xc3\xa9", {{0, 0}}},
    {"broken UTF-8 and a C1 control are dropped", "\xc3(\xc2\x9b\xff", {{57, 1}}},
};

}  // namespace

TEST(TerminalKeys, SequencesBecomeTheGamesKeys) {
    for (const Case& c : cases) {
        const KeyRead read = readkeys(c.bytes, true);
        EXPECT_EQ(codes(read), c.keys) << c.name;
        // Dropped bytes count as used too, so nothing is left over to be read again.
        EXPECT_EQ(read.used, c.bytes.size()) << c.name;
    }
}

TEST(TerminalKeys, SequencesSplitAnywhereGiveTheSameKeys) {
    // Bytes arrive in pieces; reading what is whole and keeping the rest must not change the keys.
    for (const Case& c : cases) {
        // Cuts fall strictly inside the bytes, so a case of one byte has none.
        for (size_t cut = 1; cut < c.bytes.size(); cut++) {
            std::string pending = c.bytes.substr(0, cut);
            KeyRead first = readkeys(pending, false);
            // Only the used bytes go. With "\x1b[A" cut after 1, the first read must use 0 bytes;
            // if it took the Escape, the second would read "[A" as two typed keys.
            pending.erase(0, first.used);
            pending += c.bytes.substr(cut);
            KeyRead second = readkeys(pending, true);
            auto keys = codes(first);
            for (auto k : codes(second)) keys.push_back(k);
            EXPECT_EQ(keys, c.keys) << c.name << ", cut after " << cut;
        }
    }
}

TEST(TerminalKeys, LoneEscapeWaitsUntilSettled) {
    KeyRead waiting = readkeys("a\x1b", false);
    EXPECT_EQ(codes(waiting), (std::vector<std::pair<int, int>>{{65, 0}}));
    // The "a" is taken and the Escape stays, since it may yet begin a sequence.
    EXPECT_EQ(waiting.used, 1u);
    EXPECT_EQ(codes(readkeys("\x1b", true)), (std::vector<std::pair<int, int>>{{27, 0}}));
    // The start of a sequence that never finishes is dropped once settled, not turned into keys.
    EXPECT_EQ(readkeys("\x1b[1;2", false).used, 0u);
    KeyRead dropped = readkeys("\x1b[1;2", true);
    EXPECT_TRUE(dropped.keys.empty());
    // All five bytes are used though they give no key, so they cannot spoil the keys typed next.
    EXPECT_EQ(dropped.used, 5u);
}

TEST(TerminalKeys, TypedCharactersCarryTheirText) {
    const KeyRead read = readkeys("aB \xc3\xa9\x1b[27;2;97~\x1bx\x01", true);
    std::vector<std::string> texts;
    for (const TermKey& key : read.keys) texts.push_back(key.text);
    // The letter é has key code 0 but still carries its text. Code point 97 with Shift gives "A",
    // while Alt+X and Control+A type nothing.
    EXPECT_EQ(texts, (std::vector<std::string>{"a", "B", " ", "\xc3\xa9", "A", "", ""}));
}

TEST(TerminalKeys, StandInKeysGiveWhatAPlainTerminalCannotSend) {
    struct Standin {
        int from, to, shift;
    };
    // Codes 113 to 116 are F2 to F5; they stand for Shift+Enter, Shift+Space, Shift+Escape and
    // Control.
    for (const Standin& s : {Standin{113, 13, 1}, Standin{114, 32, 1}, Standin{115, 27, 1}, Standin{116, 17, 2}}) {
        const TermKey key = standin(TermKey{s.from, 0, {}});
        EXPECT_EQ(key.keycode, s.to) << s.from;
        EXPECT_EQ(key.shift, s.shift) << s.from;
    }
    // Keys of the game pass through unchanged.
    for (int code : {13, 27, 32, 17, 69, 112, 117, 123}) EXPECT_EQ(standin(TermKey{code, 1, {}}).keycode, code);
}

TEST(TerminalKeys, LongOrHostileInputEndsWithoutKeysItDoesNotName) {
    // A number of 5000 digits fits no integer type, so the reader has to get through it without
    // naming a key, both before and after the final "u" completes the sequence.
    std::string noise = "\x1b[" + std::string(5000, '1');
    KeyRead read = readkeys(noise, false);
    EXPECT_TRUE(read.keys.empty());
    noise += "u";
    read = readkeys(noise, true);
    EXPECT_EQ(read.used, noise.size());
    EXPECT_TRUE(read.keys.empty());
    // Every single byte value, and every pair, reads without trouble.
    for (int a = 0; a < 256; a++)
        for (int b = 0; b < 256; b += 7) {
            // The braces make a string of exactly two bytes, zeros included. The second byte goes
            // from 0 to 252 in steps of 7, so 256 * 37 = 9472 pairs are read.
            const std::string bytes{static_cast<char>(a), static_cast<char>(b)};
            // A larger count would claim bytes that never arrived.
            EXPECT_LE(readkeys(bytes, true).used, bytes.size());
        }
}
