// The missions' boards, furniture, enemies with their arrivals, and the abilities they carry.
#include "campaign/mission_tables.h"

namespace {

// Ability list A, carried by several heroes and enemies.
const AbilityList lista = {{"Dive", 4},  {"Hook", 2},     {"Throw", 3},      {"Dust", 1},
                           {"Kick", 4},  {"Smoke bombs", 1}, {"Pin", 3},     {"Headbutt", 2},
                           {"Second wind", 1}, {"Combo", 3}, {"Bolas", 2}};

// The pool hall's furniture, used by missions 0, 2 and 3.
const std::vector<ItemRow> poolhall = {{"Table", 2, 2, 1}, {"Table", 4, 3, 1}, {"Chair", 2, 1, 1},
                                       {"Chair", 2, 2, 1}, {"Chair", 3, 3, 1}, {"Chair", 4, 3, 1},
                                       {"Table", 1, 4, 1}, {"Table", 5, 2, 1}, {"Chair", 5, 3, 1}};

// The mobster meeting of mission 2, replayed by mission 3.
const std::vector<EnemyRow> meeting = {
    {"Mobster Tony", "M", 2, 8, 2, 2, 3, 0, "", 0, "", {}},
    {"Mobster Frankie", "M", 3, 8, 4, 4, 3, 6, "[Loaded]", 0, "", {}},
    {"Mobster Albert", "M", 3, 8, 5, 5, 3, 6, "", 0, "", {}},
    {"Muscles", "M", 4, 12, 2, 1, 4, 0, "", 0, "", lista},
    {"Mobster Al", "M", 3, 8, 5, 1, 3, 6, "", 7,
     "$N parks outside, and rushes in after seeing unconscious guards outside.  ", {}},
    {"Mobster Tito", "M", 2, 8, 5, 1, 3, 0, "", 7, "$N follows his driver Al in from outside.  ", {}},
};

// This is the one table with hero rows, so setupmission resets mobcount to 0 and writes them over
// Mob slots 1 and 2. Its places are empty because each hero row carries its own tile: both heroes
// start at (2, 5), and the cursor goes there too.
const MissionTable& test() {
    // The table is built on the first call and lives until the program ends, so callers may keep
    // the reference. Values match the struct fields by position alone. Batman's row reads
    // maxhealth 25, tile (2, 5), extramax 2, maxfight 7, gun 0, extra2 2, so a field inserted
    // midway in HeroRow would shift everything after it.
    static const MissionTable table{
        "Invade the mobster meeting at the pool hall.",
        {{"Batman", 1, 1, 1, 25, 2, 5, 2, 7, 0, 2, lista},
         {"Ironman", 1, 1, 1, 40, 2, 5, 2, 5, 10, 2,
          {{"Throw", 6}, {"Kick", 4}, {"Blast", 6}, {"Headbutt", 2}, {"Grapnel", 2}, {"Shield", 4},
           {"Heal", 2}, {"Second wind", 1}, {"Combo", 3}, {"Net", 1}}}},
        {},
        5,
        5,
        poolhall,
        {
            {"Mobster Tony", "M", 2, 16, 2, 2, 4, 0, "", 0, "", {}},
            {"Biker Chick", "F", 2, 16, 1, 2, 3, 0, "", 0, "", {}},
            {"Mobster Frankie", "M", 3, 16, 4, 4, 4, 6, "[Loaded]", 0, "", {}},
            {"Henchman Albert", "M", 3, 16, 5, 5, 4, 6, "", 0, "", {}},
            {"Henchman Joe", "M", 2, 16, 1, 4, 5, 0, "", 0, "", {}},
            {"Gunman Moe", "M", 3, 16, 2, 5, 4, 6, "[Loaded]", 4, "$N wanders in, surprised to see the chaos.", {}},
            {"Gunman Vicky", "F", 3, 16, 2, 5, 4, 6, "", 3, "$N rushes in to help defend her boss.", {}},
            {"Bruiser", "M", 4, 30, 2, 2, 6, 0, "", 0, "", lista},
            {"Muscles", "M", 4, 30, 2, 1, 6, 0, "", 0, "", lista},
            {"Shane", "M", 4, 30, 5, 1, 6, 0, "", 6, "$N bursts in through the back door.  ", lista},
            {"Mobster Al", "M", 3, 16, 5, 1, 4, 6, "", 7, "Follows Shane in from the alley.  ", {}},
            {"Mobster Tito", "M", 2, 16, 5, 1, 5, 0, "", 7, "Follows Shane in from the alley.  ", {}},
        },
        false};
    return table;
}

// With no hero rows, the roster stays as it is and only tiles change: slots 1, 2 and 3 all start
// on (1, 2). The closing true makes setupmission add the punks before the furniture.
const MissionTable& tattooparlor() {
    static const MissionTable table{
        "Defeat the punks at the tattoo parlor.",
        {},
        {{1, 1, 2}, {2, 1, 2}, {3, 1, 2}},
        4,
        3,
        {{"Table", 2, 2, 1}, {"Chair", 2, 3, 1}},
        {
            {"Punk Jessie", "M", 4, 10, 3, 1, 4, 0, "", 0, "", {{"Throw", 1}, {"Kick", 1}}},
            {"Punk Rachael", "F", 2, 4, 4, 3, 3, 0, "", 0, "", {}},
            {"Punk Carlos", "M", 2, 5, 1, 2, 4, 0, "", 3,
             "$N emerges from the back room, after hearing the scuffle.  ", {}},
        },
        true};
    return table;
}

// Only slot 1 is placed, at (3, 1), which also sets the cursor; other slots keep the tiles they
// had.
const MissionTable& poolhallmeeting() {
    // The shared rows are copied in, so an edit to the meeting list reaches mission 3 as well, and
    // one to the furniture also reaches mission 0.
    static const MissionTable table{
        "Invade the mobster meeting at the pool hall.", {}, {{1, 3, 1}}, 5, 5, poolhall, meeting, false};
    return table;
}

// Differs from mission 2 in its objective and in also placing slot 2, at (5, 3).
const MissionTable& dock() {
    static const MissionTable table{
        "Intercept the shipment at the dock.", {}, {{1, 3, 1}, {2, 5, 3}}, 5, 5, poolhall, meeting, false};
    return table;
}

}  // namespace

const MissionTable& missiontable(int mission) {
    switch (mission) {
        case 1: return tattooparlor();
        case 2: return poolhallmeeting();
        case 3: return dock();
        // Mission 0 lands here, but so does any unknown number: 7 would quietly load the test
        // table and overwrite the first two roster slots. A new mission needs its own case.
        default: return test();
    }
}
