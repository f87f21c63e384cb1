// Constructed boards for timing the end of turn: people of every kind on 15 by 15 tiles, played
// a few turns in, and a copy of the tables to lay the same board again before each turn.
#pragma once

#include <string>

#include "state/game_state.h"

// A board of 15 by 15 with the given number of people, half of them heroes, the others brawlers,
// gunmen and planners in turn, and some furniture to throw.
inline void fillboard(Game& g, int people) {
    for (int s = 1; s < tableslots; s++) g.Mob[s] = MobRecord{};
    for (int s = 1; s < tableslots; s++) g.Item[s] = ItemRecord{};
    for (auto& column : g.tiletag) column.fill("");
    g.maxa = 15;
    g.maxb = 15;
    g.mobcount = 0;
    g.itemcount = 0;
    g.turn = 0;
    g.menu = 0;
    g.lookmode = 1;
    g.cursora = g.cursorb = 1;
    // Gunmen start at each point of their cycle, so that aiming, shooting and reloading all happen.
    const char* gunnerstate[] = {"[Loaded]", "[Reload]", ""};
    for (int p = 0; p < people; p++) {
        const bool hero = p % 2 == 0;
        const int type = hero ? 1 : 2 + (p / 2) % 3;
        const int z = g.newmob("Person" + std::to_string(p), p % 4 < 2 ? "M" : "F", type, hero ? 40 : 16,
                               1 + (p * 7) % 15, 1 + (p * 4 + p / 15) % 15, 4, type == 3 ? 6 : 0, type == 3 ? gunnerstate[(p / 6) % 3] : "", 0, "");
        if (hero) g.Mob[z].aliance = 1;
        g.give(z, "Throw", 2);
        g.give(z, "Kick", 1);
    }
    for (int i = 0; i < 10; i++) g.newitem(i % 2 ? "Chair" : "Table", 1 + i, 1 + (i * 3) % 15, 3);
    g.selected = 1;
}

// What the tables of a game hold, so that a board can be laid again exactly as it was.
struct Board {
    std::array<MobRecord, tableslots> Mob;
    std::array<ItemRecord, tableslots> Item;
    std::array<std::array<std::string, boardslots>, boardslots> tiletag;
    std::string log;  // the log box, which gathers the whole mission
    int mobcount, itemcount, turn, selected;

    explicit Board(const Game& g)
        : Mob(g.Mob), Item(g.Item), tiletag(g.tiletag), log(g.Summarylabel.text), mobcount(g.mobcount), itemcount(g.itemcount), turn(g.turn),
          selected(g.selected) {}
    // With `keeplog` the log box keeps what earlier turns added, as in a long mission.
    void lay(Game& g, bool keeplog = false) const {
        g.Mob = Mob;
        g.Item = Item;
        g.tiletag = tiletag;
        if (!keeplog) g.Summarylabel.text = log;
        g.mobcount = mobcount;
        g.itemcount = itemcount;
        g.turn = turn;
        g.selected = selected;
    }
};

// How much work the coming end of turn has: enemies in fights, aimed guns, planned deeds.
struct Work {
    int fights = 0, shots = 0, plans = 0;
};

inline Work pendingwork(const Game& g) {
    Work w;
    for (int z = 1; z <= g.mobcount; z++) {
        const std::string& action = g.Mob[z].action;
        if (g.Mob[z].health <= 0 || g.Mob[z].aliance != 2) continue;
        w.fights += action == "[Fight]";
        w.shots += action.compare(0, 7, "[Shoot,") == 0;
        w.plans += g.Mob[z].type == 4 && !action.empty() && action != "[Fight]";
    }
    return w;
}

// Turns are played until the next one has every kind of work (a few at most: the game is seeded).
inline Work playuntilbusy(Game& g) {
    Work w;
    for (int turn = 0; turn < 8 && (w.fights == 0 || w.shots == 0 || w.plans == 0); turn++) {
        g.endturn();
        w = pendingwork(g);
    }
    return w;
}
