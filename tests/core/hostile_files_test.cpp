// Saves and names made to hurt: placeholders that multiply a story, files far larger than any save,
// lines longer than any name, mission numbers the campaign does not have, and a save cut short.
#include <chrono>

#include "contract/system.h"
#include "harness.h"
#include "state/savefile.h"
#include "state/temporary_name.h"
#include "state/utf8path.h"
#include "state/textlimits.h"
#include "campaign/story.h"

namespace {

std::string repeated(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; i++) out += piece;
    return out;
}

// A save of a recruited roster whose names and story text are the given ones.
std::string crafted(int mission, const std::string& stext, const std::array<std::string, 3>& names) {
    SaveData data;
    data.mission = mission;
    data.stext = stext;
    for (int s = 0; s < 3; s++) {
        data.roster[static_cast<size_t>(s)].name = names[static_cast<size_t>(s)];
        data.roster[static_cast<size_t>(s)].aliance = 1;
        data.roster[static_cast<size_t>(s)].type = 1;
        data.roster[static_cast<size_t>(s)].gender = 1;
        data.roster[static_cast<size_t>(s)].health = data.roster[static_cast<size_t>(s)].maxhealth = 10;
    }
    return formatsave(data);
}

std::string goodsave() { return crafted(1, "", {"Kara", "Rex", "Vole"}); }

// Loads `content` as game.sav into a game whose first hero is "Keeper" in mission 0.
struct Loaded {
    Harness h;
    Game& g = h.start();
    explicit Loaded(const std::string& content) {
        g.Mob[1].name = "Keeper";
        h.folder.write("game.sav", content);
        g.loadgame("game.sav");
    }
    bool refused() const {
        return h.lines("say") == std::vector<std::string>{"Error loading game."} && g.Mob[1].name == "Keeper" &&
               g.mission == 0 && g.menu == 1;
    }
};

}  // namespace

TEST(HostileSave, placeholders_in_names_cannot_make_a_mission_start_slow_or_its_story_huge) {
    // Each step of the story multiplies the text a hundredfold; unbounded this took a minute and
    // hundreds of megabytes.
    struct Case {
        std::string what, stext;
        std::array<std::string, 3> names;
    };
    const std::vector<Case> cases = {
        {"a hundredfold each step", std::string(100, 's'), {repeated("$B", 100), repeated("$C", 100), repeated("$S", 100)}},
        {"the longest names a save holds", repeated("x", 4096),
         {repeated("$S", 2048), repeated("$A", 2048), repeated("$B", 2048)}},
    };
    for (const Case& c : cases) {
        Loaded l(crafted(0, c.stext, c.names));
        ASSERT_EQ(l.h.lines("say"), std::vector<std::string>{"Game loaded."}) << c.what;
        const auto began = std::chrono::steady_clock::now();
        l.g.mission = 1;
        l.g.startusout();
        const auto took = std::chrono::steady_clock::now() - began;
        EXPECT_LT(took, std::chrono::seconds(1)) << c.what;
        // Every paragraph is bounded, and the story still begins with its own first words.
        EXPECT_LT(l.g.storylabel.text.size(), 10 * storylimit) << c.what;
        EXPECT_TRUE(l.g.storylabel.visible) << c.what;
    }
}

TEST(HostileSave, a_text_cut_at_the_story_limit_keeps_whole_utf8_characters) {
    Harness h;
    Game& g = h.start();
    g.Mob[1].name = repeated("é", 100);  // two bytes each
    const std::string story = translate(g, g.stext, repeated("$A", 1000));
    EXPECT_LE(story.size(), storylimit);
    EXPECT_EQ(story.size() % 2, 0u);
    EXPECT_EQ(story.substr(0, 4), "éé");
    // Below the limit nothing is cut.
    EXPECT_EQ(translate(g, g.stext, "$A."), repeated("é", 100) + ".");
}

TEST(HostileSave, files_and_lines_beyond_any_real_save_are_refused_and_change_nothing) {
    const std::string good = goodsave();
    ASSERT_TRUE(Loaded(good).h.lines("say") == std::vector<std::string>{"Game loaded."});
    struct Case {
        std::string what, content;
    };
    const std::vector<Case> cases = {
        {"a valid save followed by two megabytes of short lines", good + repeated("x\r\n", 700000)},
        {"a name longer than any line of a save", crafted(1, "", {std::string(savelinelimit + 1, 'n'), "Rex", "Vole"})},
        {"a story text longer than any line of a save", crafted(1, std::string(savelinelimit + 1, 's'), {"A", "B", "C"})},
    };
    for (const Case& c : cases) EXPECT_TRUE(Loaded(c.content).refused()) << c.what;
    // The longest line a save may hold still loads.
    EXPECT_FALSE(Loaded(crafted(1, "", {std::string(savelinelimit, 'n'), "Rex", "Vole"})).refused());
}

