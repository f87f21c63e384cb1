// Story text with its placeholders, and the pronouns.
#include <utility>

#include "state/game_state.h"
#include "state/textlimits.h"

namespace {

// Every occurrence from the left; a replacement is not searched again. The result is built in one
// pass, so the work grows with the text, and it stops at `storylimit` bytes: names that hold later
// placeholders multiply the text at each step, and a hostile save must not make that unbounded.
std::string replaceall(const std::string& text, const std::string& from, const std::string& to) {
    std::string out;
    size_t done = 0;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, done)) {
        out.append(text, done, at - done);
        out += to;
        done = at + from.size();
        if (out.size() >= storylimit) return cuttext(std::move(out), storylimit);
    }
    if (done == 0) return text;
    out.append(text, done, std::string::npos);
    return cuttext(std::move(out), storylimit);
}

}  // namespace

std::string Game::translate(std::string text) {
    // A longer placeholder always goes before the shorter one that begins it ("$AHE" before "$A").
    const char* const letters[] = {"$A", "$B", "$C"};
    for (int hero = 1; hero <= 3; hero++) {
        const std::string p = letters[hero - 1];
        const MobRecord& m = Mob[hero];
        text = replaceall(text, p + "HE", heorshe(m.gender));
        text = replaceall(text, p + "HIM", himorher(m.gender));
        text = replaceall(text, p + "HIS", hisorher(m.gender));
        text = replaceall(text, p, m.name);
    }
    return replaceall(text, "$S", stext);
}

std::string Game::heorshe(int gender) {
    switch (gender) {
        case 1: return "he";
        case 2: return "she";
        case 3: return "it";
        default: return "";
    }
}

std::string Game::himorher(int gender) {
    switch (gender) {
        case 1: return "him";
        case 2: return "her";
        case 3: return "it";
        default: return "";
    }
}

std::string Game::hisorher(int gender) {
    switch (gender) {
        case 1: return "his";
        case 2: return "her";
        case 3: return "its";
        default: return "";
    }
}
