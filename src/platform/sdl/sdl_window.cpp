// The window front end on SDL2: the window, its events, the persistent canvas and the text boxes.
#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cstdlib>

#include "platform/sdl/key_injector.h"
#include "platform/sdl/keys.h"
#include "platform/sdl/layout.h"

namespace {

// Injected keys come back within a few milliseconds; one that has not after a second never will.
constexpr Uint32 injectedwindow = 1000;
// While an action runs, the picture is brought up to date at most this often (milliseconds), and
// not before the action has run this long: a key's speech and sounds come first.
constexpr Uint64 presentinterval = 15;

bool readingkey(SDL_Keycode key) {
    return key == SDLK_UP || key == SDLK_DOWN || key == SDLK_HOME || key == SDLK_END;
}

}  // namespace

SdlWindow::~SdlWindow() {
    font = nullptr;
    fonts.clear();
    if (sdlwindow) SDL_DestroyWindow(sdlwindow);
    if (ttfstarted) TTF_Quit();
    if (sdlwindow) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
}

bool SdlWindow::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        error = SDL_GetError();
        return false;
    }
    // Without a display SDL falls back to drawing off screen, where nobody could play: that counts as
    // no window, unless a driver was asked for by name (the tests' dummy driver).
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver != "x11" && driver != "wayland" && !(asked && driver == asked)) {
        error = "no display to open a window on";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
        return false;
    }
    if (TTF_Init() != 0) {
        error = TTF_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
        return false;
    }
    ttfstarted = true;
    sdlwindow = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, startwidth,
                                 startheight, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (!sdlwindow) {
        error = SDL_GetError();
        TTF_Quit();
        ttfstarted = false;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_TIMER);
        return false;
    }
    int w = startwidth, h = startheight;
    SDL_GetWindowSize(sdlwindow, &w, &h);
    canvas.resize(w, h);
    setfont("Arial", 8, false);
    return true;
}

void SdlWindow::show() {
    if (!sdlwindow || !hidden) return;
    SDL_ShowWindow(sdlwindow);
    SDL_RaiseWindow(sdlwindow);
    hidden = false;
    present();
}

void SdlWindow::settitle(const std::string& text) {
    caption = text;
    if (sdlwindow) SDL_SetWindowTitle(sdlwindow, text.c_str());
}

void SdlWindow::setfont(const std::string& name, int points, bool bold) { font = fonts.get(name, points, bold); }

TTF_Font* SdlWindow::controlfont() { return fonts.get("MS Sans Serif", 8, false); }
TTF_Font* SdlWindow::boxfont() { return fonts.get("Arial", 24, true); }

// --- the text boxes ---

void SdlWindow::boxshown(Focus box, const TextBox& content) {
    const int i = boxindex(box);
    boxvisible[i] = true;
    boxtext[i] = content.text;
    presentsoon();
}

void SdlWindow::boxhidden(Focus box) {
    const int i = boxindex(box);
    boxvisible[i] = false;
    if (focus == box) readfirst = false;
    presentsoon();
}

void SdlWindow::focuschanged(Focus control) {
    focus = control;
    readfirst = false;
    if (control == Focus::storylabel || control == Focus::Summarylabel) {
        reading[boxindex(control)].tofirst();
        // The first line is read once the action that gave the focus has finished, unless that
        // action is still being heard (the end of turn's report).
        readfirst = !events || events->quiet();
    }
    presentsoon();
}

std::string SdlWindow::boxcontent(int index) const {
    const TextBox* box = watchedbox(index);
    return box ? box->text : boxtext[index];
}

int SdlWindow::shownbox() const {
    const bool storyfocus = focus == Focus::storylabel, summaryfocus = focus == Focus::Summarylabel;
    if (summaryfocus && boxvisible[0]) return 0;
    if (storyfocus && boxvisible[1]) return 1;
    if (boxvisible[1]) return 1;
    if (boxvisible[0]) return 0;
    return -1;
}

void SdlWindow::readfirstline() {
    readfirst = false;
    const int i = focus == Focus::storylabel ? 1 : focus == Focus::Summarylabel ? 0 : -1;
    if (i < 0 || !boxvisible[i] || !events) return;
    reading[i].layout(boxcontent(i), boxfont(), canvas.width());
    reading[i].tofirst();
    events->readaloud(reading[i].spokenline());
}

void SdlWindow::boxkey(int index, SDL_Keycode key) {
    reading[index].layout(boxcontent(index), boxfont(), canvas.width());
    reading[index].move(key);
    // The line is spoken first; the step that handled the key shows the picture after it.
    if (events) events->readaloud(reading[index].spokenline());
}

// --- events ---

bool SdlWindow::ownkey(const SDL_KeyboardEvent& key) {
    const bool up = key.type == SDL_KEYUP;
    while (!injected.empty() && key.timestamp > injected.front().at + injectedwindow) injected.pop_front();
    for (auto it = injected.begin(); it != injected.end(); ++it) {
        if (it->key == key.keysym.sym && it->up == up && key.timestamp + 5 >= it->at) {
            injected.erase(it);
            return true;
        }
    }
    return false;
}

