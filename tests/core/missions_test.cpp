// Starting a mission: the heroes made ready, the story box, the board, the furniture and the enemies.
#include "harness.h"

namespace {

// A recruited vigilante in a roster slot.
void recruit(Game& g, int slot, const std::string& name, int gender) {
    // Health 3 of 12 and fight 1 of 4 start below their maxima, so a mission that did not refill
    // them would show. Only the fields named here are written: abilities, status, action and place
    // stay as the slot had them, also when a test recruits into the same slot twice.
    MobRecord& m = g.Mob[slot];
    m.name = name;
    m.gender = gender;
    m.aliance = 1;
    m.type = 1;
    m.maxhealth = 12;
    m.health = 3;
    m.maxfight = 4;
    m.fight = 1;
}

// One row of what a mission must have put into an enemy's slot, its members in the order in which
// the tables below fill them. An enemy due later has health 0 and a spawntime above 0: Mobster Al
// in `meeting` has 0 of 8 health and is due at turn 7, with `spawn` as the text of his arrival.
struct Enemy {
    std::string name;
    int gender, type;
    double health, maxhealth;
    int a, b;
    double fight;
    int gun;
    std::string action;
    int spawntime;
    std::string spawn;
    int abilitycount;
};

// Holds row k against slot first + k, so the order of the rows counts. `first` is the slot after
// the heroes: 3 in the test mission, 4 in the campaign missions.
void expectenemies(const Game& g, int first, const std::vector<Enemy>& enemies) {
    // The last enemy must also be the last person counted: six enemies from slot 4 demand a
    // mobcount of 9. On a mismatch the assertion leaves this helper before it compares a wrong
    // range of slots, but the calling test goes on.
    ASSERT_EQ(g.mobcount, first + static_cast<int>(enemies.size()) - 1);
    for (size_t k = 0; k < enemies.size(); k++) {
        const Enemy& e = enemies[k];
        const MobRecord& m = g.Mob[first + static_cast<int>(k)];
        EXPECT_EQ(m.name, e.name);
        EXPECT_EQ(m.gender, e.gender) << e.name;
        // The side is not part of a row: enemies have 2, where recruit() gives a hero 1.
        EXPECT_EQ(m.aliance, 2) << e.name;
        EXPECT_EQ(m.type, e.type) << e.name;
        EXPECT_EQ(m.health, e.health) << e.name;
        EXPECT_EQ(m.maxhealth, e.maxhealth) << e.name;
        EXPECT_EQ(m.a, e.a) << e.name;
        EXPECT_EQ(m.b, e.b) << e.name;
        EXPECT_EQ(m.fight, e.fight) << e.name;
        EXPECT_EQ(m.gun, e.gun) << e.name;
        EXPECT_EQ(m.action, e.action) << e.name;
        EXPECT_EQ(m.spawntime, e.spawntime) << e.name;
        EXPECT_EQ(m.spawn, e.spawn) << e.name;
        EXPECT_EQ(m.abilitycount, e.abilitycount) << e.name;
    }
}

// Ability names with their uses, in slot order. Batman and Shane in the test mission and Muscles
// in mission 2 are all held to this one list, so a changed entry touches each of those checks.
const std::vector<std::pair<std::string, int>> lista = {
    {"Dive", 4}, {"Hook", 2},     {"Throw", 3},       {"Dust", 1},  {"Kick", 4},  {"Smoke bombs", 1},
    {"Pin", 3},  {"Headbutt", 2}, {"Second wind", 1}, {"Combo", 3}, {"Bolas", 2}};

void expectabilities(const MobRecord& m, const std::vector<std::pair<std::string, int>>& list) {
    ASSERT_EQ(m.abilitycount, static_cast<int>(list.size())) << m.name;
    for (size_t j = 0; j < list.size(); j++) {
        // The record counts its abilities from 1, the vector from 0: "Dive" in list[0] must be in
        // abilityname[1] with its 4 uses in abilityuses[1].
        EXPECT_EQ(m.abilityname[j + 1], list[j].first) << m.name;
        EXPECT_EQ(m.abilityuses[j + 1], list[j].second) << m.name;
    }
}

// Name, a and b of each piece, in the order in which the mission adds them. Missions 0, 2 and 3
// must all give exactly these nine.
const std::vector<std::tuple<std::string, int, int>> poolhall = {
    {"Table", 2, 2}, {"Table", 4, 3}, {"Chair", 2, 1}, {"Chair", 2, 2}, {"Chair", 3, 3},
    {"Chair", 4, 3}, {"Table", 1, 4}, {"Table", 5, 2}, {"Chair", 5, 3}};

void expectitems(const Game& g, const std::vector<std::tuple<std::string, int, int>>& items) {
    ASSERT_EQ(g.itemcount, static_cast<int>(items.size()));
    for (size_t k = 0; k < items.size(); k++) {
        // Items are counted from 1 as well, so the first row belongs to Item[1].
        const ItemRecord& it = g.Item[k + 1];
        EXPECT_EQ(it.name, std::get<0>(items[k]));
        EXPECT_EQ(it.a, std::get<1>(items[k]));
        EXPECT_EQ(it.b, std::get<2>(items[k]));
        EXPECT_EQ(it.health, 1);
        EXPECT_EQ(it.maxhealth, 1);
    }
}

// The enemies of missions 2 and 3, which fill slots 4 to 9. The last two are the late arrivals:
// they already own a slot and a tile, but have no health until turn 7.
const std::vector<Enemy> meeting = {
    {"Mobster Tony", 1, 2, 8, 8, 2, 2, 3, 0, "", 0, "", 0},
    {"Mobster Frankie", 1, 3, 8, 8, 4, 4, 3, 6, "[Loaded]", 0, "", 0},
    {"Mobster Albert", 1, 3, 8, 8, 5, 5, 3, 6, "", 0, "", 0},
    {"Muscles", 1, 4, 12, 12, 2, 1, 4, 0, "", 0, "", 11},
    {"Mobster Al", 1, 3, 0, 8, 5, 1, 3, 6, "", 7,
     "$N parks outside, and rushes in after seeing unconscious guards outside.  ", 0},
    {"Mobster Tito", 1, 2, 0, 8, 5, 1, 3, 0, "", 7, "$N follows his driver Al in from outside.  ", 0},
};

}  // namespace

