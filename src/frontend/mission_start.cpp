// Starting a mission: the heroes made ready, then the mission's set-up.
#include "state/sides.h"
#include "frontend/menucodes.h"
#include "state/game_state.h"

void Game::startusout() {
    // The roster's places hold vigilantes or nobody: the test mission leaves its first enemy in
    // place 3, who would otherwise stand among the next mission's heroes.
    for (int s = 1; s <= 3; s++)
        if (Mob[s].aliance == sideenemies) Mob[s] = MobRecord{};
    lookmode = lookcursor;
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
    // The heroes begin with a fresh turn and no target: a mission left with Shift+Escape in mid-turn
    // would otherwise bar a hero's first move or action, and a target kept from the last mission
    // names a slot that now holds another enemy.
    for (int s = 1; s <= 3; s++) {
        Mob[s].moved = 0;
        Mob[s].acted = 0;
        Mob[s].engaged = 0;
        Mob[s].target = 0;
    }

    // A new mission counts its turns from 0, and the enemy slots start blank: newmob leaves the arrival,
    // counters and abilities of a slot as an earlier mission left them, which would bring an enemy in
    // at a stale turn or keep one of this mission from ever arriving. The test mission hands slot 3 to
    // its first enemy, so it starts blank there too.
    turn = 0;
    for (int s = mission == 0 ? 3 : 4; s < tableslots; s++) Mob[s] = MobRecord{};
    // Smoke and overturned tables belong to the mission that made them: left on the tiles they
    // would give the next board cover and smoke it never had.
    for (auto& column : tiletag) column.fill("");

    switch (mission) {
        case 0: mission0(); break;
        case 1: mission1(); break;
        case 2: mission2(); break;
        case 3: mission3(); break;
        default: break;
    }
    // The hero selected in the Hideout may not be in this mission: a creation left unfinished
    // keeps its empty slot selected, and the test mission gives slot 3 to an enemy. The player
    // would then move a slot that is no hero; the lowest living hero takes over, as at a new turn.
    if (selected < 1 || selected > mobcount || Mob[selected].aliance != sideheroes || Mob[selected].health <= 0) {
        for (int z = mobcount; z >= 1; z--)
            if (Mob[z].health > 0 && Mob[z].aliance == sideheroes) selected = z;
    }
    showselected();
    listoptions(0);
}
