// progress.ini and game.sav: their exact lines, saving, loading, and files that are damaged.
#include "harness.h"
#include "state/savefile.h"
#include "state/temporary_name.h"
#include "state/utf8path.h"

namespace {

// Counts only full CR LF pairs: a lone LF or an unfinished last line adds nothing. The bound i + 1
// < size keeps empty text at 0, where size() - 1 would wrap round to a huge number.
int countlines(const std::string& text) {
    int n = 0;
    for (size_t i = 0; i + 1 < text.size(); i++)
        if (text[i] == '\r' && text[i + 1] == '\n') n++;
    return n;
}

// A roster with ability counts 2, 0 and 1.
void fillroster(Game& g) {
    g.mission = 2;
    g.stext = "the docks";
    // The first entry is a filler, so that the index equals the slot number, which starts at 1.
    const char* names[] = {"", "Nightjar", "Comma, Man", "Vole"};
    for (int s = 1; s <= 3; s++) {
        MobRecord& m = g.Mob[s];
        m.name = names[s];
        m.gender = s;
        m.aliance = 1;
        m.type = 1;
        m.health = 8 + s;
        m.maxhealth = 13;
        m.a = s;
        m.b = 2;
        m.lasta = 1;
        m.lastb = 3;
        m.action = s == 1 ? "[Fight]" : "";
        m.status = "";
        m.extra = 2;
        m.extramax = 2;
        m.fight = 4;
        m.maxfight = 5;
        m.gun = s == 3 ? 8 : 0;
        m.extra2 = 2;
        m.earned = s;
        m.spawn = "";
        m.upgradepoints = 10 * s;
    }
    g.give(1, "Dive", 2);
    g.give(1, "Smoke bombs", 1);
    g.give(3, "Blast", 1);
    // Dive then has 2 and 2, Smoke bombs 1 and 0, and that unequal pair fixes the order in the
    // file: uses first, saved second.
    g.Mob[1].abilitysaved[1] = 2;
}

}  // namespace

// The 95 lines are 2 opening lines, 3 for each of the 3 abilities, and 84 for the rest of the
// three records, 28 apiece.
TEST(SaveFile, the_example_roster_gives_95_lines_with_crlf_and_blanks_around_numbers) {
    Harness h;
    Game& g = h.start();
    fillroster(g);
    g.savegame("game.sav");
    const std::string file = h.folder.read("game.sav");
    EXPECT_EQ(countlines(file), 95);
    // Nineteen characters are 5 for the mission line and 11 for the text line, both with CR LF,
    // and 3 of the first name.
    EXPECT_EQ(file.substr(0, 19), " 2 \r\nthe docks\r\nNig");
    EXPECT_NE(file.find("\r\nDive\r\n 2 \r\n 2 \r\nSmoke bombs\r\n 1 \r\n 0 \r\n"), std::string::npos);
}

// The leading blank takes the place of the sign, so 0 and 8 have it and -3 does not; the trailing
// blank is there in either case.
TEST(SaveFile, negative_numbers_have_no_blank_in_front) {
    EXPECT_EQ(numberline(-3), "-3 ");
    EXPECT_EQ(numberline(8), " 8 ");
    EXPECT_EQ(numberline(0), " 0 ");
}

