// U: where the player is in the open list, and for an ability the uses it has left this mission.
#include <string_view>

#include "frontend/menucodes.h"
#include "rules/action_table.h"
#include "state/game_state.h"

namespace {

// The ability an option spends, or an empty text for those that spend none (Move, Target, ...).
std::string abilityof(const std::string& option) {
    const HeroAction* row = offeredby(option);
    return row != nullptr ? std::string(row->ability) : "";
}

}  // namespace

void Game::listplace() {
    const int count = menuentries();
    if (menu == menunone) {
        sayit("No list is open.");
        return;
    }
    if (count == 0) {
        sayit("The list is empty.");
        return;
    }
    if (menupos < 1 || menupos > count) {
        sayit("No entry is chosen yet, " + std::to_string(count) + " in all.");
        return;
    }
    const std::string place = std::to_string(menupos) + " of " + std::to_string(count);
    if (menu != menuoptions || selected < 1 || selected >= tableslots) {
        sayit("Entry " + place + ".");
        return;
    }
    const std::string option = List2.item(menupos - 1);
    std::string text = option + ", " + place;
    const std::string ability = abilityof(option);
    const MobRecord& hero = Mob[selected];
    for (int j = 1; !ability.empty() && j <= hero.abilitycount && j < abilityslots; j++) {
        if (hero.abilityname[j] != ability) continue;
        text += ", " + std::to_string(hero.abilityuses[j]) + " of " + std::to_string(hero.abilitysaved[j]) +
                (hero.abilitysaved[j] == 1 ? " use left" : " uses left");
        break;
    }
    sayit(text + ".");
}
