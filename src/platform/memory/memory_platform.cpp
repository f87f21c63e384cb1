// The in-memory window, voice, screen-reader link and sound device of the scripted mode.
// Of Window it implements what every port must give (drawing that nothing sees, the story box,
// dialogs answered from the script, a clock of its own for the timer, injected keys written out), and
// of the optional parts the title (written out) and that drawing is not seen; the rest keep the
// core's defaults. Of Voice and ScreenReader, a link that takes every text; of SoundDevice, loading
// that checks each file as a device would, and silence. Nothing waits and no device is touched.
#include "platform/memory/memory_platform.h"
#include "state/utf8path.h"

#include <fstream>

void MemoryWindow::settitle(const std::string& text) {
    caption = text;
    transcript.add("title", text);
}

void MemoryWindow::boxshown(Focus box, const TextBox& content) {
    if (box == Focus::storylabel) transcript.add("story", content.text);
}

std::string MemoryWindow::inputbox(const std::string& prompt, const std::string& title) {
    transcript.add("dialog", prompt + " | " + title);
    if (events) events->dialogopened(prompt);
    // A typed answer arrives whole: no character is typed, and none is read, one by one.
    return answer ? answer(prompt, title) : std::string();
}

void MemoryWindow::msgbox(const std::string& text, const std::string& title) {
    transcript.add("msgbox", text + " | " + title);
    if (events) events->messageopened(text, title);
}

void MemoryWindow::doevents() {
    // The window's own clock jumps straight to the timer's tick: nothing here ever waits.
    if (timerrunning() != 0) events->timertick();
}

void MemoryWindow::settimer(bool enabled, int interval) {
    timerenabled = enabled;
    timerinterval = interval;
}

bool MemoryWindow::injectkey(int keycode, bool up) {
    transcript.add("keystroke", std::to_string(keycode) + (up ? " up" : " down"));
    return false;
}

void MemoryWindow::endprogram() {
    if (!ended) transcript.add("exit", "");
    ended = true;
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
    slots.insert(slot);
    return true;
}

bool MemorySound::setvolume(int slot, int, std::string& error) {
    if (slots.count(slot)) return true;
    error = "the slot holds no sound";
    return false;
}

bool MemorySound::setpan(int slot, int, std::string& error) {
    if (slots.count(slot)) return true;
    error = "the slot holds no sound";
    return false;
}
