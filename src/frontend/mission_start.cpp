// Starting a mission: the heroes made ready, then the mission's set-up.
#include "state/game_state.h"

void Game::startusout() {
    lookmode = 1;
    mobcount = 3;
    for (int s = 1; s <= 3; s++) {
        Mob[s].health = Mob[s].maxhealth;
        Mob[s].fight = Mob[s].maxfight;
    }
    for (int s = 1; s < tableslots; s++) {
        Mob[s].status.clear();
        Mob[s].action.clear();
    }
    for (int s = 1; s <= mobcount; s++) {
        MobRecord& m = Mob[s];
        for (int j = 1; j <= m.abilitycount && j < abilityslots; j++) m.abilitysaved[j] = m.abilityuses[j];
    }

    // A new mission counts its turns from 0, and the enemy slots start blank: newmob leaves the arrival,
    // counters and abilities of a slot as an earlier mission left them, which would bring an enemy in
    // at a stale turn or keep one of this mission from ever arriving. The test mission hands slot 3 to
    // its first enemy, so it starts blank there too.
    turn = 0;
    for (int s = mission == 0 ? 3 : 4; s < tableslots; s++) Mob[s] = MobRecord{};

    switch (mission) {
        case 0: mission0(); break;
        case 1: mission1(); break;
        case 2: mission2(); break;
        case 3: mission3(); break;
        default: break;
    }
    listoptions(0);
}
