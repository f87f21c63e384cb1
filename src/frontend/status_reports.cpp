// The player's own questions: how the heroes stand (H) and where the mission stands (T).
#include <algorithm>

#include "state/sides.h"
#include "frontend/menucodes.h"
#include "frontend/status_words.h"
#include "rules/names.h"
#include "state/game_state.h"
#include "rules/tags.h"

using tags::has;

namespace {

std::string counted(int n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

// On the board only the living heroes are read, with their statuses and tiles. Between missions each
// recruited vigilante is read at full health and skill, which the next mission gives back anyway.
void Game::heroreport() {
    const bool onboard = menu == menunone || menu == menuoptions;
    const int last = onboard ? std::min(mobcount, tableslots - 1) : 3;
    std::string text;
    for (int s = 1; s <= last; s++) {
        const MobRecord& hero = Mob[s];
        if (hero.aliance != sideheroes || (onboard && hero.health <= 0)) continue;
        const double health = onboard ? hero.health : hero.maxhealth;
        const double fight = onboard ? hero.fight : hero.maxfight;
        text += hero.name + ", health " + numtext(health) + " of " + numtext(hero.maxhealth) + ", fighting skill " +
                numtext(fight) + " of " + numtext(hero.maxfight);
        if (!onboard) {
            text += ".  ";
            continue;
        }
        text += statusphrases(hero.status);
        // Those who hold the hero in a fight, as the board's own rule for being engaged finds them.
        std::string holders;
        int n = 0;
        for (int z = 1; z <= last; z++) {
            const MobRecord& other = Mob[z];
            if (other.health > 0 && other.aliance != hero.aliance && other.a == hero.a && other.b == hero.b &&
                has(other.action, "[Fight]") && other.fight > 0 && other.status.empty())
                holders += other.name + namemarker(++n);
        }
        if (n > 0) text += ", engaged with " + joinnames(holders, n, "", "");
        text += " at " + saycoords(hero.a) + " " + std::to_string(hero.b) + ".  ";
    }
    sayit(text.empty() ? "No heroes found" : text);
}

void Game::missionreport() {
    if (menu != menunone && menu != menuoptions) {
        sayit("No mission is under way.");
        return;
    }
    int enemies = 0, heroes = 0;
    for (int s = 1; s <= std::min(mobcount, tableslots - 1); s++) {
        if (Mob[s].health <= 0) continue;
        if (Mob[s].aliance == sideenemies) enemies++;
        if (Mob[s].aliance == sideheroes) heroes++;
    }
    std::string goal = objective;
    while (!goal.empty() && (goal.back() == '.' || goal.back() == ' ')) goal.pop_back();
    const std::string name = mission == 0 ? "Test mission" : "Mission " + std::to_string(mission);
    sayit(name + ": " + goal + ", turn " + std::to_string(turn + 1) + ", " + counted(enemies, "enemy", "enemies") +
          " and " + counted(heroes, "hero", "heroes") + " still standing on a board of " + std::to_string(maxa) +
          " by " + std::to_string(maxb) + " tiles.");
}
