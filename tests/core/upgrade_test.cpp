// The Upgrade menu's texts, prices, confirmations and refusals, and a roster kept through a save.
#include "frontend/menu_tables.h"
#include "menus_helpers.h"

namespace {

// Drives the menus with scripted keys and checks what is heard and what is left in the roster. The
// longer transcripts start from a written save and compare every sound and spoken line, beginning
// with the shared text for loading the game. The tests of single entries set the game's menu
// fields directly, press a few keys and read the hero's record. The last test saves from one
// harness and loads in another, so only the file's contents link the two.
const std::string arrows = "sound: /sounds/menu/arrows.wav\n";
const std::string enter = "sound: /sounds/menu/enter.wav\n";
std::string say(const std::string& text) { return "say: " + text + "\n"; }

// What is heard while four presses of Down reach the load entry and Enter loads the save. The full
// transcripts below put it first, so a change to the main menu's order or wording shows in each of
// them.
const std::string loaded = arrows + say("Start new game") + arrows +
                           say("Test mission where you control 2 established heroes against many foes.") + arrows +
                           say("About") + arrows + say("Load saved game") + enter + say("Game loaded.");

const std::string healthtext =
    "Your maximum health increases which allows you to absorb more damage during each mission without dying.";

// The record is taken by value, so the caller's own stays as it was and the changed copy is
// returned.
MobRecord withabilities(MobRecord m, const std::vector<std::pair<std::string, int>>& abilities) {
    for (const auto& [name, uses] : abilities) {
        // The count is raised before it is used as the index, because abilities are numbered from
        // 1: with Kick and Dive given to an empty record, Kick lands in slot 1 and Dive in slot 2.
        m.abilitycount++;
        m.abilityname[m.abilitycount] = name;
        m.abilityuses[m.abilitycount] = uses;
        m.abilitysaved[m.abilitycount] = uses;
    }
    return m;
}

}  // namespace

TEST(Upgrade, health_needs_shift_enter_and_then_too_few_points_are_refused) {
    TempFolder dir;
    // Kara starts with 6 points, enough for one upgrade at 5 but not for two.
    writesave(dir, 1, {vigilante("Kara", 2, 6)});
    // The first plain Enter on health only asks for Shift; Shift+Enter then spends 5 of the 6
    // points and turns 8 health into 13. With 1 point left, Enter and Shift+Enter on fighting
    // skill give the same refusal. Escape speaks the closing entry without a sound, and it takes
    // one more Enter to be back at the hideout. The text also has to change from "points" to
    // "point" when one is left.
    EXPECT_EQ(
        transcript(std::string(loadfrommain) +
                       "Down\nEnter\nDown\nEnter\nShift+Enter\nDown\nUp\nDown\nEnter\nShift+Enter\nEscape\nEnter\nDown\n",
                   dir.path),
        loaded + arrows + say("Kara has 6 upgrade points.  Press Enter to spend them.") + enter +
            say("Spend your points.") + arrows +
            say("Kara has 8 health.  For 5 upgrade points, raise her max health by 5.  " + healthtext +
                "  6 points to spend.") +
            enter + say("Hold shift and press Enter to confirm this upgrade.") + enter +
            say("Health increased to 13.") + arrows +
            say("Kara's fighting skill is 4.  For 5 upgrade points, raise her skill by 1.  Your fight level lowers as "
                "you damage opponents and regenerates slowly as you rest.  Having a higher value is the only way to "
                "normally harm the enemy.  1 point to spend.") +
            arrows + say("Kara has 13 health.  For 5 upgrade points, raise her max health by 5.  " + healthtext +
                         "  1 point to spend.") +
            arrows + say("Kara's fighting skill is 4.  For 5 upgrade points, raise her skill by 1.  Your fight level "
                         "lowers as you damage opponents and regenerates slowly as you rest.  Having a higher value is "
                         "the only way to normally harm the enemy.  1 point to spend.") +
            enter + say("You cannot afford this.  Kara has 1 upgrade point available.") + enter +
            say("You cannot afford this.  Kara has 1 upgrade point available.") + say("Close upgrade menu") + enter +
            say("At the hideout") + arrows + say("Kara has 1 upgrade point.  Press Enter to spend it."));
}

