// The game's window in a terminal: each spoken sentence and each line read aloud printed on a line
// of its own (the mirror a terminal screen reader or braille display follows), the title in the
// terminal's title, the story box printed when shown and the log's new lines, the prompt's typing
// echoed, and the pause timer in real time. What is read and what a key does is the game's.
#pragma once

#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "contract/transcript.h"
#include "contract/window.h"
#include "platform/terminal/terminal_input.h"

class TerminalWindow : public Window, public Transcript {
public:
    // `styled`: the output is a terminal, so the title escape may be written.
    TerminalWindow(TerminalInput& input, int out, bool styled) : input(input), out(out), styled(styled) {}

    bool ended = false;

    // Set by the SIGWINCH handler; the next event pass handles the new size.
    static volatile std::sig_atomic_t resized;

    void connect(WindowEvents* target) override { events = target; }
    std::string title() const override { return caption; }
    void settitle(const std::string& text) override;
    int width() const override;
    int height() const override;
    // The board is drawn for onlookers only; a terminal shows the mirror lines instead.
    bool seen() const override { return false; }
    void setfont(const std::string&, int, bool) override {}
    void setcolor(int) override {}
    void fillrect(int, int, int, int) override {}
    void line(int, int, int, int) override {}
    void text(int, int, const std::string&) override {}
    void boxshown(Focus box, const TextBox& content) override;
    void focuschanged(Focus) override {}
    std::string inputbox(const std::string& prompt, const std::string& title) override;
    void msgbox(const std::string& text, const std::string& title) override;
    void doevents() override;
    void settimer(bool enabled, int interval) override;
    bool injectkey(int, bool) override { return false; }  // a terminal has no system to send keys to
    void endprogram() override { ended = true; }
    // What a box reads is printed for the player's own screen reader; the voice says it on its channel.
    Reading reading() const override { return Reading::printed; }
    bool standinkeys() const override { return true; }
    void note(const std::string& text) override { print(text); }

    // Told of every event as well (--transcript FILE); may stay empty.
    Transcript* copy = nullptr;

    void said(const std::string& text) override;
    void played(const std::string& path) override;
    void cued(const std::string& cue) override {
        if (copy) copy->cued(cue);
    }
    void readaloud(const std::string& text) override;

    // Writes text as lines, with every control character that could steer the terminal made a blank.
    void print(const std::string& text);

private:
    TerminalInput& input;
    int out;
    bool styled;
    WindowEvents* events = nullptr;
    std::string caption = "Vantrel";
    bool indialog = false;  // typing is echoed in the prompt's line, not printed line by line
    std::string printedfirst;  // the first line of a box just printed, while nothing came after it
    // The log's lines printed so far: how many, and the newest and the oldest of them, which tell
    // a grown log from a new mission's.
    size_t logprinted = 0;
    std::string lognewest, logoldest;
    bool timerarmed = false;
    std::chrono::steady_clock::time_point timerdue;

    void write(const std::string& bytes) const;
    void printlog(const BoxText& text);
    [[noreturn]] void interrupt();
};

// The text as it may be shown on a terminal: line breaks made "\n", other control characters and
// broken UTF-8 made blanks or question marks, so that no text can send the terminal a command.
std::string printable(const std::string& text, bool keeplines);