class MissionTest : public ::testing::Test {
protected:
    // Must stay above `g`: members are initialised in the order of their declaration, and the
    // initialiser of `g` calls start() on this harness. The test framework builds a new fixture
    // for each test, so no game state passes from one test to the next.
    Harness h;
    Game& g = h.start();
    // Resets nothing itself. A test that calls it twice therefore starts the second mission on
    // whatever the first one left, which is what the tests of several missions rely on.
    void begin(int mission) {
        g.mission = mission;
        g.startusout();
    }
};

TEST_F(MissionTest, test_mission_brings_its_heroes_its_pool_hall_and_twelve_enemies) {
    recruit(g, 1, "Kara", 2);
    // Neither Net nor Heal is in `lista`, so the later check of Batman's abilities would fail if
    // anything of Kara's were left in slot 1.
    for (int j = 1; j <= 3; j++) g.give(1, "Net", 1);
    g.give(1, "Heal", 5);
    begin(0);

    EXPECT_EQ(g.objective, "Invade the mobster meeting at the pool hall.");
    EXPECT_EQ(g.Summarylabel.text, "-Mission 0 begins: Invade the mobster meeting at the pool hall.");
    EXPECT_EQ(g.storylabel.text,
              "Batman and Ironman storm into a pool hall, where several key figures in the mob have gathered.  "
              "Take them down.  Press Escape to continue.\r\n\r\n");
    EXPECT_EQ(g.maxa, 5);
    EXPECT_EQ(g.maxb, 5);
    // The cursor starts on 2,5, the tile on which Ironman is checked below.
    EXPECT_EQ(g.cursora, 2);
    EXPECT_EQ(g.cursorb, 5);
    EXPECT_EQ(g.lookmode, 1);

    const MobRecord& batman = g.Mob[1];
    EXPECT_EQ(batman.name, "Batman");
    EXPECT_EQ(batman.gender, 1);
    EXPECT_EQ(batman.aliance, 1);
    EXPECT_EQ(batman.type, 1);
    EXPECT_EQ(batman.health, 25);
    EXPECT_EQ(batman.maxhealth, 25);
    EXPECT_EQ(batman.lasta, 2);
    EXPECT_EQ(batman.lastb, 5);
    EXPECT_EQ(batman.extra, 2);
    EXPECT_EQ(batman.extramax, 2);
    EXPECT_EQ(batman.fight, 7);
    EXPECT_EQ(batman.gun, 0);
    EXPECT_EQ(batman.extra2, 2);
    expectabilities(batman, lista);
    const MobRecord& ironman = g.Mob[2];
    EXPECT_EQ(ironman.name, "Ironman");
    EXPECT_EQ(ironman.health, 40);
    EXPECT_EQ(ironman.fight, 5);
    EXPECT_EQ(ironman.gun, 10);
    EXPECT_EQ(ironman.a, 2);
    EXPECT_EQ(ironman.b, 5);
    expectabilities(ironman, {{"Throw", 6}, {"Kick", 4}, {"Blast", 6}, {"Headbutt", 2}, {"Grapnel", 2},
                              {"Shield", 4}, {"Heal", 2}, {"Second wind", 1}, {"Combo", 3}, {"Net", 1}});

    // A won test mission gives these heroes back their own uses, not those the roster had.
    for (int s = 1; s <= 2; s++) {
        for (int j = 1; j <= g.Mob[s].abilitycount; j++) EXPECT_EQ(g.Mob[s].abilitysaved[j], g.Mob[s].abilityuses[j]);
    }

    expectitems(g, poolhall);
    // The test mission has two heroes, not three, so its enemies begin in slot 3 and the twelve of
    // them end in slot 14.
    expectenemies(g, 3,
                  {{"Mobster Tony", 1, 2, 16, 16, 2, 2, 4, 0, "", 0, "", 0},
                   {"Biker Chick", 2, 2, 16, 16, 1, 2, 3, 0, "", 0, "", 0},
                   {"Mobster Frankie", 1, 3, 16, 16, 4, 4, 4, 6, "[Loaded]", 0, "", 0},
                   {"Henchman Albert", 1, 3, 16, 16, 5, 5, 4, 6, "", 0, "", 0},
                   {"Henchman Joe", 1, 2, 16, 16, 1, 4, 5, 0, "", 0, "", 0},
                   {"Gunman Moe", 1, 3, 0, 16, 2, 5, 4, 6, "[Loaded]", 4, "$N wanders in, surprised to see the chaos.", 0},
                   {"Gunman Vicky", 2, 3, 0, 16, 2, 5, 4, 6, "", 3, "$N rushes in to help defend her boss.", 0},
                   {"Bruiser", 1, 4, 30, 30, 2, 2, 6, 0, "", 0, "", 11},
                   {"Muscles", 1, 4, 30, 30, 2, 1, 6, 0, "", 0, "", 11},
                   {"Shane", 1, 4, 0, 30, 5, 1, 6, 0, "", 6, "$N bursts in through the back door.  ", 11},
                   {"Mobster Al", 1, 3, 0, 16, 5, 1, 4, 6, "", 7, "Follows Shane in from the alley.  ", 0},
                   {"Mobster Tito", 1, 2, 0, 16, 5, 1, 5, 0, "", 7, "Follows Shane in from the alley.  ", 0}});
    // Slot 12 is 3 + 9, the tenth row above: Shane. His abilities are set although he has not
    // arrived yet.
    expectabilities(g.Mob[12], lista);

    // The story box is shown, the voice silenced and the focus given to the box; then Batman's options.
    const std::vector<std::string> story = h.lines("story");
    ASSERT_EQ(story.size(), 1u);
    EXPECT_EQ(h.lines("say"), std::vector<std::string>{""});
    EXPECT_EQ(g.focus, Focus::storylabel);
    EXPECT_TRUE(g.storylabel.visible);
    // The whole list is compared, so what is missing counts too. Gunman Moe and Gunman Vicky have
    // the cursor's own tile 2,5 but health 0, and no option names them before they arrive. Throw
    // and Kick are absent although Batman has uses left.
    EXPECT_EQ(g.List2.items(), (std::vector<std::string>{"Move", "Dive", "Hook", "Smoke bombs", "Pin Biker Chick",
                                                       "Pin Henchman Albert", "Pin Henchman Joe", "Pin Muscles",
                                                       "Second wind", "Bolas Henchman Joe"}));
}

