// Turning SDL key events into the game's virtual-key codes and shift states, and back for injection.
#include "platform/sdl/keys.h"

#include "contract/keycodes.h"

namespace {

// One row of the table below. Rows may share a code, so left and right Shift both become keyshift;
// scancodes must stay unique, since the search stops at the first match.
struct KeyPair {
    SDL_Scancode scancode;
    int code;
};

// Keys by their place on the keyboard (a US layout gives the game's codes for the punctuation).
constexpr KeyPair placed[] = {
    {SDL_SCANCODE_BACKSPACE, keybackspace}, {SDL_SCANCODE_TAB, keytab}, {SDL_SCANCODE_RETURN, keyenter},
    {SDL_SCANCODE_KP_ENTER, keyenter}, {SDL_SCANCODE_LSHIFT, keyshift}, {SDL_SCANCODE_RSHIFT, keyshift},
    {SDL_SCANCODE_LCTRL, keycontrol}, {SDL_SCANCODE_RCTRL, keycontrol}, {SDL_SCANCODE_LALT, keyalt},
    {SDL_SCANCODE_RALT, keyalt}, {SDL_SCANCODE_PAUSE, keypause}, {SDL_SCANCODE_CAPSLOCK, keycapslock},
    {SDL_SCANCODE_ESCAPE, keyescape}, {SDL_SCANCODE_SPACE, keyspace}, {SDL_SCANCODE_PAGEUP, keypageup},
    {SDL_SCANCODE_PAGEDOWN, keypagedown}, {SDL_SCANCODE_END, keyend}, {SDL_SCANCODE_HOME, keyhome},
    {SDL_SCANCODE_LEFT, keyleft}, {SDL_SCANCODE_UP, keyup}, {SDL_SCANCODE_RIGHT, keyright},
    {SDL_SCANCODE_DOWN, keydown}, {SDL_SCANCODE_INSERT, keyinsert}, {SDL_SCANCODE_DELETE, keydelete},
    {SDL_SCANCODE_KP_0, keypad0}, {SDL_SCANCODE_KP_1, keypad0 + 1}, {SDL_SCANCODE_KP_2, keypad0 + 2},
    {SDL_SCANCODE_KP_3, keypad0 + 3}, {SDL_SCANCODE_KP_4, keypad0 + 4}, {SDL_SCANCODE_KP_5, keypad0 + 5},
    {SDL_SCANCODE_KP_6, keypad0 + 6}, {SDL_SCANCODE_KP_7, keypad0 + 7}, {SDL_SCANCODE_KP_8, keypad0 + 8},
    {SDL_SCANCODE_KP_9, keypad9}, {SDL_SCANCODE_KP_MULTIPLY, keypadmultiply}, {SDL_SCANCODE_KP_PLUS, keypadplus},
    {SDL_SCANCODE_KP_MINUS, keypadminus}, {SDL_SCANCODE_KP_PERIOD, keypadperiod},
    {SDL_SCANCODE_KP_DIVIDE, keypaddivide}, {SDL_SCANCODE_SEMICOLON, keysemicolon},
    {SDL_SCANCODE_EQUALS, keyequals}, {SDL_SCANCODE_COMMA, keycomma}, {SDL_SCANCODE_MINUS, keyminus},
    {SDL_SCANCODE_PERIOD, keyperiod}, {SDL_SCANCODE_SLASH, keyslash}, {SDL_SCANCODE_GRAVE, keygrave},
    {SDL_SCANCODE_LEFTBRACKET, keyopen}, {SDL_SCANCODE_BACKSLASH, keybackslash},
    {SDL_SCANCODE_RIGHTBRACKET, keyclose}, {SDL_SCANCODE_APOSTROPHE, keyapostrophe},
};

}  // namespace

int virtualkey(const SDL_Keysym& key) {
    // Letters and digits follow the layout, as the system's own key codes do.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);
    // Keypad digits carry their own SDL symbols outside this range, so they fall through to the
    // table and get keypad0 to keypad9 instead.
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return '0' + (key.sym - SDLK_0);
    // Relies on both sets of codes being consecutive: F3 gives keyF1 + 2.
    if (key.scancode >= SDL_SCANCODE_F1 && key.scancode <= SDL_SCANCODE_F12)
        return keyF1 + (key.scancode - SDL_SCANCODE_F1);
    // Has to come after the letter test: on a French layout M sits where a US keyboard has the
    // semicolon, and would otherwise come out as keysemicolon.
    for (const KeyPair& pair : placed)
        if (pair.scancode == key.scancode) return pair.code;
    // Reached when the layout gives no Latin letter, as a Cyrillic one may; the key's place then
    // decides.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) return 'A' + (key.scancode - SDL_SCANCODE_A);
    // SdlWindow drops a key with code 0 before it reaches the game.
    return 0;
}

int shiftstate(const SDL_Keysym& key) {
    int state = 0;
    if (key.mod & KMOD_SHIFT) state |= shiftmask;
    if (key.mod & KMOD_CTRL) state |= ctrlmask;
    if (key.mod & KMOD_ALT) state |= altmask;
    // SDL clears a modifier's bit before reporting its release, so key.mod alone would give 0 when
    // a lone Shift is let go; this makes it 1 for press and release alike.
    switch (virtualkey(key)) {
        case keyshift: state |= shiftmask; break;
        case keycontrol: state |= ctrlmask; break;
        case keyalt: state |= altmask; break;
        default: break;
    }
    return state;
}

// Only a partial inverse of virtualkey: where several keys share a code, the left or main one is
// chosen, and virtualkey turns it back into the same code.
SDL_Keycode sdlkey(int keycode) {
    if (keycode >= 'A' && keycode <= 'Z') return SDLK_a + (keycode - 'A');
    if (keycode >= '0' && keycode <= '9') return SDLK_0 + (keycode - '0');
    switch (keycode) {
        case keyshift: return SDLK_LSHIFT;
        case keycontrol: return SDLK_LCTRL;
        case keyalt: return SDLK_LALT;
        case keyenter: return SDLK_RETURN;
        case keyescape: return SDLK_ESCAPE;
        case keyspace: return SDLK_SPACE;
        // Function keys, arrows, punctuation and the keypad end here too.
        default: return SDLK_UNKNOWN;
    }
}
