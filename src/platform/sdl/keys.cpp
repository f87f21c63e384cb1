// Turning SDL key events into the game's virtual-key codes and shift states, and back for injection.
#include "platform/sdl/keys.h"

namespace {

// Maps between SDL keys and virtual-key codes. Going in, a key is tried by its layout symbol first
// and then by its place on the keyboard, and the shift state joins the event's modifiers with the
// code of the key itself. Going out, a shorter list serves, so not every code that comes in can be
// turned back into an SDL key.
struct KeyPair {
    SDL_Scancode scancode;
    int code;
};

// Keys by their place on the keyboard (a US layout gives the game's codes for the punctuation).
constexpr KeyPair placed[] = {
    {SDL_SCANCODE_BACKSPACE, 8},     {SDL_SCANCODE_TAB, 9},          {SDL_SCANCODE_RETURN, 13},
    {SDL_SCANCODE_KP_ENTER, 13},     {SDL_SCANCODE_LSHIFT, 16},      {SDL_SCANCODE_RSHIFT, 16},
    {SDL_SCANCODE_LCTRL, 17},        {SDL_SCANCODE_RCTRL, 17},       {SDL_SCANCODE_LALT, 18},
    {SDL_SCANCODE_RALT, 18},         {SDL_SCANCODE_PAUSE, 19},       {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_ESCAPE, 27},       {SDL_SCANCODE_SPACE, 32},       {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_PAGEDOWN, 34},     {SDL_SCANCODE_END, 35},         {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_LEFT, 37},         {SDL_SCANCODE_UP, 38},          {SDL_SCANCODE_RIGHT, 39},
    {SDL_SCANCODE_DOWN, 40},         {SDL_SCANCODE_INSERT, 45},      {SDL_SCANCODE_DELETE, 46},
    {SDL_SCANCODE_KP_0, 96},         {SDL_SCANCODE_KP_1, 97},        {SDL_SCANCODE_KP_2, 98},
    {SDL_SCANCODE_KP_3, 99},         {SDL_SCANCODE_KP_4, 100},       {SDL_SCANCODE_KP_5, 101},
    {SDL_SCANCODE_KP_6, 102},        {SDL_SCANCODE_KP_7, 103},       {SDL_SCANCODE_KP_8, 104},
    {SDL_SCANCODE_KP_9, 105},        {SDL_SCANCODE_KP_MULTIPLY, 106}, {SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_KP_MINUS, 109},    {SDL_SCANCODE_KP_PERIOD, 110},  {SDL_SCANCODE_KP_DIVIDE, 111},
    {SDL_SCANCODE_SEMICOLON, 186},   {SDL_SCANCODE_EQUALS, 187},     {SDL_SCANCODE_COMMA, 188},
    {SDL_SCANCODE_MINUS, 189},       {SDL_SCANCODE_PERIOD, 190},     {SDL_SCANCODE_SLASH, 191},
    {SDL_SCANCODE_GRAVE, 192},       {SDL_SCANCODE_LEFTBRACKET, 219}, {SDL_SCANCODE_BACKSLASH, 220},
    {SDL_SCANCODE_RIGHTBRACKET, 221}, {SDL_SCANCODE_APOSTROPHE, 222},
};

}  // namespace

int virtualkey(const SDL_Keysym& key) {
    // Letters and digits follow the layout, as the system's own key codes do.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z) return 'A' + (key.sym - SDLK_a);
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9) return '0' + (key.sym - SDLK_0);
    // The function keys run on without a gap: F1 is 112, so F5 is 112 + 4 = 116.
    if (key.scancode >= SDL_SCANCODE_F1 && key.scancode <= SDL_SCANCODE_F12)
        return 112 + (key.scancode - SDL_SCANCODE_F1);
    for (const KeyPair& pair : placed)
        if (pair.scancode == key.scancode) return pair.code;
    // Reached when the layout gives no Latin letter, as a Cyrillic one does: the key at the US
    // place of A still gives 65. It stays behind the symbol test, since on a French layout that
    // same place types Q and must give 81.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) return 'A' + (key.scancode - SDL_SCANCODE_A);
    return 0;
}

int shiftstate(const SDL_Keysym& key) {
    int state = 0;
    if (key.mod & KMOD_SHIFT) state |= 1;
    if (key.mod & KMOD_CTRL) state |= 2;
    if (key.mod & KMOD_ALT) state |= 4;
    // The key's own bit is or-ed in, so it does no harm if the modifiers already hold it. Shift
    // pressed while Control is held gives 2 | 1 = 3.
    switch (virtualkey(key)) {
        case 16: state |= 1; break;
        case 17: state |= 2; break;
        case 18: state |= 4; break;
        default: break;
    }
    return state;
}

SDL_Keycode sdlkey(int keycode) {
    if (keycode >= 'A' && keycode <= 'Z') return SDLK_a + (keycode - 'A');
    if (keycode >= '0' && keycode <= '9') return SDLK_0 + (keycode - '0');
    switch (keycode) {
        // Left and right modifiers share one code, so the left key stands for both.
        case 16: return SDLK_LSHIFT;
        case 17: return SDLK_LCTRL;
        case 18: return SDLK_LALT;
        case 13: return SDLK_RETURN;
        case 27: return SDLK_ESCAPE;
        case 32: return SDLK_SPACE;
        // Codes that virtualkey can give but this list lacks, such as 8 for Backspace, end here.
        default: return SDLK_UNKNOWN;
    }
}
