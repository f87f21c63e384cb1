// The records of the in-memory platform that tests, random play, fuzzing and benchmarks read.
#include "tests/doubles/recording_platform.h"

#include <cstdio>

namespace {

// Keeps a record from growing without end in long runs.
template <typename List>
void keeplatest(List& list, size_t limit) {
    // Cuts back to half the limit instead of to the limit, so the costly erase at the front is
    // rare. With a limit of 2000, the 2001st entry removes the oldest 1001 and leaves 1000. A list
    // exactly at its limit is left alone.
    if (list.size() > limit) list.erase(list.begin(), list.begin() + static_cast<long>(list.size() - limit / 2));
}

// Masks to the low 24 bits, so the text is always six capital digits and fits the buffer: 255
// gives 0000FF.
std::string hex(int rgb) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%06X", rgb & 0xFFFFFF);
    return buffer;
}

}  // namespace

void Recorder::write(std::string line) {
    // The base class gets the line first, because the line is moved into the list at the end and
    // may not be used after that.
    LineTranscript::write(line);
    // Makes room before adding: with a limit of 4 and four lines held, the oldest two go and three
    // remain after the new one. A limit of 0 keeps everything.
    if (limit != 0 && lines.size() >= limit) lines.erase(lines.begin(), lines.begin() + static_cast<long>(limit / 2));
    lines.push_back(std::move(line));
}

void RecordingWindow::draw(std::string call) {
    draws.push_back(std::move(call));
    // The cast needs a positive limit, as a negative one would turn into a huge number. The
    // callers below therefore check drawlimit before they call draw.
    keeplatest(draws, static_cast<size_t>(drawlimit));
}

// With no draw calls to keep, none is written out.
void RecordingWindow::setfont(const std::string& name, int points, bool bold) {
    if (drawlimit <= 0) return;
    draw("font " + name + " " + std::to_string(points) + (bold ? " bold" : ""));
}
void RecordingWindow::setcolor(int rgb) {
    if (drawlimit > 0) draw("color " + hex(rgb));
}
void RecordingWindow::fillrect(int x1, int y1, int x2, int y2) {
    if (drawlimit <= 0) return;
    draw("fill " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
         std::to_string(y2));
}
void RecordingWindow::line(int x1, int y1, int x2, int y2) {
    if (drawlimit <= 0) return;
    draw("line " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
         std::to_string(y2));
}
void RecordingWindow::text(int x, int y, const std::string& str) {
    if (drawlimit <= 0) return;
    draw("text " + std::to_string(x) + " " + std::to_string(y) + " " + str);
}
void RecordingWindow::cliptext(int x1, int y1, int x2, int y2) {
    // Clips are recorded only on request. unclip tests the same flag, so both halves of a clip
    // appear in the record or neither does.
    if (drawlimit <= 0 || !recordclips) return;
    draw("clip " + std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) + " " +
         std::to_string(y2));
}
void RecordingWindow::unclip() {
    if (drawlimit > 0 && recordclips) draw("unclip");
}

void RecordingWindow::doevents() {
    // The clock moves on by the tick before the tick's handler runs, as it would have waited.
    clock += timerrunning();
    MemoryWindow::doevents();
}

std::vector<std::string> RecordingVoice::speak(const std::string& text) {
    // A refused text is answered with a reason and is not recorded; an empty list means that it
    // was spoken.
    if (!works || failspeaking) return {"the voice refused the text"};
    spoken.push_back(text);
    keeplatest(spoken, 2000);
    return {};
}

bool RecordingVoice::setrate(int value, std::string& error) {
    // Only a voice that does not work refuses a rate; failspeaking affects speak alone.
    if (!works) {
        error = "there is no voice";
        return false;
    }
    rate = value;
    return true;
}

bool RecordingScreenReader::say(const std::string& text, std::string& error) {
    if (!works) {
        error = "the screen reader is not running";
        return false;
    }
    said.push_back(text);
    keeplatest(said, 2000);
    return true;
}

bool RecordingSound::load(int slot, const std::string& path, std::string& error) {
    if (!MemorySound::load(slot, path, error)) return false;
    // Written only after the base class has loaded the sound, so a failed load keeps the slot's
    // earlier record. A successful one starts again with volume and pan at 0.
    slots[slot] = Slot{path, 0, 0};
    return true;
}

bool RecordingSound::setvolume(int slot, int volume, std::string& error) {
    if (!MemorySound::setvolume(slot, volume, error)) return false;
    slots[slot].volume = volume;
    return true;
}

bool RecordingSound::setpan(int slot, int pan, std::string& error) {
    if (!MemorySound::setpan(slot, pan, error)) return false;
    slots[slot].pan = pan;
    return true;
}

void RecordingSound::play(int slot, bool loop) {
    auto it = slots.find(slot);
    if (it == slots.end()) return;
    // Volume, pan and path are copied as they are now, so later changes to the slot do not alter
    // plays already recorded. A slot without a loaded sound leaves no entry.
    plays.push_back(Play{slot, it->second.volume, it->second.pan, loop, it->second.path});
    keeplatest(plays, 2000);
}

void RecordingSound::playafter(int slot, int delayms) {
    auto it = slots.find(slot);
    if (it == slots.end()) return;
    // Recorded at once with its delay beside it, without waiting, so entries stand in the order of
    // the calls and not in the order they would be heard.
    plays.push_back(Play{slot, it->second.volume, it->second.pan, false, it->second.path, delayms});
    keeplatest(plays, 2000);
}
