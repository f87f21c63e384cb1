// The missions' set-ups: the story box, the heroes' tiles, the board, the furniture and the enemies.
#include "campaign/mission_tables.h"
#include "campaign/story.h"
#include "state/game_state.h"

void Game::mission0() { setupmission(0); }
void Game::mission1() { setupmission(1); }
void Game::mission2() { setupmission(2); }
void Game::mission3() { setupmission(3); }

void Game::setupmission(int number) {
    const MissionTable& table = missiontable(number);

    objective = table.objective;
    Summarylabel.text = "-Mission " + std::to_string(number) + " begins: " + objective;

    // The test mission brings its own heroes, written over the roster's first slots.
    if (!table.heroes.empty()) {
        mobcount = 0;
        for (const HeroRow& row : table.heroes) {
            mobcount = mobcount + 1;
            MobRecord& m = Mob[mobcount];
            m.name = row.name;
            m.gender = row.gender;
            m.aliance = row.aliance;
            m.type = row.type;
            m.maxhealth = row.maxhealth;
            m.health = m.maxhealth;
            m.a = row.a;
            m.b = row.b;
            m.lasta = m.a;
            m.lastb = m.b;
            m.extramax = row.extramax;
            m.extra = m.extramax;
            m.maxfight = row.maxfight;
            m.fight = m.maxfight;
            m.gun = row.gun;
            m.extra2 = row.extra2;
            giveabilities(mobcount, row.abilities);
            // The uses the mission's end gives back are these heroes' own, not the roster's kept before.
            for (int j = 1; j <= m.abilitycount; j++) m.abilitysaved[j] = m.abilityuses[j];
        }
    }

    // Every paragraph but the last is followed by an empty line; a lone paragraph is too.
    const std::vector<std::string>& story = missionstory(number);
    storylabel.text.clear();
    for (size_t k = 0; k < story.size(); k++) {
        storylabel.text += translate(*this, stext, story[k]);
        if (k + 1 < story.size() || story.size() == 1) storylabel.text += "\r\n\r\n";
    }
    showbox(storylabel, true);
    sayit("");
    setfocus(Focus::storylabel);
    window.doevents();

    for (const HeroPlace& place : table.places) {
        Mob[place.slot].a = place.a;
        Mob[place.slot].b = place.b;
    }
    cursora = Mob[1].a;
    cursorb = Mob[1].b;

    maxa = table.maxa;
    maxb = table.maxb;

    if (table.enemiesfirst) addenemies(table);
    itemcount = 0;
    for (const ItemRow& row : table.items) newitem(row.name, row.a, row.b, row.health);
    if (!table.enemiesfirst) addenemies(table);
}

void Game::addenemies(const MissionTable& table) {
    for (const EnemyRow& row : table.enemies) {
        const int slot = newmob(row.name, row.gender, row.type, row.health, row.a, row.b, row.fight, row.gun,
                                row.action, row.spawntime, row.spawn);
        if (!row.abilities.empty()) giveabilities(slot, row.abilities);
    }
}

void Game::giveabilities(int slot, const AbilityList& abilities) {
    MobRecord& m = Mob[slot];
    m.abilitycount = 0;
    for (const AbilityRow& ability : abilities) {
        m.abilitycount = m.abilitycount + 1;
        m.abilityname[m.abilitycount] = ability.name;
        m.abilityuses[m.abilitycount] = ability.uses;
    }
}
