// The one table of the main key handler's keys: which key with which shift, where it works, what it
// does and how F1 tells of it. A new command is its row here and its handler.
#pragma once

#include <span>
#include <string_view>

class Game;

// Where a key works, which is also when the main handler looks at it.
enum class Where {
    menukey,     // whenever a menu has the keys: it goes to the open menu (`menus`), ahead of the board
    everywhere,  // every menu and both board modes, after the menus and the cursor
    openmenu,    // after the menus too, but only while a menu has the keys and no box reads itself
};

// The lines of F1 in their order; a command is told in one of them, joined to the others told there
// by two blanks. The lines that no command tells (where the player is, the review of what was said,
// silencing, the help's own keys) are written by F1 itself.
enum class HelpLine { place, heroes, reports, enemies, turn, menu, log, review, silence, speech, sound, closing };

// Where F1 tells of a command.
enum class Told {
    always,
    board,    // during a mission: cursor mode and hero mode
    options,  // hero mode alone
    menus,    // away from the board
};

constexpr int anyshift = -1;

struct Command {
    int key;
    int shift;  // the exact shift state that the row takes, or anyshift
    Where where;
    void (*act)(Game& game, int keycode, int shift);
    HelpLine line = HelpLine::closing;
    Told told = Told::always;
    std::string_view help = {};  // empty: told in another row's words
};

std::span<const Command> commands();

// The row of this key and shift state looked at in `where`; none: nullptr.
const Command* findcommand(int keycode, int shift, Where where);
