// Story text with its placeholders, and the pronouns.
#include <algorithm>
#include <string_view>
#include <utility>

#include "campaign/story.h"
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

std::string translate(const BoardState& board, const std::string& stext, std::string text) {
    // Most texts hold no placeholder at all.
    const size_t firstdollar = text.find('$');
    if (firstdollar == std::string::npos) return text;

    // The thirteen steps one after another: what a step puts in may hold a placeholder for a later
    // step (a hero named "$B"), or make one with the "$" before it ("$$A" with a hero "Bob").
    // A longer placeholder always goes before the shorter one that begins it ("$AHE" before "$A").
    auto stepbystep = [&board, &stext](std::string whole) {
        const char* const letters[] = {"$A", "$B", "$C"};
        for (int hero = 1; hero <= 3; hero++) {
            const std::string p = letters[hero - 1];
            const MobRecord& m = board.Mob[hero];
            whole = replaceall(whole, p + "HE", heorshe(m.gender));
            whole = replaceall(whole, p + "HIM", himorher(m.gender));
            whole = replaceall(whole, p + "HIS", hisorher(m.gender));
            whole = replaceall(whole, p, m.name);
        }
        return replaceall(whole, "$S", stext);
    };
    // When no name holds a "$" and each "$" is more than a placeholder's length ("$AHIM") from the
    // next, no step can find anything that an earlier one put in or closed up ("$C$CHIMHIS" with an
    // empty pronoun), and one pass from the left gives the same text as the thirteen steps. Nor may
    // the text reach the length at which a step cuts it; otherwise the steps are taken.
    size_t longest = std::max<size_t>(stext.size(), 3);
    for (int hero = 1; hero <= 3; hero++) {
        if (board.Mob[hero].name.find('$') != std::string::npos) return stepbystep(std::move(text));
        longest = std::max(longest, board.Mob[hero].name.size());
    }
    constexpr size_t longestplaceholder = 5;
    size_t dollars = 0;
    for (size_t at = firstdollar, next = 0; at != std::string::npos; at = next) {
        next = text.find('$', at + 1);
        if (next != std::string::npos && next - at < longestplaceholder) return stepbystep(std::move(text));
        dollars++;
    }
    if (text.size() + dollars * longest >= storylimit) return stepbystep(std::move(text));

    std::string out;
    out.reserve(text.size() + dollars * longest);
    size_t done = 0;
    for (size_t at = firstdollar; at != std::string::npos; at = text.find('$', at + 1)) {
        const std::string_view rest = std::string_view(text).substr(at + 1);
        const std::string* with = nullptr;
        std::string pronoun;
        size_t length = 0;
        if (!rest.empty() && rest[0] >= 'A' && rest[0] <= 'C') {
            const MobRecord& m = board.Mob[rest[0] - 'A' + 1];
            if (rest.substr(1, 2) == "HE") {
                pronoun = heorshe(m.gender);
                length = 4;
            } else if (rest.substr(1, 3) == "HIM") {
                pronoun = himorher(m.gender);
                length = 5;
            } else if (rest.substr(1, 3) == "HIS") {
                pronoun = hisorher(m.gender);
                length = 5;
            } else {
                with = &m.name;
                length = 2;
            }
            if (with == nullptr) with = &pronoun;
        } else if (!rest.empty() && rest[0] == 'S') {
            with = &stext;
            length = 2;
        }
        if (with == nullptr) continue;
        out.append(text, done, at - done);
        out += *with;
        done = at + length;
        at = done - 1;
    }
    if (done == 0) return text;
    out.append(text, done, std::string::npos);
    return out;
}

std::string heorshe(int gender) {
    switch (gender) {
        case 1: return "he";
        case 2: return "she";
        case 3: return "it";
        default: return "";
    }
}

std::string himorher(int gender) {
    switch (gender) {
        case 1: return "him";
        case 2: return "her";
        case 3: return "it";
        default: return "";
    }
}

std::string hisorher(int gender) {
    switch (gender) {
        case 1: return "his";
        case 2: return "her";
        case 3: return "its";
        default: return "";
    }
}
