// H reads the player's heroes and T where the mission stands, on the board and between missions.
#include "menus_helpers.h"

namespace {

// Picks the spoken texts out of a whole transcript and drops the "say: " in front, so sounds and
// titles do not get in the way of positions in the list.
std::vector<std::string> spoken(const std::string& heard) {
    std::vector<std::string> lines;
    std::istringstream in(heard);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("say: ", 0) == 0) lines.push_back(line.substr(5));
    return lines;
}

// The test mission begun and its story closed, on a harness game.
Game& testmission(Harness& h) {
    Game& g = h.start();
    // Two steps down and Enter choose the test mission in the main menu; Escape closes its story,
    // which leaves the board in front.
    press(h, {"Down", "Down", "Enter", "Escape"});
    // The menu's and the story's lines are dropped, so a caller sees what its own keys say.
    h.recorder.clear();
    return g;
}

}  // namespace

TEST(StatusReports, h_and_t_on_the_test_missions_board_and_after_it_with_a_loaded_roster) {
    TempFolder dir;
    writesave(dir, 1, {vigilante("Ann", 2, 3), vigilante("Bob", 1, 0)});
    // The roster is loaded first and the test mission begun after it. On the board H and T are
    // pressed, then Shift+E and Enter end the turn and T is pressed again; Shift+Escape leaves the
    // mission before the last H and T.
    const std::vector<std::string> said =
        spoken(transcript(std::string(loadfrommain) + "Shift+Escape\nUp\nUp\nUp\nEnter\nEscape\nH\nT\nShift+E\nEnter\n"
                                                      "T\nShift+Escape\nH\nT\n",
                          dir.path));
    const std::vector<std::string> wanted = {
        "Batman, health 25 of 25, fighting skill 7 of 7 at B 5.  Ironman, health 40 of 40, fighting skill 5 of 5 at "
        "B 5.  ",
        "Test mission: Invade the mobster meeting at the pool hall, turn 1, 7 enemies and 2 heroes still standing on a "
        "board of 5 by 5 tiles.",
    };
    const auto first = std::find(said.begin(), said.end(), wanted[0]);
    ASSERT_NE(first, said.end());
    // T's answer must come straight after H's, and this check keeps first + 1 inside the list
    // before it is read.
    ASSERT_LT(first + 1, said.end());
    EXPECT_EQ(*(first + 1), wanted[1]);
    EXPECT_NE(std::find(said.begin(), said.end(),
                        "Test mission: Invade the mobster meeting at the pool hall, turn 2, 7 enemies and 2 heroes "
                        "still standing on a board of 5 by 5 tiles."),
              said.end());
    ASSERT_GE(said.size(), 2u);
    // With the mission left, H reads the loaded Ann and Bob again instead of the test mission's
    // own pair, and gives no tile since there is no board.
    EXPECT_EQ(said[said.size() - 2],
              "Ann, health 8 of 8, fighting skill 4 of 4.  Bob, health 8 of 8, fighting skill 4 of 4.  ");
    EXPECT_EQ(said.back(), "No mission is under way.");
}

