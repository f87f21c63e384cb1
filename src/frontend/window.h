// The one window the game talks to: title, drawing surface, dialogs, the event pass and the timer.
// Each front end in src/platform/ implements it; the rules never ask which one they have.
#pragma once

#include <string>

#include "frontend/controls.h"

// What the window delivers to the game (the game object implements it).
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual void keypress(int keycode, int shift) = 0;  // one key-down: main handler, then the focused control
    virtual void buttonclick(int button) = 0;           // 1, 2 or 3: Command1 to Command3
    virtual void timertick() = 0;                       // the pause timer `holder` has run out
    virtual void repaint() = 0;                         // the window needs drawing again
    virtual void activate() = 0;                        // the window became the active window
    // A text that the window's own controls read aloud (a focused text box, a dialog): spoken
    // through the chosen speech channel, but neither recorded in the history nor mirrored.
    virtual void readaloud(const std::string&) {}
    // A failure of the window's own that belongs in the debug log.
    virtual void windowlog(const std::string&) {}
    // False while the game's last sentence is still to be heard (it was not the empty text that
    // silences the voice): a box that takes the focus then leaves it to finish.
    virtual bool quiet() const { return true; }
};

class Window {
public:
    virtual ~Window() = default;

    virtual void connect(WindowEvents* events) = 0;  // where the window delivers its events

    // The title, which title-watching screen readers announce when it changes.
    virtual std::string title() const = 0;
    virtual void settitle(const std::string& text) = 0;

    // Drawing surface in pixels; drawing is immediate and stays until painted over.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void setfont(const std::string& name, int points, bool bold) = 0;
    virtual void setcolor(int rgb) = 0;  // 0xRRGGBB
    virtual void fillrect(int x1, int y1, int x2, int y2) = 0;
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    virtual void text(int x, int y, const std::string& str) = 0;

    // A text box was shown or hidden, or a control took the focus; the front end presents it.
    virtual void boxshown(Focus box, const TextBox& content) = 0;
    virtual void boxhidden(Focus box) = 0;
    virtual void focuschanged(Focus control) = 0;

    // Modal dialogs: the typed line (empty when cancelled); a message box with one OK button.
    virtual std::string inputbox(const std::string& prompt, const std::string& title) = 0;
    virtual void msgbox(const std::string& text, const std::string& title) = 0;

    // Lets pending repaints and timer ticks run once; key presses wait for the outer loop.
    virtual void doevents() = 0;
    // The pause timer: its tick reaches WindowEvents::timertick after `interval` milliseconds.
    virtual void settimer(bool enabled, int interval) = 0;
    // Injects one key event into the system (the title reader's keystroke); never handled as the player's.
    virtual void injectkey(int keycode, bool up) = 0;
    // Ends the program once the current event has been handled.
    virtual void endprogram() = 0;
};