TEST(Upgrade, an_ability_is_increased_or_gained_for_its_own_price) {
    TempFolder dir;
    // Kick is stored before Dive, yet the menu reads Dive first, so the entries must follow the
    // menu's own order and not the hero's slots.
    writesave(dir, 1, {withabilities(vigilante("Rook", 1, 13), {{"Kick", 1}, {"Dive", 2}})});
    // Points run 13, 10, 0: one more use of Dive costs 3, and gaining Blast costs the remaining
    // 10. An owned ability is offered as an increase with its number of uses, one not owned as a
    // gain at a higher or different price. Once nothing is left, the "points to spend" ending is
    // dropped from the descriptions, and Pin at 6 is refused.
    EXPECT_EQ(
        transcript(std::string(loadfrommain) +
                       "Down\nEnter\nDown\nDown\nDown\nShift+Enter\nDown\nDown\nDown\nDown\nDown\nDown\nDown\n"
                       "Shift+Enter\nUp\nShift+Enter\nUp\nUp\n",
                   dir.path),
        loaded + arrows + say("Rook has 13 upgrade points.  Press Enter to spend them.") + enter +
            say("Spend your points.") + arrows +
            say("Rook has 8 health.  For 5 upgrade points, raise his max health by 5.  " + healthtext +
                "  13 points to spend.") +
            arrows +
            say("Rook's fighting skill is 4.  For 5 upgrade points, raise his skill by 1.  Your fight level lowers as "
                "you damage opponents and regenerates slowly as you rest.  Having a higher value is the only way to "
                "normally harm the enemy.  13 points to spend.") +
            arrows +
            say("Ability Dive.  Rook can use this 2 times per mission.  Increase this by 1 for a cost of 3 upgrade "
                "points.  Even if you are engaged in a fight, diving lets you move to an adjacent tile.  It can also "
                "be a way to move 1 extra tile on your turn.  13 points to spend.") +
            enter + say("Dive increased to 3 uses.") + arrows +
            say("Ability Hook.  Gain this ability for a cost of 8 upgrade points.  Moves the hero to that edge of the "
                "map, stunning any enemies hit along the way.  10 points to spend.") +
            arrows +
            say("Ability Throw.  Gain this ability for a cost of 6 upgrade points.  Throwing a person or table will "
                "send them 1 tile in the direction they are thrown.  Any enemies on that new tile will be dazed when "
                "they are hit.  10 points to spend.") +
            arrows +
            say("Ability Dust.  Gain this ability for a cost of 8 upgrade points.  The fighting ability of the target "
                "is greatly reduced.  10 points to spend.") +
            arrows +
            say("Ability Kick.  Rook can use this 1 time per mission.  Increase this by 1 for a cost of 4 upgrade "
                "points.  The hero moves into the target's tile, pushing them 1 tile further back.  The kicked enemy "
                "will be stunned.  10 points to spend.") +
            arrows +
            say("Ability Smoke bombs.  Gain this ability for a cost of 10 upgrade points.  Surrounding tiles fill with "
                "smoke, which prevents anyone inside from being shot.  Most enemies will stop moving once in smoke.  "
                "10 points to spend.") +
            arrows +
            say("Ability Pin.  Gain this ability for a cost of 6 upgrade points.  Enemies along the map's edge can be "
                "pinned, preventing them from moving for a few turns.  10 points to spend.") +
            arrows +
            say("Ability Blast.  Gain this ability for a cost of 10 upgrade points.  A ranged blast causes damage, and "
                "can disarm enemies with guns.  10 points to spend.") +
            enter + say("Ability gained.") + arrows +
            say("Ability Pin.  Gain this ability for a cost of 6 upgrade points.  Enemies along the map's edge can be "
                "pinned, preventing them from moving for a few turns.") +
            enter + say("You cannot afford this.  Rook has 0 upgrade points available.") + arrows +
            say("Ability Smoke bombs.  Gain this ability for a cost of 10 upgrade points.  Surrounding tiles fill with "
                "smoke, which prevents anyone inside from being shot.  Most enemies will stop moving once in smoke.") +
            arrows +
            say("Ability Kick.  Rook can use this 1 time per mission.  Increase this by 1 for a cost of 4 upgrade "
                "points.  The hero moves into the target's tile, pushing them 1 tile further back.  The kicked enemy "
                "will be stunned."));
}