TEST(SaveFile, loading_restores_every_field_of_the_roster_and_nothing_else) {
    Harness h;
    Game& g = h.start();
    fillroster(g);
    g.savegame("game.sav");
    const auto saved = g.Mob;

    // A second harness has its own folder and game, so whatever matches afterwards must have come
    // through the copied file.
    Harness other;
    Game& g2 = other.start();
    other.folder.write("game.sav", h.folder.read("game.sav"));
    // Slot 4 lies beyond the three saved heroes; loading must leave it and mobcount alone.
    g2.Mob[4].name = "An enemy";
    g2.mobcount = 4;
    g2.loadgame("game.sav");
    EXPECT_EQ(other.lines("say").back(), "Game loaded.");
    EXPECT_EQ(g2.menu, 5);
    EXPECT_EQ(g2.menupos, 0);
    EXPECT_EQ(g2.mission, 2);
    EXPECT_EQ(g2.stext, "the docks");
    EXPECT_EQ(g2.mobcount, 4);
    EXPECT_EQ(g2.Mob[4].name, "An enemy");
    for (int s = 1; s <= 3; s++) {
        const MobRecord& a = saved[s];
        const MobRecord& b = g2.Mob[s];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.health, b.health);
        EXPECT_EQ(a.abilitycount, b.abilitycount);
        for (int j = 1; j <= a.abilitycount; j++) {
            EXPECT_EQ(a.abilityname[j], b.abilityname[j]);
            EXPECT_EQ(a.abilityuses[j], b.abilityuses[j]);
            EXPECT_EQ(a.abilitysaved[j], b.abilitysaved[j]);
        }
        EXPECT_EQ(a.action, b.action);
        EXPECT_EQ(a.gun, b.gun);
        EXPECT_EQ(a.earned, b.earned);
        EXPECT_EQ(a.upgradepoints, b.upgradepoints);
    }
    // Saved again, the file is the same byte for byte.
    g2.savegame("game.sav");
    // This also covers fields not compared above, such as gender, maxhealth and lastb: one lost in
    // loading would be written back with another value.
    EXPECT_EQ(other.folder.read("game.sav"), h.folder.read("game.sav"));
}

TEST(SaveFile, saving_twice_gives_identical_files) {
    Harness h;
    Game& g = h.start();
    fillroster(g);
    g.savegame("game.sav");
    const std::string first = h.folder.read("game.sav");
    g.savegame("game.sav");
    EXPECT_EQ(h.folder.read("game.sav"), first);
    // Saving goes through a temporary file beside game.sav, and none may stay behind.
    EXPECT_TRUE(h.folder.newfiles("game.sav").empty());
}

TEST(SaveFile, a_missing_file_says_so_and_changes_nothing) {
    Harness h;
    Game& g = h.start();
    g.loadgame("game.sav");
    EXPECT_EQ(h.lines("say"), std::vector<std::string>{"File not found."});
    EXPECT_EQ(g.menu, 1);
}

TEST(SaveFile, a_damaged_file_changes_nothing) {
    Harness h;
    Game& g = h.start();
    fillroster(g);
    g.savegame("game.sav");
    const std::string good = h.folder.read("game.sav");
    std::string garbage = good;
    // The replacement is as long as the number line it spoils, so the count of lines stays right
    // and only reading the number can fail.
    garbage.replace(garbage.find(" 13 "), 4, "x13 ");
    std::string hugecount = good;
    // The line just before Dive is slot 1's ability count, here raised to 500 with only two
    // abilities following.
    hugecount.replace(hugecount.find(" 2 \r\nDive"), 3, " 500 ");
    const std::vector<std::string> bad = {good.substr(0, good.size() / 2), garbage, hugecount, "", "\r\n\r\n"};
    for (const std::string& content : bad) {
        Harness other;
        Game& g2 = other.start();
        g2.Mob[1].name = "Keeper";
        // The mission is the file's first line and still reads as 2 in the first three contents,
        // so keeping 0 means that nothing was stored before the damage was met.
        g2.mission = 0;
        other.folder.write("game.sav", content);
        g2.loadgame("game.sav");
        EXPECT_EQ(other.lines("say"), std::vector<std::string>{"Error loading game."});
        EXPECT_EQ(g2.Mob[1].name, "Keeper");
        EXPECT_EQ(g2.mission, 0);
        EXPECT_EQ(g2.menu, 1);
    }
}

