// The key codes the game receives (the Windows virtual-key codes, which every front end turns its
// keys into) and the one table of their names, read by the scripted mode, random play and the help.
#pragma once

#include <string_view>

constexpr int keybackspace = 8, keytab = 9, keyenter = 13, keyshift = 16, keycontrol = 17, keyalt = 18;
constexpr int keypause = 19, keycapslock = 20, keyescape = 27;
constexpr int keyspace = 32, keypageup = 33, keypagedown = 34, keyend = 35, keyhome = 36;
constexpr int keyleft = 37, keyup = 38, keyright = 39, keydown = 40, keyinsert = 45, keydelete = 46;
constexpr int key0 = 48, key9 = 57;  // the digits in order, as their characters
constexpr int keyA = 65, keyZ = 90;  // the letters in order, as their capitals
constexpr int keyC = 67, keyD = 68, keyE = 69, keyF = 70, keyG = 71, keyH = 72, keyL = 76, keyM = 77, keyN = 78, keyR = 82;
constexpr int keyS = 83, keyT = 84, keyU = 85, keyV = 86, keyW = 87, keyX = 88;
constexpr int keypad0 = 96, keypad9 = 105, keypadmultiply = 106, keypadplus = 107, keypadminus = 109;
constexpr int keypadperiod = 110, keypaddivide = 111;
constexpr int keyF1 = 112, keyF2 = 113, keyF3 = 114, keyF4 = 115, keyF5 = 116, keyF6 = 117, keyF7 = 118, keyF8 = 119;
constexpr int keyF9 = 120, keyF10 = 121, keyF11 = 122, keyF12 = 123;
constexpr int keysemicolon = 186, keyequals = 187, keycomma = 188, keyminus = 189, keyperiod = 190;
constexpr int keyslash = 191, keygrave = 192, keyopen = 219, keybackslash = 220, keyclose = 221, keyapostrophe = 222;

// The bits of a key's shift state.
constexpr int shiftmask = 1, ctrlmask = 2, altmask = 4;

// A key with a name: what a script line writes (`name`) and how the player's help names it (`label`).
struct KeyName {
    std::string_view name;
    int code;
    std::string_view label;
};

// Every named key but the letters and digits, which are named by their character.
inline constexpr KeyName keynames[] = {
    {"Enter", keyenter, "Enter"},         {"Escape", keyescape, "Escape"},        {"Space", keyspace, "Space"},
    {"Tab", keytab, "Tab"},               {"Backspace", keybackspace, "Backspace"}, {"Delete", keydelete, "Delete"},
    {"Up", keyup, "Up"},                  {"Down", keydown, "Down"},              {"Left", keyleft, "Left"},
    {"Right", keyright, "Right"},         {"PageUp", keypageup, "Page Up"},       {"PageDown", keypagedown, "Page Down"},
    {"Control", keycontrol, "Control"},   {"Shift", keyshift, "Shift"},           {"[", keyopen, "["},
    {"]", keyclose, "]"},                 {",", keycomma, ","},                   {".", keyperiod, "."},
    {"-", keyminus, "minus"},             {"=", keyequals, "equals"},             {"KP-", keypadminus, "keypad minus"},
    {"KP+", keypadplus, "keypad plus"},   {"Home", keyhome, "Home"},              {"End", keyend, "End"},
    {"F1", keyF1, "F1"},                  {"F2", keyF2, "F2"},                    {"F3", keyF3, "F3"},
    {"F4", keyF4, "F4"},                  {"F5", keyF5, "F5"},                    {"F6", keyF6, "F6"},
    {"F7", keyF7, "F7"},                  {"F8", keyF8, "F8"},                    {"F9", keyF9, "F9"},
    {"F10", keyF10, "F10"},               {"F11", keyF11, "F11"},                 {"F12", keyF12, "F12"},
};

// The code of a key named as a script names it ("Enter", "A", "7", "F9"); 0 for no key. Letters
// are taken in either case.
constexpr int namedkey(std::string_view name) {
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return name[0];
    if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return name[0] - 'a' + 'A';
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return name[0];
    for (const KeyName& key : keynames)
        if (key.name == name) return key.code;
    return 0;
}

// The name of a letter or digit key: its character; empty for any other code.
constexpr std::string_view charactername(int code) {
    constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ", digits = "0123456789";
    if (code >= keyA && code <= keyZ) return letters.substr(static_cast<size_t>(code - keyA), 1);
    if (code >= key0 && code <= key9) return digits.substr(static_cast<size_t>(code - key0), 1);
    return {};
}

// How a script names a key code ("PageUp", "L"); empty for a key without a name.
constexpr std::string_view keyname(int code) {
    if (!charactername(code).empty()) return charactername(code);
    for (const KeyName& key : keynames)
        if (key.code == code) return key.name;
    return {};
}

// How the player's help names a key code ("Page Up", "L"); empty for a key without a name.
constexpr std::string_view keylabel(int code) {
    if (!charactername(code).empty()) return charactername(code);
    for (const KeyName& key : keynames)
        if (key.code == code) return key.label;
    return {};
}
