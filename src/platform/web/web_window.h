// The page's window: HTML controls that follow the game's (three select lists, two read-only text
// areas, three buttons), a canvas for the mirror and the board, a dialog and an alert dialog, the
// title and the live region, all reached through the page's script.
#pragma once

#include <string>

#include "contract/window.h"
#include "platform/web/page_bridge.h"

class WebWindow : public Window {
public:
    explicit WebWindow(PageState& state) : state(state) {}

    // The voice reads the boxes on the voice's channel; on the others the player's screen reader
    // reads the real controls itself.
    Reading reading() const override { return state.channel == 0 ? Reading::voice : Reading::natively; }
    void connect(WindowEvents* target) override { events = target; }
    std::string title() const override { return caption; }
    void settitle(const std::string& text) override;
    int width() const override { return canvaswidth; }
    int height() const override { return canvasheight; }
    void setfont(const std::string& name, int points, bool bold) override;
    void setcolor(int rgb) override;
    void fillrect(int x1, int y1, int x2, int y2) override;
    void line(int x1, int y1, int x2, int y2) override;
    void text(int x, int y, const std::string& str) override;
    void cliptext(int x1, int y1, int x2, int y2) override;
    void unclip() override;
    void boxshown(Focus box, const TextBox& content) override;
    void boxhidden(Focus box) override;
    void focuschanged(Focus control) override;
    std::string inputbox(const std::string& prompt, const std::string& title) override;
    void msgbox(const std::string& text, const std::string& title) override;
    void doevents() override;
    void settimer(bool enabled, int interval) override;
    // A page cannot send keys to a screen reader: the title and the live region carry channel 2.
    bool injectkey(int, bool) override { return false; }
    long long milliseconds() const override;
    void show() override;
    void endprogram() override { ended = true; }
    void listchanged(Control control, const ListBox& list, ListChange change) override;
    void textchanged(Control control, const std::string& text) override;
    void boxtextchanged(Control control, const BoxText& text, TextChange change) override;

    // Waits for the page's next key or click and hands it to the game; false once the game ended.
    bool step();
    bool ended = false;

private:
    PageState& state;
    WindowEvents* events = nullptr;
    std::string caption = "Vantrel";
    int canvaswidth = 1280, canvasheight = 800;
    Focus focus = Focus::window;
    bool timerenabled = false;
    int timerinterval = 0;
    double timerstart = 0;
    double lastyield = 0;
    void afterevent();  // tells the page which keys the focused box reads with, marks its line
};
