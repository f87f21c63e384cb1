// The in-memory platform of the scripted mode: a window, voice, screen-reader link and sound device
// that touch no device and never wait, and that tell the transcript what the scripted mode prints.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "contract/sound_device.h"
#include "contract/voice.h"
#include "contract/window.h"
#include "platform/memory/line_transcript.h"

class MemoryWindow : public Window {
public:
    explicit MemoryWindow(LineTranscript& transcript, int width = 1280, int height = 800)
        : transcript(transcript), surfacewidth(width), surfaceheight(height) {}

    // Answers the text-input dialog; without one every dialog is cancelled.
    std::function<std::string(const std::string& prompt, const std::string& title)> answer;
    std::string caption = "Vantrel";
    bool ended = false;

    void connect(WindowEvents* target) override { events = target; }
    std::string title() const override { return caption; }
    void settitle(const std::string& text) override;
    int width() const override { return surfacewidth; }
    int height() const override { return surfaceheight; }
    // Nothing drawn is seen, as on a terminal, so the game draws no board.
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
    bool injectkey(int keycode, bool up) override;  // written out; nothing comes back
    void endprogram() override;

protected:
    // The interval of the pause timer while it runs and ticks somewhere, else 0.
    int timerrunning() const { return timerenabled && timerinterval > 0 && events ? timerinterval : 0; }

private:
    LineTranscript& transcript;
    WindowEvents* events = nullptr;
    int surfacewidth, surfaceheight;
    bool timerenabled = false;
    int timerinterval = 0;
};

// A voice that takes every text and says none aloud: the transcript has what was said.
class MemoryVoice : public Voice {
public:
    bool open() override { return true; }
    std::vector<std::string> speak(const std::string&) override { return {}; }
    bool setrate(int, std::string&) override { return true; }
};

class MemoryScreenReader : public ScreenReader {
public:
    bool open() override { return true; }
    bool say(const std::string&, std::string&) override { return true; }
};

// A sound device that reads each wave file's head, as a real one would refuse it, and plays nothing.
class MemorySound : public SoundDevice {
public:
    bool open() override { return true; }
    bool load(int slot, const std::string& path, std::string& error) override;
    bool loaded(int slot) const override { return slots.count(slot) != 0; }
    void stop(int) override {}
    bool setvolume(int slot, int volume, std::string& error) override;
    bool setpan(int slot, int pan, std::string& error) override;
    void play(int, bool) override {}

private:
    std::set<int> slots;
    std::set<std::string> checked;  // the files read and found to be waves, as a device keeps them
};

// True when the bytes begin like a PCM wave file; otherwise a description of what is wrong.
bool checkwave(const std::string& bytes, std::string& error);