bool SdlWindow::handlewindowevent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        closed = true;
        return true;
    }
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            canvas.resize(event.window.data1, event.window.data2);
            if (events) events->repaint();
            presentsoon();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            if (events) events->repaint();
            presentsoon();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (events) events->activate();
            break;
        case SDL_WINDOWEVENT_CLOSE: closed = true; break;
        default: break;
    }
    return true;
}

void SdlWindow::dispatch(const SDL_Event& event) {
    if (handlewindowevent(event)) return;
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
        if (ownkey(event.key) || event.type == SDL_KEYUP || !events) return;
        const int code = virtualkey(event.key.keysym);
        if (code == 0) return;
        // A modifier held down alone repeats nothing the player asked for twice.
        if (event.key.repeat && (code == 16 || code == 17 || code == 18)) return;
        const int box = focus == Focus::storylabel ? 1 : focus == Focus::Summarylabel ? 0 : -1;
        // The reading keys belong to the box that has the focus.
        if (box >= 0 && boxvisible[box] && readingkey(event.key.keysym.sym)) {
            boxkey(box, event.key.keysym.sym);
            return;
        }
        events->keypress(code, shiftstate(event.key.keysym));
        return;
    }
    if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT && events && shownbox() < 0) {
        const SDL_Point at{event.button.x, event.button.y};
        for (int i = 0; i < 3; i++)
            if (SDL_PointInRect(&at, &buttonplaces[i])) events->buttonclick(i + 1);
    }
}

bool SdlWindow::firetimer() {
    if (!timerenabled || timerinterval <= 0 || SDL_GetTicks64() < timerdue) return false;
    timerinterval = 0;  // one tick for each setting, as the game's timer sets itself back
    if (events) events->timertick();
    return true;
}

int SdlWindow::waittime() const {
    if (!timerenabled || timerinterval <= 0) return 250;
    const Uint64 now = SDL_GetTicks64();
    return now >= timerdue ? 0 : static_cast<int>(std::min<Uint64>(timerdue - now, 250));
}

void SdlWindow::settimer(bool enabled, int interval) {
    timerenabled = enabled;
    timerinterval = std::max(interval, 0);
    timerdue = SDL_GetTicks64() + static_cast<Uint64>(timerinterval);
}

bool SdlWindow::step() {
    if (ended || closed || !sdlwindow) return false;
    SDL_Event event;
    bool happened = false;
    if (SDL_WaitEventTimeout(&event, waittime())) {
        actionstart = SDL_GetTicks64();
        dispatch(event);
        happened = true;
    }
    actionstart = SDL_GetTicks64();
    if (firetimer()) happened = true;
    if (readfirst && !ended) readfirstline();
    // An idle window is not drawn again: what it shows has not changed.
    if (happened) present();
    return !ended && !closed;
}

void SdlWindow::doevents() {
    if (!sdlwindow) return;
    SDL_PumpEvents();
    // Only the window's own events run here; keys and clicks wait in the queue for the outer loop.
    SDL_Event event;
    bool handled = false;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_SYSWMEVENT) > 0) {
        handlewindowevent(event);
        handled = true;
    }
    if (firetimer()) handled = true;
    // A pause waits here in small steps rather than spinning.
    if (!handled && timerenabled && timerinterval > 0) SDL_Delay(static_cast<Uint32>(std::min(waittime(), 1)));
    presentsoon();
}

void SdlWindow::injectkey(int keycode, bool up) {
    std::string error;
    if (!injectsystemkey(sdlwindow, keycode, up, error)) {
        // Said once: on Wayland every sentence of this channel would fail in the same way.
        if (!injectfailed && events) events->windowlog("error in sayit: " + error);
        injectfailed = true;
        return;
    }
    injected.push_back(Injected{sdlkey(keycode), up, SDL_GetTicks()});
}

// --- the picture ---

void SdlWindow::presentsoon() {
    if (SDL_GetTicks64() >= std::max(lastpresent, actionstart) + presentinterval) present();
}

void SdlWindow::present() {
    if (!sdlwindow || hidden) return;
    lastpresent = SDL_GetTicks64();
    SDL_Surface* target = SDL_GetWindowSurface(sdlwindow);
    if (!target) return;
    const int box = shownbox();
    // A box covers the whole window: the board and the controls are drawn once it is gone.
    if (box < 0) {
        SDL_Surface* picture = canvas.picture();
        if (!picture) return;
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(picture, nullptr, target, nullptr);
        drawcontrols(target);
    } else {
        reading[box].layout(boxcontent(box), boxfont(), target->w);
        reading[box].draw(target, boxfont(), focus == (box == 1 ? Focus::storylabel : Focus::Summarylabel));
    }
    if (dialog) drawdialog(target);
    SDL_UpdateWindowSurface(sdlwindow);
}