// A directory under the name that the next temporary file would get stops that file from being
// opened, and the failure comes before game.sav is touched.
TEST(SaveFile, a_save_that_cannot_be_written_keeps_the_old_file_and_says_so) {
    Harness h;
    Game& g = h.start();
    fillroster(g);
    g.savegame("game.sav");
    const std::string before = h.folder.read("game.sav");
    // The new file cannot be made.
    std::filesystem::create_directory(pathof(nexttemporaryname(h.folder.path + "/game.sav")));
    // Makes the second save differ from the first, so an overwritten game.sav would be noticed.
    g.Mob[1].name = "Changed";
    h.recorder.clear();
    g.savegame("game.sav");
    EXPECT_EQ(h.lines("say"), std::vector<std::string>{"Error saving game."});
    EXPECT_EQ(h.folder.read("game.sav"), before);
}

TEST(SaveFile, a_saved_game_plays_the_saved_sound) {
    Harness h;
    h.folder.write("sounds/game/saved.wav", wavefile());
    Game& g = h.start();
    g.savegame("game.sav");
    // The scripted mode writes each backslash twice.
    EXPECT_EQ(h.lines("sound"), std::vector<std::string>{"\\\\sounds\\\\game\\\\saved.wav"});
}

TEST(ProgressFile, is_written_as_three_number_lines) {
    Harness h;
    Game& g = h.start();
    // Three different values, so two swapped lines would show.
    g.speechmode = 1;
    g.sapirate = 7;
    g.progress = 3;
    g.saveprogress();
    EXPECT_EQ(h.folder.read("progress.ini"), " 1 \r\n 7 \r\n 3 \r\n");
}

struct ProgressCase {
    std::string content;
    int speechmode, sapirate, progress;
};

class ProgressRead : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressRead, start_up_reads_the_settings_or_keeps_the_start_values) {
    const ProgressCase& c = GetParam();
    Harness h;
    // The file has to be in the folder before start(), which is when the settings are read.
    h.folder.write("progress.ini", c.content);
    Game& g = h.start();
    EXPECT_EQ(g.speechmode, c.speechmode);
    EXPECT_EQ(g.sapirate, c.sapirate);
    EXPECT_EQ(g.progress, c.progress);
    // The voice gets the rate as well, including the start value 2 when the file is refused.
    EXPECT_EQ(h.voice.rate, c.sapirate);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressRead,
                         ::testing::Values(ProgressCase{" 1 \r\n 7 \r\n 3 \r\n", 1, 7, 3},
                                           ProgressCase{"2\n5\n0\n", 2, 5, 0},
                                           ProgressCase{" 2.7 \r\n 4.9 \r\n 0 \r\n", 2, 4, 0},
                                           ProgressCase{" 1 \r\n 7 \r\n", 0, 2, 0},
                                           ProgressCase{"one\r\ntwo\r\nthree\r\n", 0, 2, 0},
                                           ProgressCase{" 9 \r\n 7 \r\n 0 \r\n", 0, 2, 0},
                                           ProgressCase{" 1 \r\n 70 \r\n 0 \r\n", 0, 2, 0},
                                           // the ends of both ranges are kept, one beyond them is not
                                           ProgressCase{" 0 \r\n 1 \r\n 5 \r\n", 0, 1, 5},
                                           ProgressCase{" 3 \r\n 10 \r\n 5 \r\n", 3, 10, 5},
                                           ProgressCase{" -1 \r\n 5 \r\n 5 \r\n", 0, 2, 0},
                                           ProgressCase{" 4 \r\n 5 \r\n 5 \r\n", 0, 2, 0},
                                           ProgressCase{" 1 \r\n 0 \r\n 5 \r\n", 0, 2, 0},
                                           ProgressCase{" 1 \r\n 11 \r\n 5 \r\n", 0, 2, 0},
                                           // Rounded down first, then held to the ranges.
                                           ProgressCase{" 3.9 \r\n 10.5 \r\n 4 \r\n", 3, 10, 4},
                                           ProgressCase{" 1 \r\n 0.5 \r\n 4 \r\n", 0, 2, 0},
                                           ProgressCase{" 1 \r\n 11 \r\n 4 \r\n", 0, 2, 0},
                                           ProgressCase{" 1 \r\n 5 \r\n 4.5 \r\n", 0, 2, 0}));
