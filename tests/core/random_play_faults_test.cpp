// Faults that random play's checks found, each kept as the case that showed it.
#include "contract/keycodes.h"
#include "harness.h"
#include "stress/random_play.h"
#include "stress/soundness.h"

namespace {

void recruit(Game& g, int s, const std::string& name) {
    g.Mob[s].aliance = 1;
    g.Mob[s].type = 1;
    g.Mob[s].name = name;
    g.Mob[s].maxhealth = 10;
    g.Mob[s].maxfight = 5;
    g.Mob[s].upgradepoints = 2;
}

}  // namespace

TEST(RandomPlayFaults, a_creation_left_unfinished_does_not_send_its_empty_slot_into_the_mission) {
    Harness h;
    Game& g = h.start();
    g.mission = 2;  // the second vigilante may be recruited
    recruit(g, 1, "Nightjar");
    g.menu = 5;
    g.menupos = 2;
    g.keypress(keyenter, 0);  // the Creation menu for slot 2
    ASSERT_EQ(g.menu, 2);
    g.keypress(keyescape, 1);  // left for the Main menu, then back to the Hideout
    g.menupos = 1;
    g.keypress(keyenter, 0);
    ASSERT_EQ(g.menu, 5);
    g.menupos = 4;
    g.keypress(keyenter, 1);  // begins mission 3
    ASSERT_EQ(g.menu, 0);
    EXPECT_EQ(g.selected, 1);
    EXPECT_EQ(soundness(g), "");
    h.recorder.clear();
    g.keypress(keyspace, 0);
    EXPECT_EQ(h.lines("say").back().rfind("Nightjar selected", 0), 0u) << h.lines("say").back();
}

TEST(RandomPlayFaults, the_test_mission_never_hands_the_player_its_first_enemy) {
    // A loaded roster of three with the third selected for upgrades; the test mission puts its
    // first enemy in slot 3.
    Harness h;
    Game& g = h.start();
    for (int s = 1; s <= 3; s++) recruit(g, s, "Hero " + std::to_string(s));
    g.menu = 5;
    g.menupos = 3;
    g.keypress(keyenter, 0);
    ASSERT_EQ(g.menu, 4);
    ASSERT_EQ(g.selected, 3);
    g.keypress(keyescape, 1);
    g.menupos = 2;
    g.keypress(keyenter, 0);
    ASSERT_EQ(g.menu, 0);
    EXPECT_EQ(g.Mob[g.selected].aliance, 1);
    EXPECT_EQ(soundness(g), "");
}

TEST(RandomPlayFaults, smoke_and_overturned_tables_stay_with_their_mission) {
    Harness h;
    Game& g = h.start();
    g.menupos = 2;
    g.keypress(keyenter, 0);  // the test mission
    ASSERT_EQ(g.menu, 0);
    g.tiletag[2][2] = "[Table]";
    g.tiletag[5][5] = "[Smoke][Smoke]";
    g.keypress(keyescape, 1);
    g.menupos = 2;
    g.keypress(keyenter, 0);  // and again
    EXPECT_EQ(g.tiletag[2][2], "");
    EXPECT_EQ(g.tiletag[5][5], "");
    EXPECT_EQ(soundness(g), "");
}

TEST(RandomPlayFaults, the_checks_see_what_they_guard) {
    // Each damage the checks are there for is reported, so that a clean run means something.
    const struct {
        const char* what;
        void (*damage)(Game&);
    } cases[] = {
        {"unknown status", [](Game& g) { g.Mob[5].status = "[Dazed][Stunned]"; }},
        {"text outside a status tag", [](Game& g) { g.Mob[5].status = "Dazed"; }},
        {"unknown action", [](Game& g) { g.Mob[4].action = "[Dance]"; }},
        {"a damaged shoot tag", [](Game& g) { g.Mob[4].action = "[Shoot,x,2]"; }},
        {"unknown tile tag", [](Game& g) { g.tiletag[1][1] = "[Fire]"; }},
        {"a tile tag in row 0", [](Game& g) { g.tiletag[1][0] = "[Smoke]"; }},
        {"a living person off the board", [](Game& g) { g.Mob[4].a = 0; }},
        {"a living person on no side", [](Game& g) { g.Mob[4].aliance = 0; }},
        {"an enemy selected", [](Game& g) { g.selected = 4; }},
        {"a health that is no number", [](Game& g) { g.Mob[4].health = std::nan(""); }},
        {"the Main menu past its fifth entry", [](Game& g) { g.menu = 1, g.menupos = 6; }},
        {"slot 0 written", [](Game& g) { g.Mob[0].name = "Ghost"; }},
    };
    for (const auto& c : cases) {
        Harness h;
        Game& g = h.start();
        g.menupos = 2;
        g.keypress(keyenter, 0);
        ASSERT_EQ(soundness(g), "") << c.what;
        c.damage(g);
        EXPECT_NE(soundness(g), "") << c.what;
    }
    // The options menu may keep a position past a list an action shortened, until the next step.
    Harness h;
    Game& g = h.start();
    g.menupos = 2;
    g.keypress(keyenter, 0);
    g.keypress(keyescape, 0);  // the story box closed: the arrows are the menu's again
    g.keypress(keyspace, 0);
    ASSERT_EQ(g.menu, 3);
    g.menupos = g.List2.count() + 3;
    EXPECT_EQ(soundness(g), "");
    EXPECT_NE(soundness(g, keydown), "");
}

// Seed 910006 clicked End turn in the Main menu (an end of turn of the mission last left) and Do in
// the Hideout (a stale option that moved the roster off any board); random play now checks that
// no key ends a turn, and no click moves anyone, outside a mission. Random play has pressed more
// keys since, so the seed no longer replays those clicks: tests/core/buttons_test.cpp pins both, and the
// seed stays a run of random keys under the new checks.
TEST(RandomPlayFaults, seed_910006_ends_no_turn_and_moves_nobody_outside_a_mission) {
    TempFolder folder;
    const RandomPlayResult result = randomplay(910006, 3000, folder.path);
    EXPECT_EQ(result.fault, "") << result.script;
    EXPECT_EQ(result.keys, 3000);
}
