// The board as a value: the tables of people and furniture, the tiles' tags, the board's size and the
// turn counter, with the tables' own operations (a new person, a new item, spending and granting uses).
#pragma once

#include <array>
#include <string>

constexpr int tableslots = 100;  // slots 0 to 99 of the mob and item tables; slot 0 is never used
constexpr int abilityslots = 100;
constexpr int boardslots = 16;  // tiletag is 16 x 16; column and row 0 are not used

// One person of the mob table, a hero or an enemy. Fields in the order the game save writes them.
struct MobRecord {
    std::string name;
    int gender = 0;   // 1 male, 2 female, 3 genderless
    int aliance = 0;  // 1 heroes, 2 enemies, 0 a roster slot not yet recruited
    int type = 0;     // 1 hero, 2 brawler, 3 gunman, 4 planner
    double health = 0;
    double maxhealth = 0;
    int a = 0, b = 0;          // column and row
    int lasta = 0, lastb = 0;  // before the last move
    std::string action;        // action tags: "[Fight]", "[Loaded]", ...
    int abilitycount = 0;      // entries 1 to abilitycount are in use
    std::array<std::string, abilityslots> abilityname{};
    std::array<int, abilityslots> abilityuses{};
    std::array<int, abilityslots> abilitysaved{};
    std::string status;  // status tags: "[Dazed]", "[Netted]", "[Pinned]"
    double extra = 0;
    double extramax = 0;
    double fight = 0;
    double maxfight = 0;
    int gun = 0;
    double extra2 = 0;
    int engaged = 0;
    int target = 0;
    int earned = 0;
    int struggle = 0;
    int moved = 0;
    int acted = 0;
    int spawntime = 0;  // turn of arrival, 0 present from the start
    std::string spawn;  // arrival sentence, "$N" standing for the name
    int upgradepoints = 0;
};

// One piece of furniture.
struct ItemRecord {
    std::string name;  // "Chair" or "Table"
    int a = 0, b = 0;
    double health = 0;
    double maxhealth = 0;
};

struct BoardState {
    // Tables of people and furniture.
    std::array<MobRecord, tableslots> Mob{};
    std::array<ItemRecord, tableslots> Item{};
    int mobcount = 0;
    int itemcount = 0;

    // The board.
    int maxa = 0, maxb = 0;
    std::array<std::array<std::string, boardslots>, boardslots> tiletag{};  // (column, row)
    int turn = 0;

    // An enemy in the next slot, from its name, "M" or another gender, kind, health, tile, fighting
    // skill, gun, first action tags, arrival turn (0 present now) and arrival sentence; its slot.
    int newmob(const std::string& tempm, const std::string& tempgender, int temptype, double temph, int tempa,
               int tempb, double tempfight, int tempgun, const std::string& tempaction, int tempspawntime,
               const std::string& tempspawn);
    // A piece of furniture in the next slot, from its name, tile and health.
    void newitem(const std::string& tempm, int tempa, int tempb, double temph);
    // Spends `uses` uses of the ability named `ability` of person `slot`; no lower bound.
    void useup(int slot, const std::string& ability, int uses);
    // Grants `uses` uses of the ability named `ability` to person `slot`, adding the ability if new.
    void give(int slot, const std::string& ability, int uses);
};

// The spoken name of a column: "A" for 1 up to "Z" for 26, empty otherwise.
std::string saycoords(int z);
// A number in its shortest decimal form: 4, 1.25, -3.
std::string numtext(double value);
