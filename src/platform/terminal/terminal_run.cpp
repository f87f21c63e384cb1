// The terminal's run loop: start-up, then one key at a time until the game ends.
#include "platform/linux_parts.h"

#include <signal.h>
#include <unistd.h>

#include "frontend/driver.h"
#include "platform/terminal/terminal_mode.h"
#include "platform/terminal/terminal_window.h"
#include "platform/transcript/transcript_file.h"

namespace {

void onresize(int) { TerminalWindow::resized = 1; }

// Notes a change of size; without SA_RESTART, so that a wait for a key wakes up for it.
void watchresize() {
    struct sigaction action {};
    action.sa_handler = onresize;
    sigemptyset(&action.sa_mask);
    sigaction(SIGWINCH, &action, nullptr);
}

}  // namespace

int runterminal(const RunOptions& options, Voice& voice, ScreenReader& screenreader, SoundDevice& sound) {
    TerminalInput input(STDIN_FILENO);
    const bool styled = terminalmode::enter(STDIN_FILENO, STDOUT_FILENO) && terminalmode::styled();
    watchresize();
    TerminalWindow window(input, STDOUT_FILENO, styled);
    // The terminal is the game's transcript (it prints what is said); the file gets a copy of it.
    TranscriptFile transcript;
    if (!options.transcript.empty()) {
        if (!transcript.open(options.transcript))
            window.print("vantrel: cannot write the transcript " + options.transcript);
        window.copy = &transcript;
    }
    Driver driver(Platform{&window, &voice, &screenreader, &sound, &window, options.storage}, options);
    driver.start();

    int status = 0;
    while (!window.ended && !driver.ended()) {
        window.doevents();
        auto pressed = input.next(-1);
        if (!pressed) {
            if (input.ended()) break;
            continue;  // a signal (a new size) woke the wait
        }
        if (isinterrupt(*pressed)) {
            status = 130;
            break;
        }
        const TermKey key = standin(*pressed);
        if (key.keycode == 0) continue;  // a character with no key of the game
        driver.key(KeyEvent{key.keycode, key.shift});
    }
    terminalmode::leave();
    return status;
}

int runkeytest() {
    TerminalInput input(STDIN_FILENO);
    const bool raw = terminalmode::enter(STDIN_FILENO, STDOUT_FILENO);
    TerminalWindow window(input, STDOUT_FILENO, terminalmode::styled());
    window.print(raw ? "Press keys to see what the game receives.  Control+C ends."
                        : "Reading keys from standard input.");
    int status = 0;
    for (;;) {
        auto pressed = input.next(-1);
        if (!pressed) {
            if (input.ended()) break;
            continue;
        }
        if (isinterrupt(*pressed)) {
            status = 130;
            break;
        }
        const TermKey key = standin(*pressed);
        std::string line = "key " + std::to_string(key.keycode) + " shift " + std::to_string(key.shift);
        if (key.keycode != pressed->keycode || key.shift != pressed->shift)
            line += " (from key " + std::to_string(pressed->keycode) + " shift " + std::to_string(pressed->shift) + ")";
        window.print(line);
    }
    terminalmode::leave();
    return status;
}
