// A game with a small board filled by hand: heroes, enemies and furniture for the action tests.
#pragma once

#include <string>

#include "board_helpers.h"
#include "harness.h"

struct Board {
    Harness harness;
    Game& g = harness.start();

    explicit Board(int columns = 5, int rows = 5) {
        g.maxa = columns;
        g.maxb = rows;
        g.mobcount = 0;
        g.itemcount = 0;
        g.selected = 1;
    }

    // A person in the next slot; side 1 makes a hero, 2 an enemy.
    int person(const std::string& name, int aliance, int a, int b, double health, double fight, int gender = 1) {
        const int z = placeperson(g, name, aliance, a, b, health, fight, gender);
        g.Mob[z].struggle = 1;
        return z;
    }
    int hero(const std::string& name, int a, int b, double health = 25, double fight = 5, int gender = 1) {
        return person(name, 1, a, b, health, fight, gender);
    }
    int enemy(const std::string& name, int a, int b, double health = 16, double fight = 4, int gender = 1) {
        return person(name, 2, a, b, health, fight, gender);
    }
    int item(const std::string& name, int a, int b, double health = 1) {
        g.newitem(name, a, b, health);
        return g.itemcount;
    }
    // Gives slot z three uses of an ability.
    void ability(int z, const std::string& name) { g.give(z, name, 3); }
    int uses(int z, const std::string& name) const {
        for (int j = 1; j <= g.Mob[z].abilitycount; j++)
            if (g.Mob[z].abilityname[j] == name) return g.Mob[z].abilityuses[j];
        return -1;
    }

    // The newest line of the log, and how many lines it holds.
    std::string said() const { return g.List1.item(0); }
    int logged() const { return g.List1.count(); }
};

// A message as the log shows it: without the blanks around it.
inline std::string logline(const std::string& message) {
    const size_t first = message.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return message.substr(first, message.find_last_not_of(' ') - first + 1);
}
