// Reading key presses from the terminal's file descriptor.
#include "platform/terminal/terminal_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace {

constexpr size_t pendinglimit = 4096;  // an unfinished sequence never grows past this

// Waits for input; 1 when there is some, 0 on time-out, -1 when a signal came first.
int waitinput(int fd, int timeoutms) {
    struct pollfd p {};
    p.fd = fd;
    p.events = POLLIN;
    const int n = poll(&p, 1, timeoutms);
    if (n < 0) return -1;
    // What poll reports is not inspected, so a hangup also gives 1 and the read that follows finds
    // the end.
    return n > 0 ? 1 : 0;
}

}  // namespace

void TerminalInput::take(bool settled) {
    // Past the limit the bytes count as settled, so readkeys uses them all and pending empties.
    KeyRead read = readkeys(pending, settled || pending.size() > pendinglimit);
    for (TermKey& key : read.keys) ready.push_back(std::move(key));
    pending.erase(0, read.used);
}

// Queued keys go out before the descriptor is touched, since one read can yield several; ended()
// stays false until they are gone.
std::optional<TermKey> TerminalInput::next(int timeoutms) {
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::milliseconds(timeoutms < 0 ? 0 : timeoutms);
    for (;;) {
        if (!ready.empty()) {
            TermKey key = std::move(ready.front());
            ready.pop_front();
            return key;
        }
        if (closed) {
            if (!pending.empty()) {
                take(true);
                pending.clear();
                continue;
            }
            return std::nullopt;
        }
        int wait = -1;
        if (timeoutms >= 0) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
            // Clamped at 0 because poll takes a negative wait as endless.
            wait = left > 0 ? static_cast<int>(left) : 0;
        }
        // Bytes left over begin a sequence: give the rest a moment to arrive.
        const bool waitingescape = !pending.empty();
        // With a timeout of 200 this waits 50; with 20 it stays 20, and the unfinished bytes stay
        // in pending for a later call.
        if (waitingescape && (wait < 0 || wait > escapedelay)) wait = escapedelay;
        const int got = waitinput(fd, wait);
        if (got < 0) return std::nullopt;
        if (got == 0) {
            // Measured from the last byte, not from this call, so several short calls together can
            // use up the delay.
            if (waitingescape && clock::now() - lastbyte >= std::chrono::milliseconds(escapedelay)) {
                take(true);
                // A dropped sequence yields no key, so the deadline still has to be checked.
                if (!ready.empty()) continue;
            }
            if (timeoutms >= 0 && clock::now() >= deadline) return std::nullopt;
            continue;
        }
        char buffer[512];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // Returns with closed unset, so the caller can tell a signal from the end of input.
            if (errno == EINTR) return std::nullopt;
            if (errno == EAGAIN) continue;
            closed = true;
            continue;
        }
        if (n == 0) {
            closed = true;
            continue;
        }
        pending.append(buffer, static_cast<size_t>(n));
        lastbyte = clock::now();
        take(false);
    }
}
