// The one window the game talks to: what a port must give (drawing, controls, dialogs, the clock,
// key injection) and what it may give. Each front end in src/platform/ implements it; the rules never
// ask which one they have.
#pragma once

#include <string>

#include "contract/controls.h"

// One key event as a front end sees it.
struct KeyEvent {
    int keycode = 0;
    int shift = 0;        // 1 Shift, 2 Control, 4 Alt
    bool up = false;      // a key-up: only ever dropped or ignored
    bool repeat = false;  // the system's auto-repeat of a held key
    long long at = 0;     // milliseconds on the window's clock
};

// What a key does in the text-input dialog.
enum class DialogKey { none, accept, cancel };

// What the window delivers to the game (the driver implements it), and what the
// game's dialogs read aloud: a front end hands the dialog its keys and typed text and draws
// `dialogtyped()`, and the rules of what is read and kept are written once, here.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual void keypress(int keycode, int shift) = 0;  // one key-down: main handler, then the focused control
    // Every key event of the front end: the game's own injected keys and a lone modifier's
    // auto-repeat are dropped, and a key-down goes on to keypress.
    void keyevent(const KeyEvent& event);
    // True for an event that the game injected itself and that has now come back: it is dropped.
    virtual bool ownkey(int, bool, long long) { return false; }
    // The line of a box that the player reads now (an index into the box's own lines, blank ones
    // passed over), -1 before the first; the front end marks it.
    virtual int readingline(Focus) const { return -1; }
    virtual void buttonclick(int button) = 0;           // 1, 2 or 3: Command1 to Command3
    virtual void timertick() = 0;                       // the pause timer `holder` has run out
    virtual void repaint() = 0;                         // the window needs drawing again
    virtual void activate() = 0;                        // the window became the active window
    // A text that the window's own controls read aloud (a focused text box, a dialog): handed on
    // as the front end's `Window::reading` says, never recorded, mirrored or put in the title.
    virtual void readaloud(const std::string&) {}
    // True when a key-down would move the reading of the focused text box (and not of the help):
    // where a screen reader reads the box itself, the front end hands such a key to the box.
    virtual bool boxreadingkey(int) const { return false; }
    // A failure of the window's own that belongs in the debug log.
    virtual void windowlog(const std::string&) {}
    // True when `text` is the game's last sentence and still to be heard.
    virtual bool justsaid(const std::string&) const { return false; }

    // The text-input dialog opened: its prompt is read unless the game has just said it.
    void dialogopened(const std::string& prompt);
    // A key in the dialog: Enter accepts, Escape cancels, Backspace drops the last character and
    // reads it, an arrow answers the direction dialog at once; every other key does nothing here.
    DialogKey dialogkey(int keycode);
    // The letter an arrow answers the direction dialog with ("n", "s", "w", "e"), as if typed and
    // accepted; empty for any other key or dialog.
    static std::string arrowanswer(const std::string& prompt, int keycode);
    // Text typed into the dialog: kept (up to a limit) and read character by character.
    void dialogtext(const std::string& text);
    const std::string& dialogtyped() const { return typed; }
    // A message box opened: its text is read, then its title.
    void messageopened(const std::string& text, const std::string& title);

    static constexpr size_t typedlimit = 200;  // bytes of a typed answer

private:
    std::string typed;
    std::string openprompt;  // the prompt of the dialog open now
};

// Who brings the text that a box or dialog reads to the player; the transcript has it whenever it is
// handed on, and it never goes into the title, the history or the mirror.
enum class Reading {
    voice,     // the voice says it, whatever the channel: nothing else reads the front end's boxes
    printed,   // the voice on the voice channel; on the other channels the player's own screen
               // reader reads the line the front end prints (the terminal)
    natively,  // a running screen reader reads the native controls itself: the game hands on
               // nothing (but the help, which is no control, goes to the voice)
};

// The window a port gives the game. First what every port must give: without it the game cannot
// show, ask or wait. Then what a port may give: each has the core's default, which is what a port
// without that part behaves like. The control notices of ControlWatcher are optional as well.
class Window : public ControlWatcher {
public:
    virtual ~Window() = default;

    // --- What a port must give ---

    virtual void connect(WindowEvents* events) = 0;  // where the window delivers its events

    // Drawing: a surface in pixels; drawing is immediate and stays until painted over.
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void setfont(const std::string& name, int points, bool bold) = 0;
    virtual void setcolor(int rgb) = 0;  // 0xRRGGBB
    virtual void fillrect(int x1, int y1, int x2, int y2) = 0;
    virtual void line(int x1, int y1, int x2, int y2) = 0;
    virtual void text(int x, int y, const std::string& str) = 0;

    // Controls: a text box was shown, or a control took the focus; the front end presents it.
    virtual void boxshown(Focus box, const TextBox& content) = 0;
    virtual void focuschanged(Focus control) = 0;

    // Dialogs, modal: the typed line (empty when cancelled); a message box with one OK button.
    virtual std::string inputbox(const std::string& prompt, const std::string& title) = 0;
    virtual void msgbox(const std::string& text, const std::string& title) = 0;

    // The clock: lets pending repaints and timer ticks run once (key presses wait for the outer
    // loop); the pause timer, whose tick reaches WindowEvents::timertick after `interval` ms.
    virtual void doevents() = 0;
    virtual void settimer(bool enabled, int interval) = 0;

    // Key injection: one key event into the system (the title reader's keystroke); true when the
    // event will come back to this window as a key event, which the game then drops as its own.
    // A port with no system to send keys to answers false.
    virtual bool injectkey(int keycode, bool up) = 0;

    // Ends the program once the current event has been handled.
    virtual void endprogram() = 0;

    // --- What a port may give, and the core's default ---

    // The title, which title-watching screen readers announce when it changes. Default: kept here,
    // shown nowhere.
    virtual std::string title() const { return kepttitle; }
    virtual void settitle(const std::string& text) { kepttitle = text; }
    // How a box's or dialog's own reading reaches the player. Default: the voice says it.
    virtual Reading reading() const { return Reading::voice; }
    // True when the front end offers F2, F3, F4 and F5 for Shift+Enter, Shift+Space, Shift+Escape
    // and Control, which its keyboard cannot always send (the terminal): the help names them.
    virtual bool standinkeys() const { return false; }
    // What the game confirms with a sound alone (the speech channel chosen); a front end whose
    // player may read instead of hearing (a braille display on the terminal) shows it. Default: nothing.
    virtual void note(const std::string&) {}
    // True while what is drawn on the surface is seen: a window shown on a screen. Where it is
    // false (a terminal, a window not yet shown) the game draws no board; a window that becomes
    // seen again asks for a repaint. Default: seen.
    virtual bool seen() const { return true; }
    // Texts drawn from now on show only their part inside this rectangle, corners included, so that
    // a long name stays on its tile; `unclip` lets them reach anywhere again. Default: no clipping.
    virtual void cliptext(int, int, int, int) {}
    virtual void unclip() {}
    // A text box was hidden. Default: nothing to take down.
    virtual void boxhidden(Focus) {}
    // Milliseconds on the clock that the window stamps its key events with. Default: no clock, 0.
    virtual long long milliseconds() const { return 0; }
    // Shows the window, once the load event has run. Default: nothing to show.
    virtual void show() {}

private:
    std::string kepttitle;
};