TEST(Upgrade, every_entry_has_its_prices_and_a_confirmed_upgrade_changes_only_the_hero) {
    // One row for one press of Shift+Enter. Row {1, 5, ...} brings exactly the price, which must
    // be enough, while {17, 5, ...} is one point short of 6 and must leave all 5. Entry 10 has two
    // rows because it also touches the gun: a hero with 0 ends with 8, and one with 5 keeps 5. The
    // first of these brings 11 points for a price of 10, so a remainder of 1 is checked too.
    struct Case {
        int entry;
        int points;  // before
        int gun;     // before
        int left;    // points after Shift+Enter
        std::string heard;
        int gunafter;
    };
    // Kara has Dive at 2 uses; every other ability is gained.
    const std::vector<Case> cases = {
        {1, 5, 0, 0, "Health increased to 13.", 0},        {2, 5, 0, 0, "Fighting skill increased to 5.", 0},
        {3, 3, 0, 0, "Dive increased to 3 uses.", 0},      {4, 8, 0, 0, "Ability gained.", 0},
        {5, 6, 0, 0, "Ability gained.", 0},                {6, 8, 0, 0, "Ability gained.", 0},
        {7, 8, 0, 0, "Ability gained.", 0},                {8, 10, 0, 0, "Ability gained.", 0},
        {9, 6, 0, 0, "Ability gained.", 0},                {10, 11, 0, 1, "Ability gained.", 8},
        {10, 10, 5, 0, "Ability gained.", 5},              {11, 6, 0, 0, "Ability gained.", 0},
        {12, 12, 0, 0, "Ability gained.", 0},              {13, 8, 0, 0, "Ability gained.", 0},
        {14, 12, 0, 0, "Ability gained.", 0},              {15, 12, 0, 0, "Ability gained.", 0},
        {16, 10, 0, 0, "Ability gained.", 0},              {17, 6, 0, 0, "Ability gained.", 0},
        {17, 5, 0, 5, "You cannot afford this.  Kara has 5 upgrade points available.", 0},
    };
    for (const Case& c : cases) {
        // A new harness for each row, so that no points, abilities or spoken lines carry over from
        // the row before.
        Harness h;
        Game& g = h.start();
        // Dive is the only ability and sits in slot 1, so a newly gained one must appear in slot
        // 2, which is where the checks below look.
        g.Mob[1] = withabilities(vigilante("Kara", 2, c.points), {{"Dive", 2}});
        g.Mob[1].gun = c.gun;
        g.Mob[1].health = 3;  // hurt; only a health upgrade heals
        // The hero, the menu and the entry are set directly, which skips the walk through the
        // menus and leaves the key below as the only input.
        g.selected = 1;
        g.menu = 4;
        g.menupos = c.entry;
        press(h, {"Shift+Enter"});
        const MobRecord& m = g.Mob[1];
        // Only the last spoken line is compared, so anything said while starting does not matter.
        EXPECT_EQ(h.lines("say").back(), c.heard) << c.entry;
        EXPECT_EQ(m.upgradepoints, c.left) << c.entry;
        EXPECT_EQ(m.gun, c.gunafter) << c.entry;
        EXPECT_EQ(m.maxhealth, c.entry == 1 ? 13 : 8) << c.entry;
        // A health upgrade heals fully: from 3 the hero goes to the new maximum of 13, not to 3
        // plus 5. After any other row the wound stays at 3.
        EXPECT_EQ(m.health, c.entry == 1 ? 13 : 3) << c.entry;
        EXPECT_EQ(m.maxfight, c.entry == 2 ? 5 : 4) << c.entry;
        // The expected text decides whether a second ability is due, so increases and the refusal
        // must leave the count at 1.
        const bool gained = c.heard == "Ability gained.";
        EXPECT_EQ(m.abilitycount, gained ? 2 : 1) << c.entry;
        if (gained) {
            // Menu entries count from 1 and the table from 0, so entry 10 is found at index 9.
            EXPECT_EQ(m.abilityname[2], upgradeentries[static_cast<size_t>(c.entry - 1)].name);
            EXPECT_EQ(m.abilityuses[2], 1);
        }
        // Entry 3 is Dive, the one ability already owned: its uses go from 2 to 3 in the same
        // slot, and no second Dive is added.
        EXPECT_EQ(m.abilityuses[1], c.entry == 3 ? 3 : 2) << c.entry;
        EXPECT_EQ(g.menupos, c.entry);  // the cursor stays on the entry
        EXPECT_EQ(g.menu, 4);
    }
}

TEST(Upgrade, enter_without_shift_never_spends_and_too_few_points_never_ask_for_shift) {
    Harness h;
    Game& g = h.start();
    // Four points are fewer than either price met below, so all three tries must be refused.
    g.Mob[1] = vigilante("Kara", 2, 4);
    g.selected = 1;
    g.menu = 4;
    g.menupos = 4;  // Hook: 8 to gain
    // Price is checked before confirmation: plain Enter is refused at once and never asks for
    // Shift. Up then moves to Dive, which costs 6 here because Kara does not have it, unlike the 3
    // for a further use.
    press(h, {"Enter", "Shift+Enter", "Up", "Enter"});
    EXPECT_EQ(h.lines("say"), (std::vector<std::string>{
                                  "You cannot afford this.  Kara has 4 upgrade points available.",
                                  "You cannot afford this.  Kara has 4 upgrade points available.",
                                  "Ability Dive.  Gain this ability for a cost of 6 upgrade points.  Even if you are "
                                  "engaged in a fight, diving lets you move to an adjacent tile.  It can also be a way "
                                  "to move 1 extra tile on your turn.  4 points to spend.",
                                  "You cannot afford this.  Kara has 4 upgrade points available."}));
    // Points now equal the price exactly, so the same plain Enter asks for Shift. The checks after
    // it show that asking neither spends points nor adds the ability.
    g.menupos = 5;  // Throw: 6 to gain
    g.Mob[1].upgradepoints = 6;
    press(h, {"Enter"});
    EXPECT_EQ(h.lines("say").back(), "Hold shift and press Enter to confirm this upgrade.");
    EXPECT_EQ(g.Mob[1].upgradepoints, 6);
    EXPECT_EQ(g.Mob[1].abilitycount, 0);
}

