// Injecting key events into the system with XTest, as the title reader's keystroke needs.
#include "platform/sdl/key_injector.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// Puts a key press or release into the X server through XTest. The virtual-key code becomes a
// keysym, the keysym becomes a keycode of the server's keyboard mapping, and that keycode is sent.
// A check that fails on the way returns false with a text in error, which is left untouched on
// success.
KeySym keysymof(int keycode) {
    if (keycode >= 'A' && keycode <= 'Z') return XK_a + static_cast<KeySym>(keycode - 'A');
    if (keycode >= '0' && keycode <= '9') return XK_0 + static_cast<KeySym>(keycode - '0');
    switch (keycode) {
        case 16: return XK_Shift_L;
        case 17: return XK_Control_L;
        case 18: return XK_Alt_L;
        case 13: return XK_Return;
        case 27: return XK_Escape;
        case 32: return XK_space;
        default: return NoSymbol;
    }
}

}  // namespace

bool injectsystemkey(SDL_Window* window, int keycode, bool up, std::string& error) {
    SDL_SysWMinfo info;
    // SDL reads this version to know which layout of the struct the caller has, so it must be set
    // before the query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info)) {
        error = "no window system to send keys to";
        return false;
    }
    if (info.subsystem == SDL_SYSWM_WAYLAND) {
        error = "keys cannot be sent on Wayland";
        return false;
    }
    if (info.subsystem != SDL_SYSWM_X11 || !info.info.x11.display) {
        error = "keys can only be sent on X11";
        return false;
    }
    Display* display = info.info.x11.display;
    int event = 0, errorbase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &event, &errorbase, &major, &minor)) {
        error = "the X server has no XTest extension";
        return false;
    }
    const KeySym symbol = keysymof(keycode);
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
    // Zero covers both a code that keysymof does not list and a symbol the current keyboard
    // mapping lacks.
    if (code == 0) {
        error = "no key for code " + std::to_string(keycode);
        return false;
    }
    XTestFakeKeyEvent(display, code, up ? False : True, CurrentTime);
    // Xlib buffers requests; without the flush the event could wait for later traffic.
    XFlush(display);
    return true;
}
