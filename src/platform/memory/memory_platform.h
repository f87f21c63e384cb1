// The in-memory platform: a window, voice, screen-reader link and sound device that only record.
// Tests and the scripted mode use it; nothing here waits or touches a device.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "contract/sound_device.h"
#include "contract/voice.h"
#include "contract/window.h"
#include "platform/memory/recorder.h"

class MemoryWindow : public Window {
public:
    explicit MemoryWindow(Recorder& recorder, int width = 1280, int height = 800)
        : recorder(recorder), surfacewidth(width), surfaceheight(height) {}

    // Answers the text-input dialog; without one every dialog is cancelled.
    std::function<std::string(const std::string& prompt, const std::string& title)> answer;
    std::string caption = "Vantrel";
    std::deque<std::string> draws;  // the latest draw calls, oldest first
    Focus focused = Focus::window;
    bool ended = false;
    long long clock = 0;  // milliseconds on the window's own clock
    int drawlimit = 4000;  // draw calls kept in `draws`, about; 0 keeps none
    // The clips are kept in `draws` only when asked for, so that the other draw calls read as they
    // always have.
    bool recordclips = false;
    // False: the game is told that nothing drawn is seen (the scripted mode, like a terminal).
    bool drawing = true;

    void connect(WindowEvents* target) override { events = target; }
    std::string title() const override { return caption; }
    void settitle(const std::string& text) override;
    int width() const override { return surfacewidth; }
    int height() const override { return surfaceheight; }
    bool seen() const override { return drawing; }
    void setfont(const std::string& name, int points, bool bold) override;
    void setcolor(int rgb) override;
    void fillrect(int x1, int y1, int x2, int y2) override;
    void line(int x1, int y1, int x2, int y2) override;
    void text(int x, int y, const std::string& str) override;
    void cliptext(int x1, int y1, int x2, int y2) override;
    void unclip() override;
    void boxshown(Focus box, const TextBox& content) override;
    void focuschanged(Focus control) override { focused = control; }
    std::string inputbox(const std::string& prompt, const std::string& title) override;
    void msgbox(const std::string& text, const std::string& title) override;
    void doevents() override;
    void settimer(bool enabled, int interval) override;
    bool injectkey(int keycode, bool up) override;  // recorded; nothing comes back
    void endprogram() override;

private:
    Recorder& recorder;
    WindowEvents* events = nullptr;
    int surfacewidth, surfaceheight;
    bool timerenabled = false;
    int timerinterval = 0;
    void draw(std::string call);
};

class MemoryVoice : public Voice {
public:
    bool works = true;          // false: the voice cannot be created
    bool failspeaking = false;  // true: every text is refused
    std::vector<std::string> spoken;
    int rate = 0;

    bool open() override { return works; }
    std::vector<std::string> speak(const std::string& text) override;
    bool setrate(int value, std::string& error) override;
};

class MemoryScreenReader : public ScreenReader {
public:
    bool works = true;
    std::vector<std::string> said;

    bool open() override { return works; }
    bool say(const std::string& text, std::string& error) override;
};

class MemorySound : public SoundDevice {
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
    bool loaded(int slot) const override { return slots.count(slot) != 0; }
    void stop(int) override {}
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
    std::set<std::string> checked;  // the files read and found to be waves, as a device keeps them
};

// True when the bytes begin like a PCM wave file; otherwise a description of what is wrong.
bool checkwave(const std::string& bytes, std::string& error);
