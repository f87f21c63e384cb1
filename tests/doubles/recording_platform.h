// The in-memory platform with records that tests, random play, fuzzing and benchmarks read: every
// transcript line kept, the draw and clip calls, the focus and clock, what the voice and the screen
// reader were given and each sound played.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/memory/memory_platform.h"

// The transcript's lines kept in order, as the scripted mode prints them.
class Recorder : public LineTranscript {
public:
    std::vector<std::string> lines;
    // Keep no more than this many lines (long random runs); 0 keeps all.
    size_t limit = 0;

    void clear() { lines.clear(); }

protected:
    void write(std::string line) override;
};

class RecordingWindow : public MemoryWindow {
public:
    using MemoryWindow::MemoryWindow;

    std::deque<std::string> draws;  // the latest draw calls, oldest first
    Focus focused = Focus::window;
    long long clock = 0;   // milliseconds on the window's own clock
    int drawlimit = 4000;  // draw calls kept in `draws`, about; 0 keeps none
    // The clips are kept in `draws` only when asked for, so that the other draw calls read as they
    // always have.
    bool recordclips = false;
    // False: the game is told that nothing drawn is seen (as in the scripted mode).
    bool drawing = true;

    bool seen() const override { return drawing; }
    void setfont(const std::string& name, int points, bool bold) override;
    void setcolor(int rgb) override;
    void fillrect(int x1, int y1, int x2, int y2) override;
    void line(int x1, int y1, int x2, int y2) override;
    void text(int x, int y, const std::string& str) override;
    void cliptext(int x1, int y1, int x2, int y2) override;
    void unclip() override;
    void focuschanged(Focus control) override { focused = control; }
    void doevents() override;

private:
    void draw(std::string call);
};

class RecordingVoice : public Voice {
public:
    bool works = true;          // false: the voice cannot be created
    bool failspeaking = false;  // true: every text is refused
    std::vector<std::string> spoken;
    int rate = 0;

    bool open() override { return works; }
    std::vector<std::string> speak(const std::string& text) override;
    bool setrate(int value, std::string& error) override;
};

class RecordingScreenReader : public ScreenReader {
public:
    bool works = true;
    std::vector<std::string> said;

    bool open() override { return works; }
    bool say(const std::string& text, std::string& error) override;
};

class RecordingSound : public MemorySound {
public:
    struct Play {
        int slot, volume, pan;
        bool loop;
        std::string path;
        int delay = 0;  // milliseconds from the call to the sound's start
    };
    bool works = true;
    std::vector<Play> plays;

    bool open() override { return works; }
    bool load(int slot, const std::string& path, std::string& error) override;
    bool setvolume(int slot, int volume, std::string& error) override;
    bool setpan(int slot, int pan, std::string& error) override;
    void play(int slot, bool loop) override;
    void playafter(int slot, int delayms) override;

private:
    struct Slot {
        std::string path;
        int volume = 0, pan = 0;
    };
    std::map<int, Slot> slots;
};
