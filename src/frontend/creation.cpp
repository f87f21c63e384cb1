// The Creation menu: naming a new vigilante, its gender and three bonuses, and recruiting it.
#include "contract/keycodes.h"
#include "frontend/casefold.h"
#include "frontend/menu_tables.h"
#include "frontend/menucodes.h"
#include "speech/channels.h"
#include "state/game_state.h"
#include "state/kinds.h"
#include "state/sides.h"
#include "state/textlimits.h"
#include "state/utf8text.h"

namespace {


// A name keeps no blanks; nor any control character, since a line break in a name would split its
// line of the saved game and spoil the file. It keeps its first `namelimit` characters: every key
// that names the hero says the name, and a saved game refuses longer lines. Bytes that are not
// UTF-8 become U+FFFD first, so that the characters counted are the characters kept.
std::string cleanname(const std::string& typed) {
    std::string name;
    size_t characters = 0;
    for (char c : validutf8(typed)) {
        const auto u = static_cast<unsigned char>(c);
        if (c == ' ' || u < 0x20 || u == 0x7F) continue;
        const bool starts = (u & 0xC0) != 0x80;  // not a continuation byte of a UTF-8 character
        if (starts && ++characters > namelimit) break;
        name += c;
    }
    return name;
}

}  // namespace

void Game::creationmenu(int KeyCode, int) {
    const bool enter = KeyCode == keyenter;
    MobRecord& m = Mob[creating];
    switch (menupos) {
        case 1: {
            if (!enter) {
                if (m.name.empty()) sayit("Give your vigilante a name (no spaces).");
                else sayit(m.name + ".  Press Enter to set a new name.");
                return;
            }
            const std::string prompt = "Enter your vigilantes name, or leave blank to cancel.";
            if (speechmode == channelvoice) sayit(prompt);  // the voice cannot read the dialog
            const std::string name = cleanname(window.inputbox(prompt, "Name"));
            if (name.empty()) {
                sayit("Canceled.");
                return;
            }
            m.name = name;
            sayit("Name set to " + m.name);
            return;
        }
        case 2: {
            static const char* const genders[] = {"", "male", "female", "genderless"};
            if (!enter) {
                if (m.gender < 1 || m.gender > 3) m.gender = 1;
                sayit(std::string("This vigilante is ") + (m.gender == 3 ? "" : "a ") + genders[m.gender] +
                      ".  Press Enter to change it.");
                return;
            }
            m.gender = m.gender >= 1 && m.gender < 3 ? m.gender + 1 : 1;
            sayit(std::string("Set to ") + genders[m.gender] + ".");
            return;
        }
        case 3:
        case 4:
        case 5: {
            int& choice = menupos == 3 ? bonus1 : menupos == 4 ? bonus2 : bonus3;
            if (choice < 1 || choice > 3) choice = 1;  // a choice out of range would read past the table
            const auto& choices = bonuschoices[static_cast<size_t>(menupos - 3)];
            if (!enter) {
                sayit(choices[static_cast<size_t>(choice - 1)].reached);
                return;
            }
            choice = choice < 3 ? choice + 1 : 1;
            sayit(choices[static_cast<size_t>(choice - 1)].changed);
            return;
        }
        case 6:
            if (!enter) {
                sayit("Finish character creation");
                return;
            }
            finishcreation();
            return;
        default: return;
    }
}

void Game::finishcreation() {
    MobRecord& m = Mob[creating];
    int count = 0;
    for (int s = 1; s <= 3; s++)
        if (foldcase(Mob[s].name) == foldcase(m.name)) count++;  // the vigilante's own slot counts too
    if (count >= 2) {
        sayit("This name has already been used.");
        return;
    }
    m.aliance = sideheroes;
    m.type = kindhero;
    m.maxhealth = 8;
    m.health = 8;
    m.maxfight = 4;
    m.fight = 4;
    m.abilitycount = 0;
    m.gun = 0;
    // Third bonus first, then the second, then the first.
    const int choices[] = {bonus3, bonus2, bonus1};
    for (int k = 0; k < 3; k++) {
        const int bonus = 2 - k;
        const int choice = choices[k] >= 1 && choices[k] <= 3 ? choices[k] : 1;
        for (const char* ability : bonuschoices[static_cast<size_t>(bonus)][static_cast<size_t>(choice - 1)].abilities) {
            give(creating, ability, 1);
            if (std::string(ability) == "Blast" && m.gun == 0) m.gun = 8;
        }
    }
    sayit(m.name + " recruited.  Back at the hideout.");
    menu = menuhideout;
    menupos = 0;
    showselected();  // the place chosen in the Hideout holds a vigilante now
    savechanges();  // a recruit is kept at once, as a purchase is
}
