// Finding one's way on the board from the selected hero: the enemies nearest first (F), the way back
// to the hero (G), and where the target of an option stands (W).
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "frontend/menucodes.h"
#include "frontend/status_words.h"
#include "rules/action_table.h"
#include "rules/distance.h"
#include "state/game_state.h"
#include "state/sides.h"

// North is up the board (the lower rows), west its left (the lower columns).
std::string Game::fromhero(int a, int b) const {
    const MobRecord& hero = Mob[selected];
    std::string across, along;
    if (a != hero.a) across = std::to_string(std::abs(a - hero.a)) + (a < hero.a ? " west" : " east");
    if (b != hero.b) along = std::to_string(std::abs(b - hero.b)) + (b < hero.b ? " north" : " south");
    if (across.empty() && along.empty()) return "here";
    if (across.empty() || along.empty()) return across + along;
    return across + " and " + along;
}

void Game::findenemy(int step) {
    if (!onboard()) {
        sayit("No mission is under way.");
        return;
    }
    if (selected < 1 || selected >= tableslots) return;
    std::vector<int> enemies;
    for (int s = 1; s <= std::min(mobcount, tableslots - 1); s++)
        if (Mob[s].health > 0 && Mob[s].aliance == sideenemies) enemies.push_back(s);
    if (enemies.empty()) {
        sayit("No enemies on the board.");
        return;
    }
    const MobRecord& hero = Mob[selected];
    // Ties stay in slot order.
    std::stable_sort(enemies.begin(), enemies.end(),
                     [&](int x, int y) { return straightline(hero, Mob[x]) < straightline(hero, Mob[y]); });
    const auto last = std::find(enemies.begin(), enemies.end(), foundenemy);
    const int count = static_cast<int>(enemies.size());
    int next = step > 0 ? 0 : count - 1;
    if (last != enemies.end()) next = (static_cast<int>(last - enemies.begin()) + step + count) % count;
    foundenemy = enemies[static_cast<size_t>(next)];
    const MobRecord& enemy = Mob[foundenemy];
    cursora = enemy.a;
    cursorb = enemy.b;
    std::string text = enemy.name + ", " + fromhero(enemy.a, enemy.b) + ", health " + numtext(enemy.health) +
                       " of " + numtext(enemy.maxhealth);
    sayit(text + statusphrases(enemy.status) + ".");
    drawscreen();
}

void Game::gotohero() {
    if (!onboard()) {
        sayit("No mission is under way.");
        return;
    }
    if (selected < 1 || selected >= tableslots) return;
    cursora = Mob[selected].a;
    cursorb = Mob[selected].b;
    saytile(cursora, cursorb);
    drawscreen();
}

void Game::optiontarget() {
    if (!onboard()) {
        sayit("No mission is under way.");
        return;
    }
    if (menu != menuoptions || menupos < 1 || menupos > List2.count() || selected < 1 || selected >= tableslots) {
        sayit("No option is chosen.");
        return;
    }
    const std::string option = List2.item(menupos - 1);
    const MobRecord& hero = Mob[selected];
    if (option == "Move" || option == "Dive" || option == "Hook") {
        // The sides a move may take: the option itself refuses a step off the board.
        std::vector<std::string> open;
        if (hero.b > 1) open.emplace_back("north");
        if (hero.b < maxb) open.emplace_back("south");
        if (hero.a < maxa) open.emplace_back("east");
        if (hero.a > 1) open.emplace_back("west");
        if (open.empty()) {
            sayit("Open to no side.");
            return;
        }
        std::string text = "Open to the ";
        for (size_t k = 0; k < open.size(); k++)
            text += open[k] + (k + 1 == open.size() ? "." : k + 2 == open.size() ? " and " : ", ");
        sayit(text);
        return;
    }
    // The options that name a person after their word; the name is compared whole, as the actions do.
    const HeroAction* row = offeredby(option);
    if (row != nullptr && row->match == Match::name) {
        const std::string name = option.substr(row->word.size() + 1);
        // A healer's own side first, an opponent first for every other option.
        const bool ally = row->word == "Heal";
        int found = 0;
        for (int pass = 0; pass < 2 && found == 0; pass++)
            for (int s = 1; s <= std::min(mobcount, tableslots - 1) && found == 0; s++) {
                const MobRecord& m = Mob[s];
                const bool sameside = m.aliance == hero.aliance;
                if (m.health > 0 && m.name == name && (pass == 1 || sameside == ally)) found = s;
            }
        if (found != 0) {
            sayit(Mob[found].name + ", " + fromhero(Mob[found].a, Mob[found].b) + ".");
            return;
        }
    }
    sayit("Here.");
}