TEST_F(MissionTest, first_campaign_mission_places_the_roster_and_adds_its_punks_before_the_furniture) {
    recruit(g, 1, "Kara", 2);
    recruit(g, 2, "Rex", 1);
    g.Mob[1].abilitycount = 1;
    g.Mob[1].abilityname[1] = "Dive";
    g.Mob[1].abilityuses[1] = 3;
    // Differs from the 3 uses on purpose: the later check for 3 shows that the start of a mission
    // copies the uses over the saved count, and not the saved count over the uses.
    g.Mob[1].abilitysaved[1] = 9;
    g.Mob[1].status = "[Dazed]";
    g.Mob[2].action = "[Fight]";
    g.Mob[1].upgradepoints = 5;
    begin(1);

    EXPECT_EQ(g.objective, "Defeat the punks at the tattoo parlor.");
    EXPECT_EQ(g.Summarylabel.text, "-Mission 1 begins: Defeat the punks at the tattoo parlor.");
    EXPECT_EQ(g.maxa, 4);
    EXPECT_EQ(g.maxb, 3);
    // Slot 3 was never recruited and is placed all the same. A campaign mission keeps slots 1 to 3
    // for heroes, which is why its enemies begin in slot 4.
    for (int s = 1; s <= 3; s++) {
        EXPECT_EQ(g.Mob[s].a, 1);
        EXPECT_EQ(g.Mob[s].b, 2);
    }
    EXPECT_EQ(g.cursora, 1);
    EXPECT_EQ(g.cursorb, 2);
    // The heroes are made ready: full health and skill, no tags, the uses kept for the mission's end.
    EXPECT_EQ(g.Mob[1].health, 12);
    EXPECT_EQ(g.Mob[1].fight, 4);
    EXPECT_EQ(g.Mob[1].status, "");
    EXPECT_EQ(g.Mob[2].action, "");
    EXPECT_EQ(g.Mob[1].abilitysaved[1], 3);
    // Making a hero ready clears single fields, not the whole record: upgrade points and name must
    // survive it.
    EXPECT_EQ(g.Mob[1].upgradepoints, 5);
    EXPECT_EQ(g.Mob[1].name, "Kara");

    expectenemies(g, 4,
                  {{"Punk Jessie", 1, 4, 10, 10, 3, 1, 4, 0, "", 0, "", 2},
                   {"Punk Rachael", 2, 2, 4, 4, 4, 3, 3, 0, "", 0, "", 0},
                   {"Punk Carlos", 1, 2, 0, 5, 1, 2, 4, 0, "", 3,
                    "$N emerges from the back room, after hearing the scuffle.  ", 0}});
    expectabilities(g.Mob[4], {{"Throw", 1}, {"Kick", 1}});
    expectitems(g, {{"Table", 2, 2}, {"Chair", 2, 3}});

    // Seven paragraphs fitted to hero A, an empty line between them, the last one closing the story.
    const std::string& story = g.storylabel.text;
    // A search backwards from position 0 can match only at the very start, so this asks whether
    // the story begins with these words.
    EXPECT_EQ(story.rfind("Another typical night in the city.", 0), 0u);
    EXPECT_NE(story.find("\r\n\r\nKara, on her nightly patrol,"), std::string::npos);
    EXPECT_NE(story.find("\r\n\r\nCould this be a group of drunkards"), std::string::npos);
    EXPECT_NE(story.find("\r\n\r\nLeaping between buildings, Kara"), std::string::npos);
    EXPECT_NE(story.find("\r\n\r\nKara places an emergency call on a burner phone,"), std::string::npos);
    EXPECT_NE(story.find("\r\n\r\nWhen Kara catches up, she"), std::string::npos);
    EXPECT_NE(story.find("\r\n\r\nThe painted windows hide the interior of"), std::string::npos);
    // The texts hold placeholders such as $N for a name. A dollar sign left in the story would
    // mean one that was not filled in.
    EXPECT_EQ(story.find('$'), std::string::npos);
    const std::string closing = "Press Escape to continue.";
    EXPECT_EQ(story.substr(story.size() - closing.size()), closing);
    size_t breaks = 0;
    // Stepping on by 4 passes the whole break just found, so two breaks in a row count as two.
    // Seven paragraphs have six breaks between them; an empty paragraph or a break after the last
    // one would raise the count.
    for (size_t at = story.find("\r\n\r\n"); at != std::string::npos; at = story.find("\r\n\r\n", at + 4)) breaks++;
    EXPECT_EQ(breaks, 6u);
}

