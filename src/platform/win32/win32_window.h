// The window front end on Win32: the main window with the game's drawing kept in a bitmap of its
// own, the native controls (list boxes, read-only text boxes, buttons) that follow the game's
// changes, the key preview in the message loop, the pause timer and the two modal dialogs.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "contract/window.h"

class Win32Window : public Window {
public:
    Win32Window() = default;
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;
    ~Win32Window() override;

    // Creates the window and its controls, still hidden; false with a description on failure.
    bool open(std::string& error);
    HWND handle() const { return main; }
    void show() override;
    // Waits for the next message and handles it; false once the window is closed or the program ended.
    bool step();

    void connect(WindowEvents* target) override { events = target; }
    std::string title() const override { return caption; }
    void settitle(const std::string& text) override;
    int width() const override { return canvaswidth; }
    int height() const override { return canvasheight; }
    void setfont(const std::string& name, int points, bool bold) override;
    void setcolor(int rgb) override { color = rgb & 0xFFFFFF; }
    void fillrect(int x1, int y1, int x2, int y2) override;
    void line(int x1, int y1, int x2, int y2) override;
    void text(int x, int y, const std::string& str) override;
    void cliptext(int x1, int y1, int x2, int y2) override;
    void unclip() override { clipping = false; }
    void boxshown(Focus box, const TextBox& content) override;
    void boxhidden(Focus box) override;
    void focuschanged(Focus control) override;
    std::string inputbox(const std::string& prompt, const std::string& title) override;
    void msgbox(const std::string& text, const std::string& title) override;
    void doevents() override;
    void settimer(bool enabled, int interval) override;
    bool injectkey(int keycode, bool up) override;
    // The system's own flag, which a running screen reader sets: it then reads the boxes, the
    // dialog and the typing in it itself.
    bool screenreaderreads() const;
    Reading reading() const override { return screenreaderreads() ? Reading::natively : Reading::voice; }
    long long milliseconds() const override { return static_cast<long long>(GetTickCount64()); }
    void endprogram() override { ended = true; }
    void listchanged(Control control, const ListBox& list, ListChange change) override;
    void textchanged(Control control, const std::string& text) override;
    void boxtextchanged(Control control, const BoxText& text, TextChange change) override;

    // The window's own messages (the window procedure hands them here).
    LRESULT message(UINT msg, WPARAM w, LPARAM l);
    // A box's own messages: whatever asks the box for anything gets its whole text first.
    LRESULT boxmessage(int box, HWND control, UINT msg, WPARAM w, LPARAM l);
    // How many times a box's text has been written into its control (EM_REPLACESEL or
    // SetWindowText), which the tests count per action.
    int boxwrites(Focus box) const { return writes[box == Focus::storylabel ? 1 : 0]; }

    // Control identifiers of the child windows, which the tests also find them by.
    static constexpr int firstlist = 101, firstbox = 104, firstbutton = 201;
    // The names a screen reader gives the lists and boxes: hidden labels just before each.
    static constexpr const wchar_t* listnames[3] = {L"Message log", L"Options", L"Enemy plans"};
    static constexpr const wchar_t* boxnames[2] = {L"Turn log", L"Story"};

private:
    HWND main = nullptr;
    HWND lists[3] = {nullptr, nullptr, nullptr};
    HWND boxes[2] = {nullptr, nullptr};  // Summarylabel, storylabel
    HWND buttons[3] = {nullptr, nullptr, nullptr};
    HWND boxlabels[2] = {nullptr, nullptr};
    int selectedline[3] = {-1, -1, -1};  // each list's line selected by the game
    const TextBox* shown[2] = {nullptr, nullptr};  // the game's boxes, as they were last shown
    // The lines put on top of each box since it was last written, newest last: an action's lines
    // go in with one insert at the start, since each insert moves the control's whole text.
    std::vector<std::wstring> ontop[2];
    WNDPROC boxprocedures[2] = {nullptr, nullptr};  // the EDIT class's own procedure
    int writes[2] = {0, 0};
    bool writing = false;  // the box's own messages while its text is written
    void writetop(int box);
    void writetops() { writetop(0), writetop(1); }
    HFONT controlfont = nullptr, boxfont = nullptr;
    int dpi = 96;
    WindowEvents* events = nullptr;
    std::string caption = "Vantrel";
    bool hidden = true, closed = false, ended = false;
    Focus focus = Focus::window;

    // The drawing surface: a bitmap that keeps what was drawn until it is painted over.
    HDC canvas = nullptr;
    HBITMAP bitmap = nullptr, oldbitmap = nullptr;
    int canvaswidth = 0, canvasheight = 0;
    int color = 0xFFFFFF;
    HFONT font = nullptr;
    // Drawing is noted and carried out when the picture is next shown, so that a key's answer
    // reaches the voice before its picture is drawn.
    struct Step {
        enum Kind { fill, line, text } kind;
        int color;
        int x1, y1, x2, y2;
        HFONT font;
        std::wstring str;
        bool clipped = false;  // a text shown only inside `clip`
        RECT clip{};
    };
    bool clipping = false;
    RECT clip{};
    std::vector<Step> steps;
    void note(Step step);
    void draw();
    std::map<std::tuple<std::string, int, bool>, HFONT> fonts;

    bool timerenabled = false;
    int timerinterval = 0;
    bool injectfailed = false;

    void resizecanvas(int w, int h);
    void changed();  // the picture has changed: shown once the event being handled is over
    int pixels(int twips) const { return MulDiv(twips, dpi, 1440); }
    HWND controlof(Focus control) const;
    void givefocus();
    bool handlekey(const MSG& msg);  // true when it was a key message (handled or dropped)
    void markreadingline();
    void placeboxes();
};

// Plays the game in the window: the start-up sequence, then every message until the program ends.
class Driver;
int playinwindow(Win32Window& window, Driver& driver);
