// The test mission played through the keys until every action family of its two heroes has been
// carried out, each message spoken as the newest line of the log; then the same keys replayed
// through the scripted mode.
#include <algorithm>
#include <map>
#include <set>

#include "contract/keycodes.h"
#include "harness.h"
#include "platform/script/script.h"

namespace {

// The family an option belongs to, by the same tests the game uses to carry it out.
std::string familyof(const std::string& option) {
    static const char* prefixes[] = {"Combo ", "Heal ", "Grapnel ", "Blast ", "Bolas ", "Net ",
                                     "Pin ",   "Headbutt ", "Kick ", "Dust "};
    for (const char* p : prefixes)
        if (option.rfind(p, 0) == 0) return std::string(p).substr(0, std::string(p).size() - 1);
    if (option == "Throw table" || option == "Throw chair") return option;
    if (option.rfind("Throw ", 0) == 0) return "Throw";
    if (option == "Second wind" || option == "Shield" || option == "Flip table" || option == "Smoke bombs") return option;
    return "";
}

// Every family of the two heroes.
const std::vector<std::string> families = {
    "Combo", "Headbutt", "Dust",    "Throw", "Kick",   "Heal", "Throw table", "Throw chair", "Flip table",
    "Pin",   "Bolas",    "Grapnel", "Blast", "Net",    "Shield", "Smoke bombs", "Second wind"};

// The order in which each hero tries them: what needs a rare chance first, and what only this hero
// can do before what the other can do as well.
const std::map<std::string, std::vector<std::string>> preference = {
    {"Batman",
     {"Combo", "Headbutt", "Dust", "Throw", "Kick", "Throw table", "Throw chair", "Flip table", "Pin", "Bolas",
      "Smoke bombs", "Second wind"}},
    {"Ironman",
     {"Heal", "Grapnel", "Blast", "Net", "Shield", "Combo", "Headbutt", "Throw", "Kick", "Throw table", "Throw chair",
      "Flip table", "Second wind"}},
};

struct KeyRun {
    Harness harness;
    Game& g;
    unsigned seed;
    std::string script;            // every key and answer, as lines of a script
    std::vector<std::string> said;  // what each carried-out action said
    std::set<std::string> done;

    // Starts the program as the scripted mode does with --seed.
    explicit KeyRun(unsigned seed) : g(*harness.game), seed(seed) {
        g.random.seed(seed);
        g.Form_Load();
        g.Form_Activate();
    }

    void key(const std::string& name, int code, int shift = 0) {
        script += name + "\n";
        g.keypress(code, shift);
    }

    size_t dialogs() const { return harness.lines("dialog").size(); }

    // Walks the options menu to line `index` of List2 and carries it out.
    void carryout(int index, const std::string& answer = "") {
        for (int guard = 0; g.menupos != index + 1 && guard < 100; guard++) key("Down", keydown);
        ASSERT_EQ(g.menupos, index + 1);
        harness.window.answer = [answer](const std::string&, const std::string&) { return answer; };
        const size_t before = dialogs();
        key("Enter", keyenter);
        if (dialogs() > before) script += "type " + answer + "\n";
        harness.window.answer = nullptr;
    }

    int slotnamed(const std::string& name) const {
        int found = 0;
        for (int s = 1; s <= g.mobcount; s++)
            if (g.Mob[s].name == name) found = s;
        return found;
    }

    bool usable(const std::string& option) const {
        if (familyof(option) != "Heal") return true;
        const MobRecord& m = g.Mob[slotnamed(option.substr(5))];
        return m.health < m.maxhealth;  // healing someone at full health does nothing
    }

    // One step towards the nearest piece of furniture a family still needs, when "Move" is offered.
    void movetowardsfurniture() {
        const MobRecord& h = g.Mob[g.selected];
        const bool tables = !done.count("Throw table") || !done.count("Flip table");
        const bool chairs = !done.count("Throw chair");
        int best = 1000, ta = 0, tb = 0;
        for (int i = 1; i <= g.itemcount; i++) {
            const ItemRecord& it = g.Item[i];
            if (it.health <= 0 || !((it.name == "Table" && tables) || (it.name == "Chair" && chairs))) continue;
            const int d = std::abs(it.a - h.a) + std::abs(it.b - h.b);
            if (d < best) best = d, ta = it.a, tb = it.b;
        }
        if (best == 0 || best == 1000) return;
        const auto& lines = g.List2.items();
        const auto move = std::find(lines.begin(), lines.end(), "Move");
        if (move == lines.end()) return;
        const std::string way = ta < h.a ? "W" : ta > h.a ? "E" : tb < h.b ? "N" : "S";
        carryout(static_cast<int>(move - lines.begin()), way);
    }