TEST_F(MissionTest, second_mission_moves_only_hero_a_and_third_replays_it_with_two_heroes) {
    recruit(g, 1, "Kara", 2);
    recruit(g, 2, "Rex", 1);
    // Places given beforehand show who gets moved. Mission 2 must leave slot 2 on 4,4 and slot 3
    // on 2,3; mission 3 then takes slot 2 to 5,3 and still leaves slot 3 alone.
    g.Mob[2].a = 4;
    g.Mob[2].b = 4;
    g.Mob[3].a = 2;
    g.Mob[3].b = 3;
    begin(2);
    EXPECT_EQ(g.Summarylabel.text, "-Mission 2 begins: Invade the mobster meeting at the pool hall.");
    EXPECT_EQ(std::make_pair(g.Mob[1].a, g.Mob[1].b), std::make_pair(3, 1));
    EXPECT_EQ(std::make_pair(g.Mob[2].a, g.Mob[2].b), std::make_pair(4, 4));
    EXPECT_EQ(std::make_pair(g.Mob[3].a, g.Mob[3].b), std::make_pair(2, 3));
    EXPECT_EQ(std::make_pair(g.maxa, g.maxb), std::make_pair(5, 5));
    expectitems(g, poolhall);
    expectenemies(g, 4, meeting);
    expectabilities(g.Mob[7], lista);
    EXPECT_EQ(g.storylabel.text.rfind("In a secluded room of the hideout, Kara", 0), 0u);
    // Each paragraph begins with its own words, the empty line before it.
    const std::vector<std::string> beginnings = {
        "In a secluded room of the hideout,", "Dosavic, the mob boss, has called for a meeting",
        "Kara sits on the edge of a balcony,", "If Kara is going to get any into", "Several mobsters sit at a table,",
        "Crash!  "};
    // `from` is where the current paragraph begins. The comparison is made at exactly that
    // position, so a paragraph with extra text in front of it fails even if its words occur later
    // on.
    size_t from = 0;
    for (size_t k = 0; k < beginnings.size(); k++) {
        EXPECT_EQ(g.storylabel.text.str().compare(from, beginnings[k].size(), beginnings[k]), 0) << "paragraph " << k + 1;
        from = g.storylabel.text.find("\r\n\r\n", from);
        // Reached on the last paragraph, which has no break after it. Without leaving here, npos +
        // 4 would wrap round to 3, a position inside the first paragraph.
        if (from == std::string::npos) break;
        from += 4;
    }
    EXPECT_NE(g.storylabel.text.find("\r\n\r\nIf Kara is going to get any into from the men inside, she's going to "
                                     "have to act now, and get out before too many more show up.\r\n\r\n"),
              std::string::npos);
    EXPECT_NE(g.storylabel.text.find("\r\n\r\nCrash!  One of the guards posted outside is thrown through the door, "
                                     "and Kara steps inside.  Press Escape to continue."),
              std::string::npos);

    // Started on top of mission 2. The checks below demand nine items and a mobcount of 9 again,
    // so both tables must be filled from their beginning and not added to.
    begin(3);
    EXPECT_EQ(g.objective, "Intercept the shipment at the dock.");
    EXPECT_EQ(g.Summarylabel.text, "-Mission 3 begins: Intercept the shipment at the dock.");
    // Compared as a whole, so the run of line ends between the one paragraph and the closing words
    // counts too.
    EXPECT_EQ(g.storylabel.text,
              "I don't have a mission 3 yet.  For now it's just mission 2 again, and if you beat it the game probably "
              "just crashes, haha." +
                  std::string("\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n.  Press Escape to continue."));
    EXPECT_EQ(std::make_pair(g.Mob[1].a, g.Mob[1].b), std::make_pair(3, 1));
    EXPECT_EQ(std::make_pair(g.Mob[2].a, g.Mob[2].b), std::make_pair(5, 3));
    EXPECT_EQ(std::make_pair(g.Mob[3].a, g.Mob[3].b), std::make_pair(2, 3));
    expectitems(g, poolhall);
    expectenemies(g, 4, meeting);
}

