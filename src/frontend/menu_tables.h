// The data behind the spoken menus: ability descriptions and prices, option descriptions, bonuses.
#pragma once

#include <array>
#include <string>

// One improvement of the Upgrade menu: its name, the price to gain it and the price to add a use.
struct UpgradeEntry {
    const char* name;
    int gain;      // 0 for Health and Fight, which cannot be gained
    int increase;  // the price of one more use (or of one more step of health or skill)
    const char* description;
};
// Entries 1 to 17 of the Upgrade menu, in their order; entry 18 closes the menu.
extern const std::array<UpgradeEntry, 17> upgradeentries;
constexpr int upgradeentrycount = 18;

// The text spoken after an option of the Options menu (beginning ".  "), or an empty text.
std::string optiondescription(const std::string& option);

// One choice of a bonus in the Creation menu: what is said when it is reached and after Enter, and
// the abilities it gives, one use each.
struct BonusChoice {
    const char* reached;
    const char* changed;
    std::array<const char*, 2> abilities;
};
// bonuschoices[bonus - 1][choice - 1] for the first, second and third bonus.
extern const std::array<std::array<BonusChoice, 3>, 3> bonuschoices;
