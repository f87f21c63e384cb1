// The terminal window: printing, the title, the boxes, the prompt, the message box and the timer.
// Of Window it implements: the title (printed when it changes), the boxes (printed; the log's new
// lines only), the prompt and the message box on the terminal's lines, the event pass and the timer.
// Not implemented: drawing (a terminal has no picture), injected keys (no system to send them to),
// the controls' change notices (nothing is shown for them). Of Transcript: every spoken text, and
// every event handed on to the transcript file's copy.
#include "platform/terminal/terminal_window.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "frontend/box_reading.h"
#include "platform/terminal/terminal_mode.h"

volatile std::sig_atomic_t TerminalWindow::resized = 0;

namespace {

bool terminalsize(int fd, struct winsize& size) { return ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0; }

}  // namespace

std::string printable(const std::string& text, bool keeplines) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') i++;
            out += keeplines ? '\n' : ' ';
            i++;
            continue;
        }
        if (c < 0x20 || c == 0x7f) {
            out += ' ';
            i++;
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
            i++;
            continue;
        }
        // A whole, well-formed UTF-8 character other than a C1 control is kept; anything else is '?'.
        size_t length = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
        bool whole = length > 0 && i + length <= text.size();
        for (size_t k = 1; whole && k < length; k++)
            whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (whole && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) whole = false;
        if (!whole) {
            out += '?';
            i++;
            continue;
        }
        out.append(text, i, length);
        i += length;
    }
    return out;
}

void TerminalWindow::write(const std::string& bytes) const {
    const char* at = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(out, at, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return;  // a closed terminal: nothing to show it on
        }
        at += n;
        left -= static_cast<size_t>(n);
    }
}

void TerminalWindow::print(const std::string& text) {
    printedfirst.clear();
    write(printable(text, true) + "\n");
}

void TerminalWindow::said(const std::string& text) {
    if (copy) copy->said(text);
    if (!text.empty()) print(text);  // an empty text only silences the voice
}

void TerminalWindow::played(const std::string& path) {
    if (copy) copy->played(path);
}

void TerminalWindow::readaloud(const std::string& text) {
    if (copy) copy->readaloud(text);
    if (indialog) return;  // the typed character is echoed in the prompt's line
    // A box's first line, read as the box opens, has just been printed with the whole box.
    if (!printedfirst.empty() && text == printedfirst) {
        printedfirst.clear();
        return;
    }
    print(text);
}

void TerminalWindow::settitle(const std::string& text) {
    caption = text;
    if (styled) write("\x1b]2;" + printable(text, false) + "\x07");
}

int TerminalWindow::width() const {
    struct winsize size {};
    if (!terminalsize(out, size)) return 1280;
    return size.ws_xpixel > 0 ? size.ws_xpixel : size.ws_col * 10;
}

int TerminalWindow::height() const {
    struct winsize size {};
    if (!terminalsize(out, size)) return 800;
    return size.ws_ypixel > 0 ? size.ws_ypixel : size.ws_row * 20;
}

void TerminalWindow::boxshown(Focus box, const TextBox& content) {
    // Printed, not spoken: the game speaks around a box (the turn's report just before the log).
    if (box == Focus::Summarylabel) {
        printlog(content.text);
        return;
    }
    print(content.text);
    const std::vector<std::string> lines = readinglines(content.text);
    if (!lines.empty()) printedfirst = lines.front();
}

// Only the lines the log gained since it was last printed, oldest first, so that a turn's report
// does not print the whole mission again; the box itself reads all of it.
void TerminalWindow::printlog(const BoxText& text) {
    const std::deque<std::string>& lines = text.lines();  // newest first
    const size_t count = lines.size();
    const bool grown = logprinted > 0 && count >= logprinted && lines[count - 1] == logoldest &&
                       lines[count - logprinted] == lognewest;
    const size_t fresh = grown ? count - logprinted : count;
    std::string block, newest;
    for (size_t i = fresh; i-- > 0;) {
        if (lines[i].find_first_not_of(' ') == std::string::npos) continue;  // blank lines are passed over
        block += lines[i] + "\n";
        newest = lines[i];
    }
    if (!block.empty()) {
        block.pop_back();
        print(block);
        printedfirst = newest;
    }
    logprinted = count;
    lognewest = count > 0 ? lines.front() : std::string();
    logoldest = count > 0 ? lines.back() : std::string();
}

void TerminalWindow::interrupt() {
    terminalmode::leave();
    std::_Exit(130);
}

std::string TerminalWindow::inputbox(const std::string& prompt, const std::string&) {
    // The prompt says what is asked; the title adds nothing a listener needs. The game reads the
    // prompt (printed as it is read) unless it has just said it.
    if (events) events->dialogopened(prompt);
    indialog = true;
    write("> ");
    std::string answer;
    bool done = false;
    while (!done) {
        auto key = input.next(-1);
        if (!key) {
            if (!input.ended()) continue;
            break;
        }
        if (isinterrupt(*key)) interrupt();
        if (!events) break;
        const size_t before = events->dialogtyped().size();
        switch (events->dialogkey(key->keycode)) {
            case DialogKey::accept:
                answer = events->dialogtyped();
                done = true;
                break;
            case DialogKey::cancel: done = true; break;
            case DialogKey::none:
                if (events->dialogtyped().size() < before) {
                    write("\b \b");
                } else if (!key->text.empty() && key->keycode != keybackspace) {
                    events->dialogtext(key->text);
                    if (events->dialogtyped().size() > before) write(printable(key->text, false));
                }
                break;
        }
    }
    indialog = false;
    write("\n");
    return answer;
}

void TerminalWindow::msgbox(const std::string& text, const std::string& title) {
    if (events) events->messageopened(text, title);  // read, and printed as it is read
    else print(text);
    print("Press any key.");
    for (;;) {
        auto key = input.next(-1);
        if (key) {
            if (isinterrupt(*key)) interrupt();
            return;
        }
        if (input.ended()) return;
    }
}

void TerminalWindow::doevents() {
    if (resized && events) {
        resized = 0;
        events->activate();
        events->repaint();
    }
    if (!timerarmed || !events) return;
    const auto now = std::chrono::steady_clock::now();
    if (now >= timerdue) {
        timerarmed = false;
        events->timertick();
        return;
    }
    // The pause waits here in small steps, so that a pass never holds up the caller for long.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(timerdue - now).count();
    poll(nullptr, 0, static_cast<int>(std::clamp<long long>(left, 1, 10)));
}

void TerminalWindow::settimer(bool enabled, int interval) {
    timerarmed = enabled && interval > 0;
    if (timerarmed) timerdue = std::chrono::steady_clock::now() + std::chrono::milliseconds(interval);
}