TEST(StatusReports, h_names_each_status_and_who_holds_the_hero_and_skips_the_fallen) {
    Harness h;
    Game& g = testmission(h);
    MobRecord& batman = g.Mob[1];
    // Half points are read out as they are, while the maximum of 25 stays whole.
    batman.health = 12.5;
    batman.fight = 3;
    batman.status = "[Pinned][Dazed][Netted]";
    g.Mob[2].health = 0;  // Ironman is down
    const struct {
        int slot;
        const char* action;
        const char* status;
        bool holds;
    } enemies[] = {{3, "[Fight]", "", true}, {4, "[Fight]", "", true}, {5, "[Fight]", "[Dazed]", false},
                   {6, "[Loaded]", "", false}};
    for (const auto& e : enemies) {
        MobRecord& m = g.Mob[e.slot];
        // Every enemy of the table is put on Batman's own tile, so what tells them apart is action
        // and status. Slots 3 and 4 are fighting and hold him; slot 5 is fighting but dazed, and
        // slot 6 has another action, so neither is named.
        m.a = batman.a;
        m.b = batman.b;
        m.action = e.action;
        m.status = e.status;
        // Rules out that slots 5 and 6 go unnamed merely because they are down.
        EXPECT_GT(m.health, 0);
    }
    press(h, {"H"});
    EXPECT_EQ(h.lines("say"), std::vector<std::string>{
                                  "Batman, health 12.5 of 25, fighting skill 3 of 7, is pinned, is dazed, is netted, "
                                  "engaged with " + g.Mob[3].name + " and " + g.Mob[4].name + " at B 5.  "});
    // With Ironman down already, no hero is left. H then says so, while T still gives the mission
    // and counts 0 heroes.
    g.Mob[1].health = 0;
    h.recorder.clear();
    press(h, {"H", "T"});
    EXPECT_EQ(h.lines("say"),
              (std::vector<std::string>{"No heroes found", "Test mission: Invade the mobster meeting at the pool hall, "
                                                           "turn 1, 7 enemies and 0 heroes still standing on a board of 5 by 5 tiles."}));
}

TEST(StatusReports, t_counts_one_enemy_and_one_hero_in_the_singular_and_changes_nothing) {
    Harness h;
    Game& g = h.start();
    g.Mob[1] = vigilante("Ann", 2, 0);
    g.mission = 0;
    g.menu = 5;
    press(h, {"Up", "Shift+Enter", "Escape"});  // mission 1 from the Hideout
    ASSERT_EQ(g.mission, 1);
    // One punk and Ann remain, which calls for "1 enemy and 1 hero" instead of the plural forms.
    g.Mob[4].health = 0;  // one of the two punks present is down
    h.recorder.clear();
    // Taken after the mission has begun and compared after both keys: a report must not move the
    // menu, the look mode or the selected hero.
    const int menu = g.menu, menupos = g.menupos, lookmode = g.lookmode, selected = g.selected;
    press(h, {"T", "H"});
    EXPECT_EQ(h.lines("say"),
              (std::vector<std::string>{
                  "Mission 1: Defeat the punks at the tattoo parlor, turn 1, 1 enemy and 1 hero still standing on a "
                  "board of 4 by 3 tiles.",
                  "Ann, health 8 of 8, fighting skill 4 of 4 at A 2.  "}));
    EXPECT_EQ(std::vector<int>({g.menu, g.menupos, g.lookmode, g.selected}),
              std::vector<int>({menu, menupos, lookmode, selected}));
}

TEST(StatusReports, h_in_the_hideout_reads_every_recruited_vigilante_up_to_the_third_and_skips_a_free_place) {
    Harness h;
    Game& g = h.start();
    g.mission = 4;
    // Slots 1 and 3 are filled and slot 2 stays free, so the reading has to go on past a gap
    // instead of stopping at it.
    g.Mob[1] = vigilante("Ann", 2, 0);
    g.Mob[3] = vigilante("Cid", 1, 0);
    // Maximum and current health differ on purpose: Cid has 3 of 11 and is still read as 11 of 11.
    g.Mob[3].maxhealth = 11;
    g.Mob[3].health = 3;  // between missions a vigilante is read whole
    g.menu = 5;
    g.menupos = 0;
    press(h, {"H"});
    EXPECT_EQ(h.lines("say"), std::vector<std::string>{"Ann, health 8 of 8, fighting skill 4 of 4.  Cid, health 11 "
                                                       "of 11, fighting skill 4 of 4.  "});
    // Once slot 2 is filled, Bob is read between the other two: the order is that of the slots,
    // not of recruitment.
    g.Mob[2] = vigilante("Bob", 1, 0);
    h.recorder.clear();
    press(h, {"H"});
    EXPECT_EQ(h.lines("say"), std::vector<std::string>{"Ann, health 8 of 8, fighting skill 4 of 4.  Bob, health 8 of "
                                                       "8, fighting skill 4 of 4.  Cid, health 11 of 11, fighting "
                                                       "skill 4 of 4.  "});
}
