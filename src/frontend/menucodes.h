// The values of `menu` (which menu has the keyboard) and `lookmode` (the board's mode in a mission).
#pragma once

constexpr int menunone = 0;  // the board, in cursor mode
constexpr int menumain = 1, menucreation = 2, menuoptions = 3, menuupgrade = 4, menuhideout = 5;

constexpr int lookhero = 0, lookcursor = 1;

// A `menupos` that asks the next walk for the menu's last entry.
constexpr int menuposlast = 99;
