// After the test mission the roster's third place holds its first enemy; the Hideout and the next
// mission treat that place as free.
#include "contract/keycodes.h"
#include "harness.h"

namespace {

void enemyinplacethree(Game& g) {
    MobRecord& m = g.Mob[3];
    m.name = "Mobster Tony";
    m.aliance = 2;
    m.type = 2;
    m.health = m.maxhealth = 6;
    m.fight = m.maxfight = 3;
}

}  // namespace

TEST(RosterAfterTestMission, the_hideout_speaks_of_place_three_as_free) {
    Harness h;
    Game& g = h.start();
    enemyinplacethree(g);
    g.menu = 5;
    g.menupos = 0;
    for (int i = 0; i < 3; i++) g.keypress(keydown, 0);  // Down to the third place
    EXPECT_EQ(h.lines("say").back(), "Before recruiting your third vigilante, you must complete more missions.");
    EXPECT_EQ(g.Mob[3].aliance, 0);
}

TEST(RosterAfterTestMission, the_next_mission_has_no_enemy_among_its_heroes) {
    Harness h;
    Game& g = h.start();
    g.Mob[1].name = "Nightjar";
    g.Mob[1].aliance = 1;
    g.Mob[1].type = 1;
    g.Mob[1].maxhealth = 8;
    g.Mob[1].maxfight = 4;
    enemyinplacethree(g);
    g.mission = 1;
    g.menu = 0;
    g.startusout();
    for (int s = 1; s <= g.mobcount; s++)
        EXPECT_FALSE(g.Mob[s].name == "Mobster Tony" && g.Mob[s].health > 0) << "slot " << s;
    EXPECT_EQ(g.Mob[3].aliance == 2 && g.Mob[3].name == "Mobster Tony", false);
}
