// People placed by hand on a bare board, for the tests of the rules over the board.
#pragma once

#include <string>

#include "state/board_state.h"

// A standing person in the next slot, male, on tile (a, b) where it also stood before; side 1 a
// hero, 2 an enemy, of the given kind; returns its slot.
inline int placeonboard(BoardState& board, const std::string& name, int aliance, int type, int a, int b,
                       double health = 20, double fight = 5, int gender = 1) {
    const int s = ++board.mobcount;
    MobRecord& m = board.Mob[s];
    m = MobRecord{};
    m.name = name;
    m.gender = gender;
    m.aliance = aliance;
    m.type = type;
    m.health = m.maxhealth = health;
    m.fight = m.maxfight = fight;
    m.a = m.lasta = a;
    m.b = m.lastb = b;
    return s;
}
