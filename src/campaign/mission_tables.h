// The shape of a mission's content: heroes, furniture, enemies, board and story, read by the set-ups.
#pragma once

#include <string>
#include <vector>

struct AbilityRow {
    const char* name;
    int uses;
};
using AbilityList = std::vector<AbilityRow>;

// A hero that a mission brings with it, written into its slot field by field.
struct HeroRow {
    const char* name;
    int gender, aliance, type;
    double maxhealth;
    int a, b;
    double extramax, maxfight;
    int gun;
    double extra2;
    AbilityList abilities;
};

// A hero of the roster put on a tile.
struct HeroPlace {
    int slot, a, b;
};

struct ItemRow {
    const char* name;
    int a, b;
    double health;
};

// One enemy, as newmob takes it; an arrival turn of 0 means present from the start.
struct EnemyRow {
    const char* name;
    const char* gender;
    int type;
    double health;
    int a, b;
    double fight;
    int gun;
    const char* action;
    int spawntime;
    const char* spawn;
    AbilityList abilities;
};

struct MissionTable {
    const char* objective;
    std::vector<HeroRow> heroes;  // the test mission's own heroes; empty for the campaign
    std::vector<HeroPlace> places;
    int maxa, maxb;
    std::vector<ItemRow> items;
    std::vector<EnemyRow> enemies;
    bool enemiesfirst;  // the first campaign mission adds its enemies before its furniture
};

// Missions 0 to 3; the caller checks the number.
const MissionTable& missiontable(int mission);
// The story paragraphs of missions 0 to 3, placeholders unreplaced.
const std::vector<std::string>& missionstory(int mission);
