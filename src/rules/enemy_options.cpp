// The enemy option list: a planner's options turned into plan entries such as "[Kick West]".
#include "state/sides.h"
#include "rules/tags.h"
#include "rules/board_queries.h"
#include "state/game_state.h"

using tags::has;
using tags::startswith;

void Game::listenemyoptions(int t) {
    if (t < 1 || t >= tableslots) return;
    List3.clear();
    listmob = t;
    listoptions(t);
    // Two empty entries: doing nothing is always among the choices.
    List3.additem("");
    List3.additem("");
    const int target = Mob[t].target;
    if (target >= 1 && target < tableslots && Mob[target].a == Mob[t].a && Mob[target].b == Mob[t].b)
        List3.additem("[Fight]");
    listmob = 0;
}

void Game::enemyoption(const std::string& option) {
    const int m = listmob;
    if (m < 1 || m >= tableslots) return;
    const MobRecord& me = Mob[m];
    if (has(me.status, "[Dazed]")) return;
    if (startswith(option, "Target") || option == "Move" || option == "Dive") return;
    if (startswith(option, "Headbutt ") || startswith(option, "Combo ") || startswith(option, "Dust ") ||
        startswith(option, "Blast "))
        return;

    auto livinghero = [this](int e) { return Mob[e].health > 0 && Mob[e].aliance == sideheroes; };
    // One entry per hero on a tile next to m, so that a crowd makes its direction likelier.
    auto besideentries = [&](const std::string& deed) {
        for (int e = 1; e <= mobcount; e++) {
            if (!livinghero(e)) continue;
            if (Mob[e].a == me.a && Mob[e].b == me.b - 1) List3.additem("[" + deed + " North]");
            if (Mob[e].a == me.a && Mob[e].b == me.b + 1) List3.additem("[" + deed + " South]");
            if (Mob[e].b == me.b && Mob[e].a == me.a - 1) List3.additem("[" + deed + " West]");
            if (Mob[e].b == me.b && Mob[e].a == me.a + 1) List3.additem("[" + deed + " East]");
        }
    };

    if (startswith(option, "Kick ")) {
        // A hero on each tile beside (menhere(1, tile, 1, "") > 0), the four in one pass.
        bool west = false, east = false, north = false, south = false;
        for (int e = 1; e <= mobcount && e < tableslots; e++) {
            if (!livinghero(e)) continue;
            west = west || (Mob[e].a == me.a - 1 && Mob[e].b == me.b);
            east = east || (Mob[e].a == me.a + 1 && Mob[e].b == me.b);
            north = north || (Mob[e].a == me.a && Mob[e].b == me.b - 1);
            south = south || (Mob[e].a == me.a && Mob[e].b == me.b + 1);
        }
        if (west) List3.additem("[Kick West]");
        if (east) List3.additem("[Kick East]");
        if (north) List3.additem("[Kick North]");
        if (south) List3.additem("[Kick South]");
        return;
    }
    if (!startswith(option, "Throw ")) return;
    if (option == "Throw chair") {
        for (int e = 1; e <= mobcount; e++) {
            if (!livinghero(e)) continue;
            if (Mob[e].a == me.a && Mob[e].b < me.b) List3.additem("[Throw chair North]");
            if (Mob[e].a == me.a && Mob[e].b > me.b) List3.additem("[Throw chair South]");
            if (Mob[e].b == me.b && Mob[e].a < me.a) List3.additem("[Throw chair West]");
            if (Mob[e].b == me.b && Mob[e].a > me.a) List3.additem("[Throw chair East]");
        }
        return;
    }
    if (option == "Throw table") {
        besideentries("Throw table");
        return;
    }
    // Throwing a person: every direction with room on the board, then once more toward each hero beside.
    if (me.a > 1) List3.additem("[" + option + " West]");
    if (me.a < maxa) List3.additem("[" + option + " East]");
    if (me.b > 1) List3.additem("[" + option + " North]");
    if (me.b < maxb) List3.additem("[" + option + " South]");
    besideentries(option);
}
