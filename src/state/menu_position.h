// Where the front end stands as a value: the menu and its entry, the selected hero, the board's
// mode and cursor, the enemy last reviewed, and the turn's log so far.
#pragma once

#include <string>

struct MenuPosition {
    int menu = 1;
    int menupos = 0;
    int selected = 1;
    int lookmode = 0;
    int cursora = 0, cursorb = 0;
    int looked = 0;
    std::string listtext;
    int listcount = 0;
    int listmob = 0;
};