TEST_F(MissionTest, another_mission_number_prepares_the_heroes_and_sets_up_no_board) {
    recruit(g, 1, "Kara", 2);
    begin(4);
    // The three hero slots are counted although one hero was recruited and no enemy was added.
    EXPECT_EQ(g.mobcount, 3);
    EXPECT_EQ(g.Mob[1].health, 12);
    EXPECT_EQ(g.maxa, 0);
    EXPECT_TRUE(h.lines("story").empty());
    EXPECT_EQ(g.List2.item(0), "Move");
}

// Two missions in one run: the second counts its turns from 0 and its enemies start from blank slots,
// so an arrival of the first mission neither lingers in a slot nor hides one of the second.
TEST_F(MissionTest, a_second_mission_in_one_run_keeps_no_arrival_counter_or_ability_of_the_first) {
    recruit(g, 1, "Kara", 2);
    begin(0);
    ASSERT_EQ(g.Mob[9].name, "Gunman Vicky");
    ASSERT_EQ(g.Mob[9].spawntime, 3);
    // Marks each enemy slot with values a new enemy does not have, so that anything left over is
    // seen in the loop over the second mission's slots.
    for (int s = 3; s <= g.mobcount; s++) {
        g.Mob[s].target = 1;
        g.Mob[s].engaged = 1;
        g.Mob[s].moved = 1;
        g.Mob[s].acted = 1;
        g.Mob[s].struggle = 2;
        g.Mob[s].earned = 4;
    }
    // Past turn 7, when the second mission's late enemies are due: a turn count carried over would
    // already have passed their arrival.
    g.turn = 9;

    recruit(g, 1, "Kara", 2);
    recruit(g, 2, "Rex", 1);
    begin(2);
    EXPECT_EQ(g.turn, 0);
    const std::vector<int> arrivals = {0, 0, 0, 0, 7, 7};
    // Goes far beyond the second mission's last slot, 9, because the first mission also filled
    // slots 10 to 14. `arrivals` starts at slot 4, so slot 8 reads arrivals[4], which is 7.
    for (int s = 4; s <= 99; s++) {
        const MobRecord& m = g.Mob[s];
        EXPECT_EQ(m.spawntime, s <= 9 ? arrivals[static_cast<size_t>(s - 4)] : 0) << s;
        // Slots 8 and 9 are left out because their enemies do carry an arrival text.
        if (s <= 9 && m.spawntime == 0) {
            EXPECT_EQ(m.spawn, "") << s;
        }
        EXPECT_EQ(m.target, 0) << s;
        EXPECT_EQ(m.engaged, 0) << s;
        EXPECT_EQ(m.moved, 0) << s;
        EXPECT_EQ(m.acted, 0) << s;
        EXPECT_EQ(m.struggle, 0) << s;
        EXPECT_EQ(m.earned, 0) << s;
        // Muscles, in slot 7, is the one enemy here with abilities; a blank slot must have none,
        // though slots 10 to 12 had eleven each in the first mission.
        EXPECT_EQ(m.abilitycount, m.name == "Muscles" ? 11 : 0) << s;
    }
    // Slot 12 held Shane, due at turn 6 of the first mission; now it is blank.
    EXPECT_EQ(g.Mob[12].name, "");
    EXPECT_EQ(g.Mob[12].spawn, "");

    // Back to the test mission: its slot 3 enemy does not keep hero C's abilities.
    recruit(g, 3, "Nix", 3);
    // In a campaign mission this slot belongs to a hero, in the test mission to the first enemy,
    // so the ability given here must be gone once Mobster Tony takes the slot.
    g.Mob[3].abilitycount = 1;
    g.Mob[3].abilityname[1] = "Net";
    g.Mob[3].abilityuses[1] = 2;
    begin(0);
    EXPECT_EQ(g.Mob[3].name, "Mobster Tony");
    EXPECT_EQ(g.Mob[3].abilitycount, 0);
    // Mission 2 left a 7 in slots 8 and 9 and a blank slot 12; the test mission must write its own
    // turns over them.
    EXPECT_EQ(g.Mob[8].spawntime, 4);
    EXPECT_EQ(g.Mob[9].spawntime, 3);
    EXPECT_EQ(g.Mob[12].spawntime, 6);
}

