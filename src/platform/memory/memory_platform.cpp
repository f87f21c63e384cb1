// The in-memory window, voice, screen-reader link and sound device.
// Of Window it implements what every port must give, as records (draw calls, the story box, dialogs
// answered from the script, a clock of its own for the timer, injected keys), and of the optional
// parts the title (recorded), whether drawing is seen and the clip (recorded when asked); the rest
// keep the core's defaults. Of Voice, ScreenReader and SoundDevice, everything as records. Nothing
// waits and no device is touched.
#include "platform/memory/memory_platform.h"
#include "state/utf8path.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

// Keeps a record from growing without end in long runs.
template <typename List>
void keeplatest(List& list, size_t limit) {
    if (list.size() > limit) list.erase(list.begin(), list.begin() + static_cast<long>(list.size() - limit / 2));
}

std::string hex(int rgb) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%06X", rgb & 0xFFFFFF);
    return buffer;
}

}  // namespace

void MemoryWindow::settitle(const std::string& text) {
    caption = text;
    recorder.add("title", text);
}

void MemoryWindow::draw(std::string call) {
    draws.push_back(std::move(call));
    keeplatest(draws, static_cast<size_t>(drawlimit));
}

// With no draw calls to keep, none is written out.
void MemoryWindow::setfont(const std::string& name, int points, bool bold) {
    if (drawlimit <= 0) return;
    draw("font " + name + " " + std::to_string(points) + (bold ? " bold" : ""));
}
void MemoryWindow::setcolor(int rgb) {
    if (drawlimit > 0) draw("color " + hex(rgb));
}
void MemoryWindow::fillrect(int x1, int y1, int x2, int y2) {
    if (drawlimit <= 0) return;
    draw("fill " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
         std::to_string(y2));
}
void MemoryWindow::line(int x1, int y1, int x2, int y2) {
    if (drawlimit <= 0) return;
    draw("line " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
         std::to_string(y2));
}
void MemoryWindow::text(int x, int y, const std::string& str) {
    if (drawlimit <= 0) return;
    draw("text " + std::to_string(x) + " " + std::to_string(y) + " " + str);
}
void MemoryWindow::cliptext(int x1, int y1, int x2, int y2) {
    if (drawlimit <= 0 || !recordclips) return;
    draw("clip " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
         std::to_string(y2));
}
void MemoryWindow::unclip() {
    if (drawlimit > 0 && recordclips) draw("unclip");
}

void MemoryWindow::boxshown(Focus box, const TextBox& content) {
    if (box == Focus::storylabel) recorder.add("story", content.text);
}

std::string MemoryWindow::inputbox(const std::string& prompt, const std::string& title) {
    recorder.add("dialog", prompt + " | " + title);
    if (events) events->dialogopened(prompt);
    // A typed answer arrives whole: no character is typed, and none is read, one by one.
    return answer ? answer(prompt, title) : std::string();
}

void MemoryWindow::msgbox(const std::string& text, const std::string& title) {
    recorder.add("msgbox", text + " | " + title);
    if (events) events->messageopened(text, title);
}

void MemoryWindow::doevents() {
    // The window's own clock jumps straight to the timer's tick: nothing here ever waits.
    if (timerenabled && timerinterval > 0 && events) {
        clock += timerinterval;
        events->timertick();
    }
}

void MemoryWindow::settimer(bool enabled, int interval) {
    timerenabled = enabled;
    timerinterval = interval;
}

bool MemoryWindow::injectkey(int keycode, bool up) {
    recorder.add("keystroke", std::to_string(keycode) + (up ? " up" : " down"));
    return false;
}

void MemoryWindow::endprogram() {
    if (!ended) recorder.add("exit", "");
    ended = true;
}

std::vector<std::string> MemoryVoice::speak(const std::string& text) {
    if (!works || failspeaking) return {"the voice refused the text"};
    spoken.push_back(text);
    keeplatest(spoken, 2000);
    return {};
}

bool MemoryVoice::setrate(int value, std::string& error) {
    if (!works) {
        error = "there is no voice";
        return false;
    }
    rate = value;
    return true;
}

bool MemoryScreenReader::say(const std::string& text, std::string& error) {
    if (!works) {
        error = "the screen reader is not running";
        return false;
    }
    said.push_back(text);
    keeplatest(said, 2000);
    return true;
}

bool checkwave(const std::string& bytes, std::string& error) {
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        error = "not a wave file";
        return false;
    }
    if (bytes.compare(12, 4, "fmt ") != 0 || static_cast<unsigned char>(bytes[20]) != 1 || bytes[21] != 0) {
        error = "not a PCM wave file";
        return false;
    }
    return true;
}

// Like the real devices, a file is read once a run and the device's copy is used from then on; a
// file that could not be read or was no wave is tried again on the next load.
bool MemorySound::load(int slot, const std::string& path, std::string& error) {
    if (!checked.count(path)) {
        std::ifstream in(pathof(path), std::ios::binary);
        std::string head(64, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<size_t>(in.gcount()));
        if (!in.good() && head.empty()) {
            error = "cannot read " + path;
            return false;
        }
        if (!checkwave(head, error)) return false;
        checked.insert(path);
    }
    slots[slot] = Slot{path, 0, 0};
    return true;
}

bool MemorySound::setvolume(int slot, int volume, std::string& error) {
    auto it = slots.find(slot);
    if (it == slots.end()) {
        error = "the slot holds no sound";
        return false;
    }
    it->second.volume = volume;
    return true;
}

bool MemorySound::setpan(int slot, int pan, std::string& error) {
    auto it = slots.find(slot);
    if (it == slots.end()) {
        error = "the slot holds no sound";
        return false;
    }
    it->second.pan = pan;
    return true;
}

void MemorySound::play(int slot, bool loop) {
    auto it = slots.find(slot);
    if (it == slots.end()) return;
    plays.push_back(Play{slot, it->second.volume, it->second.pan, loop, it->second.path});
    keeplatest(plays, 2000);
}

void MemorySound::playafter(int slot, int delayms) {
    auto it = slots.find(slot);
    if (it == slots.end()) return;
    plays.push_back(Play{slot, it->second.volume, it->second.pan, false, it->second.path, delayms});
    keeplatest(plays, 2000);
}
