// The window front end on SDL2: the game's window, its controls drawn for onlookers, the
// self-reading text boxes and the spoken dialogs.
#pragma once

#include <SDL2/SDL.h>

#include <deque>
#include <string>

#include "frontend/window.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/reading_box.h"

class Game;

// The game's controls that the window shows; they stay the game's, the window only reads them.
struct WatchedControls {
    const ListBox* lists[3] = {nullptr, nullptr, nullptr};  // List1 to List3
    const Button* buttons[3] = {nullptr, nullptr, nullptr};  // Command1 to Command3
    const TextBox* summary = nullptr;
    const TextBox* story = nullptr;
};

class SdlWindow : public Window {
public:
    static constexpr int startwidth = 1290, startheight = 680;

    SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow() override;

    // Creates the window, still hidden; false with a description when there is no display.
    bool open(std::string& error);
    void watch(const WatchedControls& controls) { watched = controls; }
    void show();
    // Waits for the next event and handles it; false once the window is closed or the program ended.
    bool step();

    void connect(WindowEvents* target) override { events = target; }
    std::string title() const override { return caption; }
    void settitle(const std::string& text) override;
    int width() const override { return canvas.width(); }
    int height() const override { return canvas.height(); }
    void setfont(const std::string& name, int points, bool bold) override;
    void setcolor(int rgb) override { canvas.setcolor(rgb); }
    void fillrect(int x1, int y1, int x2, int y2) override { canvas.fillrect(x1, y1, x2, y2); }
    void line(int x1, int y1, int x2, int y2) override { canvas.line(x1, y1, x2, y2); }
    void text(int x, int y, const std::string& str) override { canvas.text(x, y, str, font); }
    void boxshown(Focus box, const TextBox& content) override;
    void boxhidden(Focus box) override;
    void focuschanged(Focus control) override;
    std::string inputbox(const std::string& prompt, const std::string& title) override;
    void msgbox(const std::string& text, const std::string& title) override;
    void doevents() override;
    void settimer(bool enabled, int interval) override;
    void injectkey(int keycode, bool up) override;
    void endprogram() override { ended = true; }

private:
    // A dialog on top of everything while it is open.
    struct Dialog {
        bool input = false;  // the text-input dialog; otherwise the message box
        std::string title, prompt, typed;
    };
    // A key event that the program sent itself and must not take as the player's.
    struct Injected {
        SDL_Keycode key;
        bool up;
        Uint32 at;
    };

    SDL_Window* sdlwindow = nullptr;
    bool ttfstarted = false;
    bool hidden = true;
    bool closed = false;
    bool ended = false;
    WindowEvents* events = nullptr;
    std::string caption = "Vantrel";
    Canvas canvas;
    Fonts fonts;
    TTF_Font* font = nullptr;
    WatchedControls watched;

    // The two text boxes: shown or not, their reading line, a first line still to be read.
    bool boxvisible[2] = {false, false};
    std::string boxtext[2];
    ReadingBox reading[2];
    Focus focus = Focus::window;
    bool readfirst = false;

    bool timerenabled = false;
    int timerinterval = 0;
    Uint64 timerdue = 0;

    std::deque<Injected> injected;
    bool injectfailed = false;
    Dialog* dialog = nullptr;
    Uint64 lastpresent = 0;
    Uint64 actionstart = 0;  // when the event being handled began to be handled

    static int boxindex(Focus box) { return box == Focus::storylabel ? 1 : 0; }
    const TextBox* watchedbox(int index) const { return index == 1 ? watched.story : watched.summary; }
    int shownbox() const;  // the box drawn over the window, -1 for none
    std::string boxcontent(int index) const;
    TTF_Font* controlfont();
    TTF_Font* boxfont();

    void present();
    void presentsoon();
    void drawcontrols(SDL_Surface* target);
    void drawdialog(SDL_Surface* target);
    bool handlewindowevent(const SDL_Event& event);  // true when it was a window event
    bool ownkey(const SDL_KeyboardEvent& key);
    void dispatch(const SDL_Event& event);
    void boxkey(int index, SDL_Keycode key);
    void readfirstline();
    bool firetimer();
    int waittime() const;
};

// Plays the game in the window: the start-up sequence, then every event until the program ends.
int playinwindow(SdlWindow& window, Game& game);