TEST(SavedGame, a_roster_saved_by_the_program_comes_back_through_the_main_menu) {
    Harness first;
    Game& a = first.start();
    // Stands in for the player typing a name. The space is there on purpose: the name is expected
    // back as "NightOwl" at the end.
    first.window.answer = [](const std::string&, const std::string&) { return std::string("Night Owl"); };
    // Create a vigilante: name, female, Holding, Travel, Defence.
    press(first, {"Down", "Enter", "Enter", "Enter", "Down", "Enter", "Down", "Enter", "Down", "Enter", "Enter",
                  "Down", "Enter", "Enter", "Down", "Enter", "Down", "Enter"});
    // Stops the test if no vigilante was created, since comparing two empty slots would otherwise
    // pass and prove nothing.
    ASSERT_EQ(a.Mob[1].aliance, 1);
    // These fields get values different from each other, so a save that mixes them up or leaves
    // one out shows after loading.
    a.mission = 2;
    a.Mob[1].upgradepoints = 9;
    a.Mob[1].earned = 4;
    // Rook is put straight into slot 2 with 0 points, which gives the roster the "no upgrade
    // points" line heard at the end.
    a.Mob[2] = withabilities(vigilante("Rook", 1, 0), {{"Kick", 2}});
    a.savegame("game.sav");
    ASSERT_TRUE(first.folder.exists("game.sav"));

    Harness second;
    // The second harness has a folder of its own, so the file must be copied over before the load
    // entry can find it.
    second.folder.write("game.sav", first.folder.read("game.sav"));
    Game& b = second.start();
    press(second, {"Down", "Down", "Down", "Down", "Enter"});
    EXPECT_EQ(second.lines("say").back(), "Game loaded.");
    EXPECT_EQ(b.menu, 5);
    EXPECT_EQ(b.menupos, 0);
    EXPECT_EQ(b.mission, 2);
    // This test does not fill slot 3, so the loop also checks that an unfilled slot is the same
    // after loading.
    for (int s = 1; s <= 3; s++) {
        const MobRecord &x = a.Mob[s], &y = b.Mob[s];
        EXPECT_EQ(y.name, x.name) << s;
        EXPECT_EQ(y.gender, x.gender) << s;
        EXPECT_EQ(y.aliance, x.aliance) << s;
        EXPECT_EQ(y.maxhealth, x.maxhealth) << s;
        EXPECT_EQ(y.maxfight, x.maxfight) << s;
        EXPECT_EQ(y.upgradepoints, x.upgradepoints) << s;
        EXPECT_EQ(y.earned, x.earned) << s;
        EXPECT_EQ(y.abilitycount, x.abilitycount) << s;
        for (int j = 1; j <= x.abilitycount; j++) {
            EXPECT_EQ(y.abilityname[j], x.abilityname[j]) << s << " " << j;
            EXPECT_EQ(y.abilityuses[j], x.abilityuses[j]) << s << " " << j;
        }
    }
    // Both rosters could agree and still be wrong, so the name, gender and first ability are also
    // checked against what the keys chose.
    EXPECT_EQ(b.Mob[1].name, "NightOwl");
    EXPECT_EQ(b.Mob[1].gender, 2);
    EXPECT_EQ(b.Mob[1].abilityname[1], "Shield");
    // Drops what was heard while loading, so that only the three lines for the next keys are
    // compared.
    second.recorder.clear();
    // One press for each roster slot: a hero with points, a hero without, and the slot for a third
    // vigilante, which the loaded mission 2 does not open yet.
    press(second, {"Down", "Down", "Down"});
    EXPECT_EQ(second.lines("say"),
              (std::vector<std::string>{"NightOwl has 9 upgrade points.  Press Enter to spend them.",
                                        "Rook has no upgrade points to spend.",
                                        "Before recruiting your third vigilante, you must complete more missions."}));
}
