// A small board with heroes and enemies placed by hand, for the tests of the enemies' turn.
#pragma once

#include <string>

#include "board_helpers.h"
#include "harness.h"

// A seed whose first whole-number draw from 1 to n gives `value`.
inline unsigned seedfirstdraw(int n, int value) {
    for (unsigned seed = 1;; seed++) {
        Random random;
        random.seed(seed);
        if (static_cast<int>(random.draw() * n) + 1 == value) return seed;
    }
}

struct EnemyBoard : Harness {
    Game& g;

    explicit EnemyBoard(int columns = 5, int rows = 5) : g(start()) {
        g.maxa = columns;
        g.maxb = rows;
        g.mobcount = 0;
        g.itemcount = 0;
        g.mission = 1;
        g.menu = 0;
        g.lookmode = 1;
    }

    // A hero in the next slot (the heroes take the first slots).
    int hero(const std::string& name, int a, int b, double health = 20, double fight = 4, int gender = 2) {
        return placeperson(g, name, 1, a, b, health, fight, gender);
    }

    // An enemy of the given kind (2 brawler, 3 gunman, 4 planner).
    int enemy(const std::string& name, int type, int a, int b, double health = 10, double fight = 4, int gun = 0,
              const std::string& action = "") {
        return g.newmob(name, "M", type, health, a, b, fight, gun, action, 0, "");
    }

    MobRecord& operator[](int slot) { return g.Mob[slot]; }
};
