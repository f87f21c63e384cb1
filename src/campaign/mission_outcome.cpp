// A mission's outcome read from the board, and a victory's pay written into it.
#include "campaign/mission_outcome.h"

#include "state/sides.h"

bool inthefight(const BoardState& board, int side) {
    for (int i = 1; i <= board.mobcount && i < tableslots; i++) {
        const MobRecord& m = board.Mob[i];
        if (m.aliance == side && (m.health > 0 || m.spawntime > board.turn)) return true;
    }
    return false;
}

void payvictory(BoardState& board) {
    for (int i = 1; i <= board.mobcount && i < tableslots; i++) {
        MobRecord& m = board.Mob[i];
        if (m.aliance == sideheroes) {
            m.upgradepoints = m.upgradepoints + m.earned;
            m.earned = 0;  // paid out once; a point never counts at two victories
        }
        for (int j = 1; j <= m.abilitycount && j < abilityslots; j++) m.abilityuses[j] = m.abilitysaved[j];
    }
}