// The late enemies of two missions played one after the other arrive at their own turns.
TEST_F(MissionTest, two_missions_in_one_run_both_get_their_late_arrivals_on_time) {
    recruit(g, 1, "Kara", 2);
    // The start of a mission fills health up to this maximum, so Kara can outlast the ten turns
    // played here with enemies on the board.
    g.Mob[1].maxhealth = 1000;
    g.turn = 5;  // as a longer earlier mission would leave it
    begin(1);
    ASSERT_EQ(g.Mob[6].name, "Punk Carlos");
    // Due at turn 3 means at the end of the third turn: Carlos still has no health before the
    // third endturn() and has his full 5 after it.
    for (int t = 1; t <= 3; t++) {
        EXPECT_EQ(g.Mob[6].health, 0) << "before the end of turn " << t;
        g.endturn();
        EXPECT_EQ(g.turn, t);
    }
    EXPECT_EQ(g.Mob[6].health, 5);
    EXPECT_NE(g.listtext.find("Punk Carlos emerges from the back room, after hearing the scuffle."), std::string::npos);

    // The first mission stopped at turn 3. The count must go back to 0, or these two would not
    // need all seven turns of the loop below.
    begin(2);
    ASSERT_EQ(g.Mob[8].name, "Mobster Al");
    ASSERT_EQ(g.Mob[9].name, "Mobster Tito");
    for (int t = 1; t <= 7; t++) {
        EXPECT_EQ(g.Mob[8].health + g.Mob[9].health, 0) << "before the end of turn " << t;
        g.endturn();
    }
    EXPECT_EQ(g.turn, 7);
    EXPECT_EQ(g.Mob[8].health, 8);
    EXPECT_EQ(g.Mob[9].health, 8);
    EXPECT_NE(g.listtext.find("Mobster Tito follows his driver Al in from outside."), std::string::npos);
}