    // Carries out the first option of a family not yet done; true when one was found.
    bool act() {
        const MobRecord& h = g.Mob[g.selected];
        for (const std::string& family : preference.at(h.name)) {
            if (done.count(family)) continue;
            for (int i = 0; i < g.List2.count(); i++) {
                const std::string option = g.List2.item(i);
                if (familyof(option) != family || !usable(option)) continue;
                const int logged = g.List1.count();
                const std::string answer = family == "Throw" || family == "Throw table" || family == "Throw chair" ? "N" : "";
                carryout(i, answer);
                const std::vector<std::string> spoken = harness.lines("say");
                EXPECT_FALSE(spoken.empty());
                EXPECT_EQ(spoken.back(), g.List1.item(0)) << option;
                if (family == "Flip table") {
                    EXPECT_EQ(g.List1.count(), logged) << option;  // flipping a table logs nothing
                } else {
                    EXPECT_EQ(g.List1.count(), logged + 1) << option;
                    EXPECT_EQ(g.List1.item(0).rfind(h.name + " ", 0), 0u) << g.List1.item(0);
                    said.push_back(g.List1.item(0));
                }
                done.insert(family);
                return true;
            }
        }
        return false;
    }
};

class TestMissionActions : public ::testing::TestWithParam<unsigned> {};

TEST_P(TestMissionActions, every_family_of_both_heroes_is_carried_out_through_the_keys) {
    KeyRun run(GetParam());
    Game& g = run.g;
    // A lost mission, or one that has gone on long enough, is begun again from the Main menu.
    for (int attempt = 0; attempt < 6 && run.done.size() < families.size(); attempt++) {
        if (attempt > 0 && g.menu != 1) run.key("Shift+Escape", keyescape, shiftmask);
        for (int guard = 0; g.menupos != 2 && guard < 10; guard++) run.key("Down", keydown);
        run.key("Enter", keyenter);  // the test mission
        ASSERT_EQ(g.mission, 0);
        ASSERT_EQ(g.Mob[1].name, "Batman");
        ASSERT_EQ(g.Mob[2].name, "Ironman");
        run.key("Escape", keyescape);  // leaves the story
        run.key("Space", keyspace);    // hero mode
        ASSERT_EQ(g.menu, 3);

        for (int turn = 0; turn < 12 && run.done.size() < families.size() && g.menu == 3; turn++) {
            for (int hero = 1; hero <= 2; hero++) {
                if (g.Mob[hero].health <= 0) continue;
                for (int guard = 0; g.selected != hero && guard < 5; guard++) run.key("N", keyN);
                if (g.selected != hero) continue;
                run.movetowardsfurniture();
                run.act();
            }
            run.key("Shift+E", keyE, shiftmask);
            run.key("Escape", keyescape);  // closes the turn's log
            for (int guard = 0; g.focus == Focus::storylabel && g.storylabel.visible && guard < 3; guard++)
                run.key("Escape", keyescape);  // the story of a lost mission
        }
    }
    std::vector<std::string> missing;
    for (const std::string& f : families)
        if (!run.done.count(f)) missing.push_back(f);
    EXPECT_TRUE(missing.empty()) << "not carried out: " << ::testing::PrintToString(missing);
    EXPECT_EQ(run.said.size(), families.size() - 1);  // all but the flip have their message

    // The same keys through the scripted mode say the same messages, in the same order.
    TempFolder folder;
    folder.write("sounds/menu/arrows.wav", wavefile());
    std::istringstream in(run.script);
    std::ostringstream out, err;
    RunOptions options;
    options.apppath = options.datapath = folder.path;
    options.seed = run.seed;
    runscript(in, out, err, options);
    EXPECT_EQ(err.str(), "");
    const std::string transcript = out.str();
    size_t at = 0;
    for (const std::string& message : run.said) {
        const size_t found = transcript.find("say: " + message + "\n", at);
        ASSERT_NE(found, std::string::npos) << message;
        at = found;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TestMissionActions, ::testing::Values(1u, 2u, 3u));

}  // namespace
