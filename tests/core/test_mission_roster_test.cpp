// The test mission borrows the roster's first slots and gives the player's campaign back however it
// ends; the hero button names the selected hero.
#include <fstream>

#include "contract/keycodes.h"
#include "menus_helpers.h"

namespace {

const std::string arrows = "sound: /sounds/menu/arrows.wav\n";
const std::string enter = "sound: /sounds/menu/enter.wav\n";
std::string say(const std::string& text) { return "say: " + text + "\n"; }

// From the Hideout: Shift+Escape, up to the test mission, its story closed, Shift+Escape again, up
// to "Start new game" and back into the Hideout.
const char* const testmissiondetour =
    "Shift+Escape\nUp\nUp\nUp\nEnter\nEscape\nSpace\nShift+Escape\nUp\nUp\nUp\nUp\nEnter\n";

std::string readscript(const std::string& name) {
    std::ifstream in(std::string(VANTREL_SOURCE_DIR) + "/tests/transcripts/" + name + ".script");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The test mission begun from the Main menu of a harness game whose roster holds Ann.
Game& testmissionwithann(Harness& h) {
    Game& g = h.start();
    g.Mob[1] = vigilante("Ann", 2, 3);
    g.mission = 1;
    g.selected = 1;
    press(h, {"Down", "Down", "Enter", "Escape"});
    EXPECT_EQ(g.Mob[1].name, "Batman");
    return g;
}

// Closes the end of turn's log, which runs the end check.
void endturn(Harness& h) {
    h.game->keypress(keyE, shiftmask);
    h.game->keypress(keyenter, 0);
}

}  // namespace

TEST(TestMissionRoster, left_with_shift_escape_the_hideout_still_holds_the_players_vigilante_and_mission) {
    TempFolder dir;
    writesave(dir, 1, {vigilante("Ann", 2, 3)});
    const std::string heard = transcript(std::string(loadfrommain) + testmissiondetour + "Down\nUp\n", dir.path);
    const std::string ending = say("Main menu") + say("Exit the game") + arrows + say("Load saved game") + arrows +
                               say("About") + arrows +
                               say("Test mission where you control 2 established heroes against many foes.") +
                               arrows + say("Start new game") + enter + say("Welcome to your hideout.") + arrows +
                               say("Ann has 3 upgrade points.  Press Enter to spend them.") + arrows +
                               say("Begin mission 2.");
    ASSERT_GE(heard.size(), ending.size());
    EXPECT_EQ(heard.substr(heard.size() - ending.size()), ending);
    EXPECT_NE(heard.find("say: Batman selected at location B 5."), std::string::npos);  // it was played
}

TEST(TestMissionRoster, a_mission_won_after_a_visit_to_the_test_mission_saves_the_players_vigilante_as_without_it) {
    const std::string plain = readscript("mission1_victory");
    const std::string atthehideout = "Down\nUp\nShift+Enter\n";  // the start of mission 1 from the Hideout
    const size_t at = plain.find(atthehideout);
    ASSERT_NE(at, std::string::npos);
    std::string detour = plain;
    detour.insert(at, testmissiondetour);

    TempFolder before, after;
    const std::string heardplain = transcript(plain, before.path);
    const std::string heard = transcript(detour, after.path);
    EXPECT_NE(heard.find("say: Batman selected at location B 5."), std::string::npos);
    EXPECT_NE(heard.find("msgbox: Mission complete! | Victory"), std::string::npos);
    ASSERT_TRUE(before.exists("game.sav"));
    EXPECT_EQ(after.read("game.sav"), before.read("game.sav"));
    SaveData saved;
    ASSERT_TRUE(parsesave(after.read("game.sav"), saved));
    EXPECT_EQ(saved.roster[0].name, "Ann");
    EXPECT_EQ(saved.roster[1].aliance, 0);
    // From the start of mission 1 on, both runs hear the same.
    const std::string missionone = "say: Begin mission 1.";
    EXPECT_EQ(heard.substr(heard.rfind(missionone)), heardplain.substr(heardplain.rfind(missionone)));
}

TEST(TestMissionRoster, a_won_test_mission_tells_its_story_of_its_own_heroes_then_gives_the_roster_back_unsaved) {
    Harness h;
    Game& g = testmissionwithann(h);
    for (int s = 1; s <= g.mobcount; s++) {
        if (g.Mob[s].aliance != 2) continue;
        g.Mob[s].health = 0;
        g.Mob[s].spawntime = 0;
    }
    g.Mob[1].earned = 5;  // Batman's points stay Batman's
    endturn(h);
    EXPECT_NE(recorded(h).find("Umm, to write one real quick lets just assume Batman and Ironman tie up"),
              std::string::npos);
    EXPECT_EQ(g.menu, 5);
    EXPECT_EQ(g.Mob[1].name, "Ann");
    EXPECT_EQ(g.Mob[1].upgradepoints, 3);
    EXPECT_EQ(g.Mob[2].aliance, 0);
    EXPECT_EQ(g.Mob[3].aliance, 0);
    EXPECT_EQ(g.mission, 1);
    EXPECT_EQ(g.Command3.caption, "Ann");
    EXPECT_FALSE(h.folder.exists("game.sav"));
    h.recorder.clear();
    press(h, {"Escape", "Down"});
    EXPECT_EQ(h.lines("say"), (std::vector<std::string>{"Back at the hideout.",
                                                         "Ann has 3 upgrade points.  Press Enter to spend them."}));
}

TEST(TestMissionRoster, a_lost_test_mission_gives_the_roster_back) {
    Harness h;
    Game& g = testmissionwithann(h);
    g.Mob[1].health = 0;
    g.Mob[2].health = 0;
    endturn(h);
    EXPECT_NE(recorded(h).find("msgbox: Mission failed! | Defeat"), std::string::npos);
    EXPECT_EQ(g.menu, 1);
    EXPECT_EQ(g.Mob[1].name, "Ann");
    EXPECT_EQ(g.Mob[1].health, 8);
    EXPECT_EQ(g.mission, 1);
    EXPECT_EQ(g.selected, 1);
    // Given back once: leaving the Main menu afterwards changes nothing more.
    g.Mob[1].upgradepoints = 4;
    g.keypress(keyescape, shiftmask);
    EXPECT_EQ(g.Mob[1].upgradepoints, 4);
}

TEST(HeroButton, names_a_vigilante_once_recruited) {
    Harness h;
    Game& g = h.start();
    h.window.answer = [](const std::string&, const std::string&) { return std::string("Kara"); };
    press(h, {"Down", "Enter", "Enter", "Enter"});  // the Hideout, the first place: the Creation menu
    EXPECT_EQ(g.Command3.caption, "Batman");       // nobody is recruited yet
    press(h, {"Enter", "Enter", "Escape", "Enter"});
    ASSERT_EQ(g.Mob[1].aliance, 1);
    EXPECT_EQ(g.Command3.caption, "Kara");
}

TEST(HeroButton, names_the_selected_hero_after_n_a_knock_out_and_a_mission_start) {
    Harness h;
    Game& g = testmissionwithann(h);
    EXPECT_EQ(g.Command3.caption, "Batman");
    press(h, {"N"});
    EXPECT_EQ(g.Command3.caption, "Ironman");
    press(h, {"N"});
    EXPECT_EQ(g.Command3.caption, "Batman");
    g.Mob[1].health = 0;  // Batman is knocked out: the next turn opens with Ironman
    endturn(h);
    EXPECT_EQ(g.selected, 2);
    EXPECT_EQ(g.Command3.caption, "Ironman");

    press(h, {"Shift+Escape"});
    EXPECT_EQ(g.Command3.caption, "Ann");  // the roster given back, with its selected hero
    g.Mob[2] = vigilante("Bob", 1, 0);
    g.selected = 2;
    press(h, {"Up", "Up", "Up", "Up", "Enter", "Up", "Shift+Enter"});  // the Hideout, mission 2
    EXPECT_EQ(g.mission, 2);
    EXPECT_EQ(g.selected, 2);
    EXPECT_EQ(g.Command3.caption, "Bob");
}

// A full roster, its third vigilante selected: the test mission gives that place to an enemy and
// moves the selection to its own heroes; left either way, all three places and the selection come back.
TEST(TestMissionRoster, the_third_vigilante_and_the_selection_come_back_however_the_test_mission_ends) {
    for (const bool lost : {false, true}) {
        Harness h;
        Game& g = h.start();
        g.Mob[1] = vigilante("Ann", 2, 3);
        g.Mob[2] = vigilante("Bob", 1, 0);
        g.Mob[3] = vigilante("Cid", 1, 2);
        g.Mob[3].maxhealth = 11;
        g.mission = 3;
        g.selected = 3;
        press(h, {"Down", "Down", "Enter", "Escape"});
        ASSERT_NE(g.Mob[3].name, "Cid");
        ASSERT_NE(g.selected, 3);
        if (lost) {
            g.Mob[1].health = 0;
            g.Mob[2].health = 0;
            endturn(h);
            EXPECT_NE(recorded(h).find("msgbox: Mission failed! | Defeat"), std::string::npos);
        } else {
            press(h, {"Shift+Escape"});
        }
        EXPECT_EQ(g.Mob[3].name, "Cid") << lost;
        EXPECT_EQ(g.Mob[3].aliance, 1) << lost;
        EXPECT_EQ(g.Mob[3].maxhealth, 11) << lost;
        EXPECT_EQ(g.Mob[3].upgradepoints, 2) << lost;
        EXPECT_EQ(g.selected, 3) << lost;
        EXPECT_EQ(g.Command3.caption, "Cid") << lost;
        EXPECT_EQ(g.mission, 3) << lost;
    }
}
