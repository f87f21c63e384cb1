// The speech settings and what was said as a value: the channel, the voice's rate, the screen
// readers' states, and the history of spoken texts that the review keys walk.
#pragma once

#include <array>
#include <string>
#include <utility>

constexpr int historyslots = 1000;

// The spoken texts, slot 1 the newest and historyslots - 1 the oldest kept; slot 0 is never said.
// A ring: a new text takes the oldest one's place instead of moving every other one down a slot.
class SpokenTexts {
public:
    // A new newest text; the oldest falls out.
    void push(std::string text) {
        newest = newest == 0 ? kept - 1 : newest - 1;
        ring[static_cast<size_t>(newest)] = std::move(text);
    }
    // Slot 0, and any slot outside the table, is an empty text of its own.
    std::string& operator[](int slot) { return slot >= 1 && slot <= kept ? ring[place(slot)] : none; }
    const std::string& operator[](int slot) const { return slot >= 1 && slot <= kept ? ring[place(slot)] : none; }

private:
    static constexpr int kept = historyslots - 1;
    size_t place(int slot) const { return static_cast<size_t>((newest + slot - 1) % kept); }
    std::array<std::string, kept> ring{};
    std::string none;
    int newest = 0;
};

struct SpeechHistory {
    int speechmode = 0;
    int sapirate = 2;
    int sapiok = 0;
    int jawsstate = 0;
    int sendingkeys = 0;
    int printrow = 0;
    SpokenTexts history;
    int historypos = 0;
};
