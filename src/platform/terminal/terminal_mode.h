// Putting the terminal into raw key mode with extended key reporting, and always putting it back:
// on a normal end, at exit, on Ctrl+C, on termination and crash signals, and around a suspension.
#pragma once

namespace terminalmode {

// Raw keys (no echo, no line editing, no signal keys), the keypad in application mode, xterm's
// modifyOtherKeys and the CSI-u (kitty) key protocol, the title saved. Does nothing when `in` or
// `out` is not a terminal; returns whether the mode was entered.
bool enter(int in, int out);
// Puts back everything `enter` changed and drops keys typed but not read. Safe to call more than
// once and from a signal handler.
void leave();
// Whether the terminal is in raw key mode now.
bool active();
// Whether the terminal takes escape sequences (the title, extended keys): not when TERM is dumb.
bool styled();

// The bytes `enter` writes and `leave` writes (the tests look for them).
extern const char entersequence[];
extern const char leavesequence[];

}  // namespace terminalmode
