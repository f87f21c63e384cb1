// The missions' set-ups over the board and the campaign alone.
#include "campaign/mission_setup.h"

namespace {

void addenemies(BoardState& board, const MissionTable& table) {
    for (const EnemyRow& row : table.enemies) {
        const int slot = board.newmob(row.name, row.gender, row.type, row.health, row.a, row.b, row.fight, row.gun,
                                      row.action, row.spawntime, row.spawn);
        // An empty list is skipped because giveabilities would set the ability count to 0,
        // whatever newmob had left there.
        if (!row.abilities.empty()) giveabilities(board, slot, row.abilities);
    }
}

}  // namespace

void setupheroes(BoardState& board, CampaignState& campaign, const MissionTable& table) {
    campaign.objective = table.objective;
    // A table without heroes changes only the objective; the roster and mobcount stay as they are.
    if (table.heroes.empty()) return;
    // Heroes are numbered from slot 1, so three rows fill slots 1 to 3 and leave mobcount at 3.
    // keepcampaign sets aside just those three slots, so a fourth row would overwrite one that
    // restorecampaign does not put back.
    board.mobcount = 0;
    for (const HeroRow& row : table.heroes) {
        board.mobcount = board.mobcount + 1;
        MobRecord& m = board.Mob[board.mobcount];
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
        // Sets the count and the uses that the loop below copies, so it has to run first.
        giveabilities(board, board.mobcount, row.abilities);
        // The uses the mission's end gives back are these heroes' own, not the roster's kept before.
        for (int j = 1; j <= m.abilitycount; j++) m.abilitysaved[j] = m.abilityuses[j];
    }
}

void setupboard(BoardState& board, const MissionTable& table) {
    // Only the tile changes here; health and abilities carry over from the roster.
    for (const HeroPlace& place : table.places) {
        board.Mob[place.slot].a = place.a;
        board.Mob[place.slot].b = place.b;
    }
    board.maxa = table.maxa;
    board.maxb = table.maxb;

    if (table.enemiesfirst) addenemies(board, table);
    board.itemcount = 0;
    for (const ItemRow& row : table.items) board.newitem(row.name, row.a, row.b, row.health);
    if (!table.enemiesfirst) addenemies(board, table);
}

void giveabilities(BoardState& board, int slot, const AbilityList& abilities) {
    MobRecord& m = board.Mob[slot];
    // Restarting the count replaces the old list: two rows fill entries 1 and 2, and loops bounded
    // by abilitycount ignore older entries beyond them.
    m.abilitycount = 0;
    for (const AbilityRow& ability : abilities) {
        m.abilitycount = m.abilitycount + 1;
        m.abilityname[m.abilitycount] = ability.name;
        m.abilityuses[m.abilitycount] = ability.uses;
    }
}
