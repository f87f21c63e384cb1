// Purchases in the Upgrade menu and recruits in the Hideout are kept in game.sav at once, without a
// sound or a sentence of their own, so that quitting after them loses nothing.
#include "contract/keycodes.h"
#include "menus_helpers.h"

namespace {

MobRecord withdive(MobRecord m, int uses) {
    m.abilitycount = 1;
    m.abilityname[1] = "Dive";
    m.abilityuses[1] = uses;
    m.abilitysaved[1] = uses;
    return m;
}

SaveData savedin(const TempFolder& dir) {
    SaveData data;
    EXPECT_TRUE(parsesave(dir.read("game.sav"), data)) << "no whole game.sav";
    return data;
}

int uses(const MobRecord& m, const std::string& name) {
    for (int j = 1; j <= m.abilitycount; j++)
        if (m.abilityname[j] == name) return m.abilityuses[j];
    return 0;
}

}  // namespace

// Each kind of purchase, confirmed, then the program ended as the player would end it.
TEST(KeptPurchases, each_confirmed_upgrade_is_in_game_sav_before_the_next_key) {
    struct Case {
        const char* name;
        const char* keys;  // in the Upgrade menu
        const char* heard;
        int pointsleft;
        int maxhealth, maxfight, dive, hook;
    };
    const std::vector<Case> cases = {
        {"health", "Down\nShift+Enter\n", "Health increased to 13.", 8, 13, 4, 1, 0},
        {"fight", "Down\nDown\nShift+Enter\n", "Fighting skill increased to 5.", 8, 8, 5, 1, 0},
        {"more uses", "Down\nDown\nDown\nShift+Enter\n", "Dive increased to 2 uses.", 10, 8, 4, 2, 0},
        {"a new ability", "Down\nDown\nDown\nDown\nShift+Enter\n", "Ability gained.", 5, 8, 4, 1, 1},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        writesave(dir, 1, {withdive(vigilante("Rook", 1, 13), 1)});
        const std::string out = transcript(std::string(loadfrommain) + "Down\nEnter\n" + c.keys, dir.path);
        // What the player hears is the purchase's sentence and nothing after it: the save is silent.
        const std::string last = "say: " + std::string(c.heard) + "\n";
        ASSERT_GE(out.size(), last.size()) << c.name;
        EXPECT_EQ(out.substr(out.size() - last.size()), last) << c.name << "\n" << out;
        EXPECT_EQ(out.find("saved.wav"), std::string::npos) << c.name;
        const MobRecord saved = savedin(dir).roster[0];
        EXPECT_EQ(saved.upgradepoints, c.pointsleft) << c.name;
        EXPECT_EQ(saved.maxhealth, c.maxhealth) << c.name;
        EXPECT_EQ(saved.maxfight, c.maxfight) << c.name;
        EXPECT_EQ(uses(saved, "Dive"), c.dive) << c.name;
        EXPECT_EQ(uses(saved, "Hook"), c.hook) << c.name;
        EXPECT_EQ(savedin(dir).mission, 1) << c.name;
    }
}

// The player's own report: spend, quit, start again and load; the purchase is still there.
TEST(KeptPurchases, a_purchase_survives_quitting_and_loading_again) {
    TempFolder dir;
    writesave(dir, 1, {withdive(vigilante("Rook", 1, 13), 1)});
    transcript(std::string(loadfrommain) + "Down\nEnter\nDown\nDown\nDown\nShift+Enter\n", dir.path);
    const std::string again = transcript(std::string(loadfrommain) + "Down\nEnter\nDown\nDown\nDown\n", dir.path);
    EXPECT_NE(again.find("say: Rook has 10 upgrade points.  Press Enter to spend them.\n"), std::string::npos) << again;
    EXPECT_NE(again.find("Rook can use this 2 times per mission."), std::string::npos) << again;
}

// Refusals spend nothing and so write nothing.
TEST(KeptPurchases, an_unconfirmed_or_unaffordable_upgrade_writes_nothing) {
    TempFolder dir;
    writesave(dir, 1, {withdive(vigilante("Rook", 1, 2), 1)});
    const std::string before = dir.read("game.sav");
    const std::string out = transcript(std::string(loadfrommain) + "Down\nEnter\nDown\nEnter\nShift+Enter\n", dir.path);
    EXPECT_NE(out.find("You cannot afford this."), std::string::npos) << out;
    EXPECT_EQ(dir.read("game.sav"), before);
}

TEST(KeptPurchases, a_recruit_is_in_game_sav_at_once_and_loads_again) {
    TempFolder dir;
    // Start new game, the first place, then straight to the finish of the Creation menu.
    const std::string out = transcript("Down\nEnter\nDown\nEnter\nEscape\nEnter\n", dir.path);
    const std::string last = "say: PersonMan recruited.  Back at the hideout.\n";
    ASSERT_GE(out.size(), last.size());
    EXPECT_EQ(out.substr(out.size() - last.size()), last) << out;
    const SaveData data = savedin(dir);
    EXPECT_EQ(data.mission, 0);
    EXPECT_EQ(data.roster[0].name, "PersonMan");
    EXPECT_EQ(data.roster[0].aliance, 1);
    EXPECT_EQ(data.roster[0].maxhealth, 8);
    EXPECT_EQ(uses(data.roster[0], "Dive"), 1);
    EXPECT_EQ(data.roster[1].aliance, 0);
    const std::string again = transcript(std::string(loadfrommain) + "Down\n", dir.path);
    EXPECT_NE(again.find("say: PersonMan has no upgrade points to spend.\n"), std::string::npos) << again;
}

// While the test mission has the roster lent, its heroes are never written as the player's.
TEST(KeptPurchases, nothing_is_kept_while_the_test_mission_has_the_roster) {
    Harness h;
    Game& g = h.start();
    g.Mob[1] = vigilante("Kara", 2, 5);
    g.keepcampaign();
    g.Mob[1] = vigilante("Tester", 1, 50);
    g.savechanges();
    EXPECT_FALSE(h.folder.exists("game.sav"));
    g.restorecampaign();
    g.savechanges();
    EXPECT_EQ(savedin(h.folder).roster[0].name, "Kara");
    EXPECT_TRUE(h.lines("say").empty());
    EXPECT_TRUE(h.lines("sound").empty());
}

// A purchase that cannot be kept says so after its own sentence, as a won mission's save does.
TEST(KeptPurchases, a_purchase_that_cannot_be_kept_says_so) {
    TempFolder dir;
    dir.write("sounds/menu/arrows.wav", wavefile());
    dir.write("data", "a file where the data folder should be");
    Harness h(GameSetup{.programpath = dir.path, .datapath = dir.path + "/data"});
    Recorder& recorder = h.recorder;
    Game& g = h.open();
    g.Mob[1] = vigilante("Kara", 2, 5);
    g.selected = 1;
    g.menu = 4;
    g.menupos = 1;
    recorder.clear();
    g.keypress(keyenter, shiftmask);
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"sound: /sounds/menu/enter.wav", "say: Health increased to 13.",
                                                "say: Error saving game."}));
}
