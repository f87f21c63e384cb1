// The descriptions the Options menu speaks after a hero's option, chosen by the option's text.
#include <string_view>

#include "frontend/menu_tables.h"

namespace {

// An option named exactly `match`, or, with `prefix`, one that begins with it (options that name a
// target carry the name after the prefix). `ability` names the Upgrade menu's entry whose
// description is spoken; without one, `own` is.
struct OptionText {
    const char* match;
    bool prefix;
    const char* ability;
    const char* own;
};

constexpr OptionText optiontexts[] = {
    {"Move", false, nullptr,
     "Moving is only allowed if you are not currently engaged in a fight, or in some way held in place.  You can "
     "move only 1 tile per turn."},
    {"Dive", false, "Dive", nullptr},
    {"Smoke bombs", false, "Smoke bombs", nullptr},
    {"Shield", false, "Shield", nullptr},
    {"Second wind", false, "Second wind", nullptr},
    {"Hook", false, "Hook", nullptr},
    {"Throw ", true, "Throw", nullptr},  // "Throw chair" and "Throw table" too
    {"Dust ", true, "Dust", nullptr},
    {"Kick ", true, "Kick", nullptr},
    {"Pin ", true, "Pin", nullptr},
    {"Blast ", true, "Blast", nullptr},
    {"Headbutt ", true, "Headbutt", nullptr},
    {"Grapnel ", true, "Grapnel", nullptr},
    {"Heal ", true, "Heal", nullptr},
    {"Combo ", true, "Combo", nullptr},
    {"Bolas ", true, "Bolas", nullptr},
};

std::string upgradedescription(std::string_view name) {
    for (const UpgradeEntry& entry : upgradeentries)
        if (name == entry.name) return entry.description;
    return "";
}

}  // namespace

std::string optiondescription(const std::string& option) {
    for (const OptionText& text : optiontexts) {
        const std::string_view match = text.match;
        const bool matches = text.prefix ? option.compare(0, match.size(), match) == 0 : option == match;
        if (!matches) continue;
        return ".  " + (text.ability ? upgradedescription(text.ability) : std::string(text.own));
    }
    return "";
}
