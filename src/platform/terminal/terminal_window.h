// The game's window in a terminal: each spoken sentence printed on a line of its own (the mirror a
// terminal screen reader or braille display follows), the title in the terminal's title, the story
// box and the log printed when shown, prompts read with echo, and the pause timer in real time.
#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "frontend/window.h"
#include "platform/terminal/terminal_input.h"
#include "speech/transcript.h"

class TerminalWindow : public Window, public Transcript {
public:
    // `styled`: the output is a terminal, so the title escape may be written.
    TerminalWindow(TerminalInput& input, int out, bool styled) : input(input), out(out), styled(styled) {}

    // Speaks a text the game does not say itself (a message box, a prompt, a line of a box) through
    // the voice, when the player listens to the voice; the program sets it.
    std::function<void(const std::string&)> announce;
    bool ended = false;

    // Set by the SIGWINCH handler; the next event pass handles the new size.
    static volatile std::sig_atomic_t resized;

    // While the story box or the log has the focus, Up, Down, Home and End read it line by line;
    // true when the key was taken for that.
    bool boxkey(int keycode, int shift);

    void connect(WindowEvents* target) override { events = target; }
    std::string title() const override { return caption; }
    void settitle(const std::string& text) override;
    int width() const override;
    int height() const override;
    // The board is drawn for onlookers only; a terminal shows the mirror lines instead.
    void setfont(const std::string&, int, bool) override {}
    void setcolor(int) override {}
    void fillrect(int, int, int, int) override {}
    void line(int, int, int, int) override {}
    void text(int, int, const std::string&) override {}
    void boxshown(Focus box, const TextBox& content) override;
    void boxhidden(Focus box) override;
    void focuschanged(Focus control) override { focused = control; }
    std::string inputbox(const std::string& prompt, const std::string& title) override;
    void msgbox(const std::string& text, const std::string& title) override;
    void doevents() override;
    void settimer(bool enabled, int interval) override;
    void injectkey(int, bool) override {}  // a terminal has no system to send keys to
    void endprogram() override { ended = true; }

    void said(const std::string& text) override;
    void played(const std::string&) override {}

    // Writes text as lines, with every control character that could steer the terminal made a blank.
    void print(const std::string& text);

private:
    TerminalInput& input;
    int out;
    bool styled;
    WindowEvents* events = nullptr;
    std::string caption = "Vantrel";
    Focus focused = Focus::window;
    Focus shown = Focus::window;  // the box now shown, if any
    std::string lastsaid;  // the last spoken text, while nothing else has been printed after it
    std::vector<std::string> boxlines;
    int boxline = -1;  // the line last read, -1 before the first
    bool timerarmed = false;
    std::chrono::steady_clock::time_point timerdue;

    void write(const std::string& bytes) const;
    void speak(const std::string& text) const {
        if (announce && !text.empty()) announce(text);
    }
    [[noreturn]] void interrupt();
};

// The text as it may be shown on a terminal: line breaks made "\n", other control characters and
// broken UTF-8 made blanks or question marks, so that no text can send the terminal a command.
std::string printable(const std::string& text, bool keeplines);