TEST(HostileSave, a_mission_the_campaign_does_not_have_is_refused) {
    struct Case {
        int mission;
        bool loads;
    };
    // 4 is the mission from which the Hideout offers the third vigilante.
    for (const Case& c : std::vector<Case>{{-999999999, false}, {-1, false}, {0, true}, {1, true}, {2, true},
                                           {3, true}, {4, true}, {5, false}, {999999999, false}}) {
        Loaded l(crafted(c.mission, "", {"Kara", "Rex", "Vole"}));
        EXPECT_EQ(!l.refused(), c.loads) << c.mission;
        if (c.loads) {
            EXPECT_EQ(l.g.mission, c.mission);
        }
    }
}

// Saved positions far off the board once loaded, stayed in the places the next mission did not set,
// and made one Hook walk a billion tiles and the board's drawing overflow.
TEST(HostileSave, a_position_outside_the_board_table_is_refused) {
    struct Case {
        int a, b, lasta, lastb;
        bool loads;
    };
    const std::vector<Case> cases = {
        {1000000000, -1000000000, 0, 0, false}, {-1000000000, 1000000000, 1000000000, -1000000000, false},
        {16, 1, 1, 1, false},  {1, 16, 1, 1, false},  {1, 1, 16, 1, false}, {1, 1, 1, 16, false},
        {-1, 1, 1, 1, false},  {1, -1, 1, 1, false},  {1, 1, -1, 1, false}, {1, 1, 1, -1, false},
        {0, 0, 0, 0, true},    {15, 15, 15, 15, true}, {3, 2, 3, 1, true},
    };
    for (const Case& c : cases) {
        SaveData data;
        ASSERT_TRUE(parsesave(goodsave(), data));
        MobRecord& third = data.roster[2];
        third.a = c.a;
        third.b = c.b;
        third.lasta = c.lasta;
        third.lastb = c.lastb;
        Loaded l(formatsave(data));
        EXPECT_EQ(!l.refused(), c.loads) << c.a << "," << c.b << " last " << c.lasta << "," << c.lastb;
        if (c.loads) {
            EXPECT_EQ(l.g.Mob[3].a, c.a);
            EXPECT_EQ(l.g.Mob[3].lastb, c.lastb);
        }
    }
}

TEST(HostileSave, a_huge_progress_file_is_not_read_and_the_start_values_stay) {
    Harness h;
    h.folder.write("progress.ini", " 1 \r\n 7 \r\n 3 \r\n" + repeated("0\r\n", 700000));
    Game& g = h.start();
    EXPECT_EQ(g.speechmode, 0);
    EXPECT_EQ(g.sapirate, 2);
}

// A save that a crash cut short leaves game.sav.new behind; it is never read, and the next save
// takes its place, with the plain replacement and with the one that flushes to the disk.
class StaleNewFile : public ::testing::TestWithParam<bool> {};

TEST_P(StaleNewFile, is_never_loaded_and_is_gone_after_the_next_save) {
    Harness h;
    const std::unique_ptr<Storage> durable = makedurablestorage();
    if (GetParam()) h.game->storage = durable.get();
    Game& g = h.start();
    h.folder.write("game.sav.new", goodsave().substr(0, 40) + repeated("partial", 100000));
    g.loadgame("game.sav");
    EXPECT_EQ(h.lines("say"), std::vector<std::string>{"File not found."});

    g.Mob[1].name = "Kara";
    g.mission = 1;
    h.recorder.clear();
    g.savegame("game.sav");
    EXPECT_TRUE(h.lines("say").empty());
    EXPECT_TRUE(h.folder.newfiles("game.sav").empty());
    SaveData data;
    ASSERT_TRUE(parsesave(h.folder.read("game.sav"), data));
    EXPECT_EQ(data.roster[0].name, "Kara");
}

TEST_P(StaleNewFile, a_save_that_cannot_be_made_keeps_the_old_file_and_says_so) {
    Harness h;
    const std::unique_ptr<Storage> durable = makedurablestorage();
    if (GetParam()) h.game->storage = durable.get();
    Game& g = h.start();
    h.folder.write("game.sav", "old");
    // The new file cannot be made.
    std::filesystem::create_directory(pathof(nexttemporaryname(h.folder.path + "/game.sav")));
    g.savegame("game.sav");
    EXPECT_EQ(h.lines("say"), std::vector<std::string>{"Error saving game."});
    EXPECT_EQ(h.folder.read("game.sav"), "old");
}

INSTANTIATE_TEST_SUITE_P(PlainAndDurable, StaleNewFile, ::testing::Values(false, true));

// The read limit is a mebibyte: a settings file of exactly that size is read, one byte more is not.
TEST(HostileSave, a_file_of_exactly_the_read_limit_is_read_and_one_byte_more_is_not) {
    ASSERT_EQ(savelimit, size_t{1} << 20);
    for (const size_t extra : {size_t{0}, size_t{1}}) {
        std::string content = " 1 \r\n 7 \r\n 3 \r\n";
        while (content.size() + 3 <= savelimit + extra) content += "0\r\n";
        content.append(savelimit + extra - content.size(), '0');
        ASSERT_EQ(content.size(), savelimit + extra);
        Harness h;
        h.folder.write("progress.ini", content);
        Game& g = h.start();
        EXPECT_EQ(g.speechmode, extra == 0 ? 1 : 0) << extra;
        EXPECT_EQ(g.sapirate, extra == 0 ? 7 : 2) << extra;
    }
}
