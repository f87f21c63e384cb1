// The window front end on SDL2: the game's window, its controls drawn for onlookers as they tell of
// their changes, the text boxes with the line being read marked, and the two dialogs.
#pragma once

#include <SDL2/SDL.h>

#include <string>

#include "contract/window.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/reading_box.h"

class Driver;

class SdlWindow : public Window {
public:
    static constexpr int startwidth = 1290, startheight = 680;

    SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow() override;

    // Creates the window, still hidden; false with a description when there is no display.
    bool open(std::string& error);
    void show() override;
    // Waits for the next event and handles it; false once the window is closed or the program ended.
    bool step();

    void connect(WindowEvents* target) override { events = target; }
    std::string title() const override { return caption; }
    void settitle(const std::string& text) override;
    int width() const override { return canvas.width(); }
    int height() const override { return canvas.height(); }
    // Nothing drawn is seen before the window is first shown; showing it repaints the board.
    bool seen() const override { return !hidden; }
    void setfont(const std::string& name, int points, bool bold) override;
    void setcolor(int rgb) override { canvas.setcolor(rgb); }
    void fillrect(int x1, int y1, int x2, int y2) override { canvas.fillrect(x1, y1, x2, y2); }
    void line(int x1, int y1, int x2, int y2) override { canvas.line(x1, y1, x2, y2); }
    void text(int x, int y, const std::string& str) override { canvas.text(x, y, str, font); }
    void cliptext(int x1, int y1, int x2, int y2) override { canvas.cliptext(x1, y1, x2, y2); }
    void unclip() override { canvas.unclip(); }
    void boxshown(Focus box, const TextBox& content) override;
    void boxhidden(Focus box) override;
    void focuschanged(Focus control) override;
    std::string inputbox(const std::string& prompt, const std::string& title) override;
    void msgbox(const std::string& text, const std::string& title) override;
    void doevents() override;
    void settimer(bool enabled, int interval) override;
    bool injectkey(int keycode, bool up) override;
    long long milliseconds() const override { return SDL_GetTicks(); }
    void endprogram() override { ended = true; }
    void listchanged(Control control, const ListBox& list, ListChange change) override;
    void textchanged(Control control, const std::string& text) override;
    void boxtextchanged(Control control, const BoxText& text, TextChange change) override;

private:
    // A dialog on top of everything while it is open.
    struct Dialog {
        bool input = false;  // the text-input dialog; otherwise the message box
        std::string title, prompt;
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
    // The controls as they last told of themselves: the lists (List1 to List3) and the captions.
    const ListBox* lists[3] = {nullptr, nullptr, nullptr};
    std::string captions[3];

    // The two text boxes: shown or not, their content, their lines as drawn.
    bool boxvisible[2] = {false, false};
    const TextBox* boxes[2] = {nullptr, nullptr};
    ReadingBox reading[2];
    Focus focus = Focus::window;

    bool timerenabled = false;
    int timerinterval = 0;
    Uint64 timerdue = 0;

    bool injectfailed = false;
    Dialog* dialog = nullptr;
    Uint64 lastpresent = 0;
    bool stale = false;  // the picture shows less than the controls and the canvas hold

    static int boxindex(Focus box) { return box == Focus::storylabel ? 1 : 0; }
    int shownbox() const;  // the box drawn over the window, -1 for none
    void keyevent(const SDL_KeyboardEvent& key);
    TTF_Font* controlfont();
    TTF_Font* boxfont();

    void present();
    void presentsoon() { stale = true; }  // drawn once the action is over, or in a pause
    void presentinpause();
    void drawcontrols(SDL_Surface* target);
    void drawdialog(SDL_Surface* target);
    bool handlewindowevent(const SDL_Event& event);  // true when it was a window event
    bool ownkey(const SDL_KeyboardEvent& key) const;
    void dispatch(const SDL_Event& event);
    bool firetimer();
    int waittime() const;
};

// Plays the game in the window: the start-up sequence, then every event until the program ends.
int playinwindow(SdlWindow& window, Driver& driver);
