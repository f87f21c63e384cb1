// Key presses read from the terminal: bytes gathered as they arrive, with the short wait that tells
// a lone Escape from the start of a key's sequence.
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <string>

#include "platform/terminal/keyreader.h"

class TerminalInput {
public:
    explicit TerminalInput(int fd) : fd(fd) {}

    // The next key, waiting at most `timeoutms` milliseconds (-1: as long as it takes). Nothing when
    // the time ran out, a signal arrived, or the input has ended (then `ended` is true).
    std::optional<TermKey> next(int timeoutms);
    bool ended() const { return closed && ready.empty(); }

    static constexpr int escapedelay = 50;  // milliseconds; a key's sequence arrives well within it

private:
    int fd;
    std::string pending;  // bytes not yet read as keys
    std::deque<TermKey> ready;
    bool closed = false;
    std::chrono::steady_clock::time_point lastbyte;
    void take(bool settled);
};