// A mission left in mid-turn (Shift+Escape) or won after a kick leaves per-turn flags and a target
// behind; the next mission's heroes start their first turn fresh all the same.
TEST_F(MissionTest, heroes_begin_a_mission_with_a_fresh_turn_and_no_target) {
    for (const int mission : {0, 1, 2}) {
        recruit(g, 1, "Kara", 2);
        // Gives Kara a second option to look for; in the test mission Batman takes her slot and
        // has a Dive of his own.
        g.give(1, "Dive", 1);
        g.Mob[3] = MobRecord{};  // the test mission leaves its first enemy there
        // Slots 2 and 3 are marked without being recruited. In the test mission slot 3 goes to an
        // enemy, who must start just as fresh.
        for (int s = 1; s <= 3; s++) {
            g.Mob[s].moved = 1;
            g.Mob[s].acted = 1;
            g.Mob[s].engaged = 1;
            g.Mob[s].target = 5;
        }
        begin(mission);
        for (int s = 1; s <= 3; s++) {
            EXPECT_EQ(g.Mob[s].moved, 0) << mission << " slot " << s;
            EXPECT_EQ(g.Mob[s].acted, 0) << mission << " slot " << s;
            EXPECT_EQ(g.Mob[s].engaged, 0) << mission << " slot " << s;
            EXPECT_EQ(g.Mob[s].target, 0) << mission << " slot " << s;
        }
        // Makes sure there is a second entry before it is read. "Move" at the top also shows that
        // `moved` was cleared, since a hero who has moved is not offered it again.
        ASSERT_GE(g.List2.count(), 2) << mission;
        EXPECT_EQ(g.List2.item(0), "Move") << mission;
        EXPECT_EQ(g.List2.item(1), "Dive") << mission;
    }
}
