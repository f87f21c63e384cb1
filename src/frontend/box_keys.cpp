// The story box and the log box read themselves: their lines, the reading keys, the first line read
// when a box takes the focus, and the window's controls told of each change.
#include "state/game_state.h"

namespace {

bool blank(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

}  // namespace

const std::deque<std::string>& Game::boxlines(Focus box) {
    if (box == Focus::storylabel) {
        if (storystale) {
            const std::vector<std::string> lines = readinglines(storylabel.text);
            storylines.assign(lines.begin(), lines.end());
        }
        storystale = false;
        return storylines;
    }
    // The log's entries are its lines; they are gathered again only after the whole log was set.
    if (logstale) {
        loglines.clear();
        for (const std::string& entry : Summarylabel.text.lines())
            if (!blank(entry)) loglines.push_back(entry);
    }
    logstale = false;
    return loglines;
}

void Game::readboxkey(Focus box, int keycode) {
    const std::deque<std::string>& lines = boxlines(box);
    BoxReading& reading = box == Focus::storylabel ? storyreading : logreading;
    const int line = reading.move(keycode, static_cast<int>(lines.size()));
    if (line >= 0) readaloud(lines[static_cast<size_t>(line)]);
}

int Game::readingline(Focus box) const {
    if (box == Focus::storylabel) return storyreading.current();
    if (box == Focus::Summarylabel) return logreading.current();
    return -1;
}

void Game::readfirstline() {
    firstlinewaiting = false;
    const bool story = focus == Focus::storylabel && storylabel.visible;
    const bool log = focus == Focus::Summarylabel && Summarylabel.visible;
    // A box that opened while the game spoke (the turn's report) leaves it to finish, unless the
    // sentence is one the line follows (the victory word before the closing story).
    const std::string after = firstlineafter;
    firstlineafter.clear();
    const bool follows = !after.empty() && justsaid(after);
    if ((!story && !log) || (!lastsaidempty && !follows)) return;
    const std::deque<std::string>& lines = boxlines(focus);
    if (lines.empty()) return;
    (story ? storyreading : logreading).readfirst();
    readaloudafter(follows ? after : "", lines.front());
}

bool Game::ownkey(int keycode, bool up, long long at) {
    // An injected key comes back within a few milliseconds; one that has not after a second never will.
    while (!injected.empty() && at > injected.front().at + 1000) injected.pop_front();
    for (auto it = injected.begin(); it != injected.end(); ++it) {
        if (it->keycode == keycode && it->up == up && at + 5 >= it->at) {
            injected.erase(it);
            return true;
        }
    }
    return false;
}

void Game::listchanged(Control control, const ListBox& list, ListChange change) {
    window.listchanged(control, list, change);
}

void Game::textchanged(Control control, const std::string& text) { window.textchanged(control, text); }

void Game::boxtextchanged(Control control, const BoxText& text, TextChange change) {
    if (control == Control::storylabel) storystale = true;
    if (control == Control::Summarylabel) {
        // A line on top of the log is one entry more at the front: the rest is as it was.
        if (change == TextChange::toptext && !logstale) {
            if (!blank(text.lines().front())) loglines.push_front(text.lines().front());
        } else {
            logstale = true;
        }
    }
    window.boxtextchanged(control, text, change);
}
