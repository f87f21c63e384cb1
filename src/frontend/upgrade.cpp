// The Upgrade menu: a vigilante spends upgrade points on health, fighting skill and abilities.
#include "contract/keycodes.h"
#include "frontend/menu_tables.h"
#include "frontend/menucodes.h"
#include "campaign/story.h"
#include "state/game_state.h"

namespace {

// Also a marker: upgradetext puts these words in for an ability the vigilante lacks, and
// upgrademenu searches the finished text for them to choose the price. An entry's own description
// must not contain them, or the gain price would be charged for an increase.
constexpr const char* gainwords = "Gain this ability for a cost of";

// The last ability entry of m named `name`, 0 when there is none.
int lastentry(const MobRecord& m, const std::string& name) {
    int found = 0;
    // Entries count from 1, which leaves 0 free to mean none. The second bound keeps the index
    // inside the table, and with duplicates the later entry wins.
    for (int j = 1; j <= m.abilitycount && j < abilityslots; j++)
        if (m.abilityname[j] == name) found = j;
    return found;
}

}  // namespace

// Entries are numbered from 1 and the table from 0. Neither `entry` nor `selected` is checked
// here; upgrademenu checks both before it calls.
std::string Game::upgradetext(int entry) const {
    const UpgradeEntry& u = upgradeentries[static_cast<size_t>(entry - 1)];
    const MobRecord& m = Mob[selected];
    const std::string N = u.name;
    std::string text;
    if (entry == 1) {
        text = m.name + " has " + numtext(m.maxhealth) + " health.  For " + std::to_string(u.increase) +
               " upgrade points, raise " + hisorher(m.gender) + " max health by 5.  ";
    } else if (entry == 2) {
        text = m.name + "'s fighting skill is " + numtext(m.maxfight) + ".  For " + std::to_string(u.increase) +
               " upgrade points, raise " + hisorher(m.gender) + " skill by 1.  ";
    } else {
        const int j = lastentry(m, N);
        const int uses = j > 0 ? m.abilityuses[j] : 0;
        // An entry whose uses are 0 or less matches none of these branches, so only the
        // description and the points follow.
        if (j == 0)
            text = "Ability " + N + ".  " + gainwords + " " + std::to_string(u.gain) + " upgrade points.  ";
        else if (uses == 1)
            text = "Ability " + N + ".  " + m.name + " can use this 1 time per mission.  Increase this by 1 for a cost of " +
                   std::to_string(u.increase) + " upgrade points.  ";
        else if (uses > 1)
            text = "Ability " + N + ".  " + m.name + " can use this " + std::to_string(uses) +
                   " times per mission.  Increase this by 1 for a cost of " + std::to_string(u.increase) +
                   " upgrade points.  ";
    }
    text += u.description;
    const int P = m.upgradepoints;
    if (P > 1) text += "  " + std::to_string(P) + " points to spend.";
    else if (P == 1) text += "  1 point to spend.";
    return text;
}

// Any key but Enter reads the current position aloud. Enter alone checks the price and asks for
// confirmation; Enter with a shift state other than 0 buys.
void Game::upgrademenu(int KeyCode, int Shift) {
    if (selected < 1 || selected >= tableslots) return;
    MobRecord& m = Mob[selected];
    // The last position closes the menu and has no upgrade behind it, so it is handled before the
    // table is indexed.
    if (menupos == upgradeentrycount) {
        if (KeyCode != keyenter) {
            sayit("Close upgrade menu");
            return;
        }
        sayit("At the hideout");
        menu = menuhideout;
        menupos = 0;
        return;
    }
    if (menupos < 1 || menupos >= upgradeentrycount) return;
    const UpgradeEntry& u = upgradeentries[static_cast<size_t>(menupos - 1)];
    const std::string text = upgradetext(menupos);
    if (KeyCode != keyenter) {
        sayit(text);
        return;
    }
    // Settled before give() runs, from the same text the player hears.
    const bool gaining = text.find(gainwords) != std::string::npos;
    const int price = gaining ? u.gain : u.increase;
    const int P = m.upgradepoints;
    // With 2 points a price of 3 is refused, while a price of 2 passes and leaves 0. This comes
    // before the Shift test, so nobody is asked to confirm what they cannot pay for.
    if (P < price) {
        if (P == 1) sayit("You cannot afford this.  " + m.name + " has 1 upgrade point available.");
        else sayit("You cannot afford this.  " + m.name + " has " + std::to_string(P) + " upgrade points available.");
        return;
    }
    if (Shift == 0) {
        sayit("Hold shift and press Enter to confirm this upgrade.");
        return;
    }
    m.upgradepoints = m.upgradepoints - price;
    const std::string N = u.name;
    if (menupos == 1) {
        m.maxhealth = m.maxhealth + 5;
        // Current health is filled to the new maximum, not just raised by 5: 12 of 20 becomes 25
        // of 25.
        m.health = m.maxhealth;
        sayit("Health increased to " + numtext(m.maxhealth) + ".");
        savechanges();
        return;
    }
    if (menupos == 2) {
        m.maxfight = m.maxfight + 1;
        m.fight = m.maxfight;
        sayit("Fighting skill increased to " + numtext(m.maxfight) + ".");
        savechanges();
        return;
    }
    give(selected, N, 1);
    // A gun value already set is kept.
    if (N == "Blast" && m.gun == 0) m.gun = 8;
    if (gaining) {
        sayit("Ability gained.");
        savechanges();
        return;
    }
    // Looked up after give(), so the count spoken is the one now stored.
    const int j = lastentry(m, N);
    sayit(N + " increased to " + std::to_string(j > 0 ? m.abilityuses[j] : 0) + " uses.");
    // Each purchase is kept at once: points spent and then lost on quitting would be spent for nothing.
    savechanges();
}
