// The page's voice, screen-reader link, sound device and storage.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "contract/sound_device.h"
#include "contract/storage.h"
#include "contract/voice.h"
#include "platform/web/page_bridge.h"

// Channel 0: the browser's speech synthesis, each text cancelling the last.
class WebVoice : public Voice {
public:
    explicit WebVoice(PageState& state) : state(state) {}
    bool open() override;
    std::vector<std::string> speak(const std::string& text) override;
    bool setrate(int value, std::string& error) override;

private:
    PageState& state;
    int rate = 0;
};

// Channel 3: the live region alone, which the screen reader reads without the title.
class WebScreenReader : public ScreenReader {
public:
    bool open() override { return true; }
    bool say(const std::string& text, std::string& error) override;
};

// Web Audio: a buffer a slot, its gain and pan, started on the first key (as browsers require).
class WebSound : public SoundDevice {
public:
    bool open() override { return true; }
    bool load(int slot, const std::string& path, std::string& error) override;
    bool loaded(int slot) const override { return loadedslots.count(slot) != 0; }
    void stop(int slot) override;
    bool setvolume(int slot, int volume, std::string& error) override;
    bool setpan(int slot, int pan, std::string& error) override;
    void play(int slot, bool loop) override;
    void playafter(int slot, int delayms) override;

private:
    std::set<int> loadedslots;
};

// progress.ini, sound.ini and game.sav in the browser's storage for the page, each replaced whole,
// and in the program's own files, where the game reads them.
class WebStorage : public Storage {
public:
    explicit WebStorage(PageState& state) : state(state) {}
    bool replacefile(const std::string& path, const std::string& content) override;

private:
    PageState& state;
};
