// The terminal window: printing, the title, the boxes, the prompt, the message box and the timer.
#include "platform/terminal/terminal_window.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/terminal/terminal_mode.h"

volatile std::sig_atomic_t TerminalWindow::resized = 0;

namespace {

constexpr size_t answerlimit = 200;  // bytes of a typed answer

bool terminalsize(int fd, struct winsize& size) { return ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0; }

std::vector<std::string> splitlines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : printable(text, true)) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    lines.push_back(line);
    return lines;
}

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
    lastsaid.clear();
    write(printable(text, true) + "\n");
}

void TerminalWindow::said(const std::string& text) {
    lastsaid = text;
    if (!text.empty()) write(printable(text, true) + "\n");  // an empty text only silences the voice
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
    shown = box;
    boxlines = splitlines(content.text);
    boxline = -1;  // the first Down reads the first line
    // Printed, not spoken: the game speaks around a box (the turn's report just before the log), and
    // the voice would cut that off.
    print(content.text);
}

void TerminalWindow::boxhidden(Focus box) {
    if (shown != box) return;
    shown = Focus::window;
    boxlines.clear();
}

bool TerminalWindow::boxkey(int keycode, int shift) {
    if (shown == Focus::window || focused != shown || boxlines.empty() || shift != 0) return false;
    const int last = static_cast<int>(boxlines.size()) - 1;
    switch (keycode) {
        case vk::up: boxline = std::max(0, boxline - 1); break;  // from before the first line: the first
        case vk::down: boxline = std::min(last, boxline + 1); break;
        case vk::home: boxline = 0; break;
        case vk::end: boxline = last; break;
        default: return false;
    }
    const std::string& text = boxlines[static_cast<size_t>(boxline)];
    print(text);
    speak(text);
    return true;
}

void TerminalWindow::interrupt() {
    terminalmode::leave();
    std::_Exit(130);
}

std::string TerminalWindow::inputbox(const std::string& prompt, const std::string& title) {
    (void)title;  // the prompt says what is asked; the title adds nothing a listener needs
    // The game often says the prompt just before it asks; it is then neither printed nor said twice.
    if (prompt != lastsaid) {
        print(prompt);
        speak(prompt);
    }
    lastsaid.clear();
    write("> ");
    std::string answer;
    for (;;) {
        auto key = input.next(-1);
        if (!key) {
            if (input.ended()) break;
            continue;
        }
        if (isinterrupt(*key)) interrupt();
        if (key->keycode == vk::enter) {
            write("\n");
            return answer;
        }
        if (key->keycode == vk::escape) {
            write("\n");
            return "";
        }
        if (key->keycode == vk::backspace) {
            if (answer.empty()) continue;
            // Drop the last whole character, however many bytes it takes.
            size_t at = answer.size() - 1;
            while (at > 0 && (static_cast<unsigned char>(answer[at]) & 0xC0) == 0x80) at--;
            answer.erase(at);
            write("\b \b");
            continue;
        }
        if (!key->text.empty() && answer.size() + key->text.size() <= answerlimit) {
            answer += key->text;
            write(printable(key->text, false));
        }
    }
    write("\n");
    return "";
}

void TerminalWindow::msgbox(const std::string& text, const std::string& title) {
    (void)title;
    print(text);
    speak(text);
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
