// Small boards for the tests of the board queries, tile sentences, option lists and moves.
#pragma once

#include <string>

#include "board_people.h"
#include "state/game_state.h"

// An empty board of the given size with no people and no furniture.
inline void emptyboard(Game& g, int maxa, int maxb) {
    g.maxa = maxa;
    g.maxb = maxb;
    g.mobcount = 0;
    g.itemcount = 0;
    g.selected = 1;
    g.listmob = 0;
    for (auto& column : g.tiletag) column.fill("");
}

// A standing person placed by hand in the next slot: side 1 a hero, 2 a brawler; returns its slot.
inline int placeperson(Game& g, const std::string& name, int aliance, int a, int b, double health, double fight,
                       int gender) {
    return placeonboard(g, name, aliance, aliance == 1 ? 1 : 2, a, b, health, fight, gender);
}

// A standing person of side `aliance` (1 hero, 2 enemy) on a tile, fighting skill 4; returns its slot.
inline int person(Game& g, const std::string& name, int aliance, int a, int b, const std::string& status = "",
                  double health = 10) {
    const int s = placeperson(g, name, aliance, a, b, health, 4, 1);
    g.Mob[s].status = status;
    return s;
}

inline void item(Game& g, const std::string& name, int a, int b, double health = 1) {
    g.newitem(name, a, b, health);
}

inline void ability(Game& g, int slot, const std::string& name, int uses) { g.give(slot, name, uses); }
