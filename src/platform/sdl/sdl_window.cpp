// The window front end on SDL2: the window, its events, the persistent canvas and the text boxes.
// Of Window it implements all of it: title, the drawing surface (kept, and drawn after the key's
// answer is spoken), boxes, focus, both dialogs, the event pass, the timer, injected keys (XTest) and
// the controls' change notices. The keys reach the game through the Driver.
#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cstdlib>

#include "platform/sdl/key_injector.h"
#include "platform/sdl/keys.h"
#include "platform/sdl/layout.h"

namespace {

// While the game pauses, the picture is brought up to date at most this often (milliseconds).
constexpr Uint64 presentinterval = 15;

int listindex(Control control) {
    switch (control) {
        case Control::List1: return 0;
        case Control::List2: return 1;
        case Control::List3: return 2;
        case Control::Command1: return 0;
        case Control::Command2: return 1;
        case Control::Command3: return 2;
        default: return -1;
    }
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
    if (events) events->repaint();
    present();
}

void SdlWindow::settitle(const std::string& text) {
    caption = text;
    if (sdlwindow) SDL_SetWindowTitle(sdlwindow, text.c_str());
}

void SdlWindow::setfont(const std::string& name, int points, bool bold) { font = fonts.get(name, points, bold); }

TTF_Font* SdlWindow::controlfont() { return fonts.get("MS Sans Serif", 8, false); }
TTF_Font* SdlWindow::boxfont() { return fonts.get("Arial", 24, true); }

// --- the controls and the text boxes ---

void SdlWindow::listchanged(Control control, const ListBox& list, ListChange) {
    const int i = listindex(control);
    if (i < 0) return;
    lists[i] = &list;
    presentsoon();
}

void SdlWindow::textchanged(Control control, const std::string& text) {
    if (control == Control::Command1 || control == Control::Command2 || control == Control::Command3) {
        captions[listindex(control)] = text;
    }
    presentsoon();
}

void SdlWindow::boxtextchanged(Control control, const BoxText&, TextChange change) {
    if (control != Control::Summarylabel && control != Control::storylabel) return;
    reading[boxindex(control == Control::storylabel ? Focus::storylabel : Focus::Summarylabel)].changed(change);
    presentsoon();
}

void SdlWindow::boxshown(Focus box, const TextBox& content) {
    const int i = boxindex(box);
    boxvisible[i] = true;
    boxes[i] = &content;
    presentsoon();
}

void SdlWindow::boxhidden(Focus box) {
    boxvisible[boxindex(box)] = false;
    presentsoon();
}

void SdlWindow::focuschanged(Focus control) {
    focus = control;
    presentsoon();
}

int SdlWindow::shownbox() const {
    const bool storyfocus = focus == Focus::storylabel, summaryfocus = focus == Focus::Summarylabel;
    if (summaryfocus && boxvisible[0]) return 0;
    if (storyfocus && boxvisible[1]) return 1;
    if (boxvisible[1]) return 1;
    if (boxvisible[0]) return 0;
    return -1;
}

// --- events ---

bool SdlWindow::ownkey(const SDL_KeyboardEvent& key) const {
    const int code = virtualkey(key.keysym);
    return events && code != 0 && events->ownkey(code, key.type == SDL_KEYUP, key.timestamp);
}

void SdlWindow::keyevent(const SDL_KeyboardEvent& key) {
    const int code = virtualkey(key.keysym);
    if (code == 0 || !events) return;
    events->keyevent(KeyEvent{code, shiftstate(key.keysym), key.type == SDL_KEYUP, key.repeat != 0, key.timestamp});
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
        keyevent(event.key);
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
        dispatch(event);
        happened = true;
    }
    if (firetimer()) happened = true;
    // The picture is drawn once an action is over; an idle window is not drawn again.
    if (happened || stale) present();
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
    presentinpause();
}

bool SdlWindow::injectkey(int keycode, bool up) {
    std::string error;
    if (!injectsystemkey(sdlwindow, keycode, up, error)) {
        // Said once: on Wayland every sentence of this channel would fail in the same way.
        if (!injectfailed && events) events->windowlog("error in sayit: " + error);
        injectfailed = true;
        return false;
    }
    return true;  // it comes back as a key event of this window
}

// --- the picture ---

// An action draws once, when it is over; only while the game pauses (its timer runs) is the
// picture brought up to date in between, so that onlookers see what the pause is for.
void SdlWindow::presentinpause() {
    if (stale && timerenabled && timerinterval > 0 && SDL_GetTicks64() >= lastpresent + presentinterval) present();
}

void SdlWindow::present() {
    if (!sdlwindow || hidden) return;
    lastpresent = SDL_GetTicks64();
    stale = false;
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
        const Focus which = box == 1 ? Focus::storylabel : Focus::Summarylabel;
        static const BoxText none;
        reading[box].layout(boxes[box] ? boxes[box]->text : none, boxfont(), target->w);
        reading[box].draw(target, boxfont(), focus == which && events ? events->readingline(which) : -1);
    }
    if (dialog) drawdialog(target);
    SDL_UpdateWindowSurface(sdlwindow);
}

