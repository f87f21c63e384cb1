// Story text with its placeholders, and the pronouns.
#include "state/game_state.h"

namespace {

// Every occurrence from the left; a replacement is not searched again.
std::string replaceall(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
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
