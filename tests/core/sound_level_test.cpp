// F7 and F8 set the level of every sound of the game, kept in sound.ini beside progress.ini.
#include "contract/keycodes.h"
#include "menus_helpers.h"

namespace {

std::vector<int> volumes(const Harness& h) {
    std::vector<int> v;
    for (const auto& play : h.sound.plays) v.push_back(play.volume);
    return v;
}

}  // namespace

TEST(SoundLevel, f7_and_f8_step_by_five_decibels_between_full_and_the_quietest_with_the_menu_sound) {
    Harness h;
    Game& g = h.start();
    for (int k = 0; k < 3; k++) g.keypress(keyF7, 0);
    g.keypress(keyF8, 0);
    EXPECT_EQ(volumes(h), (std::vector<int>{-500, -1000, -1500, -1000}));
    EXPECT_EQ(h.lines("sound"), std::vector<std::string>(4, "/sounds/menu/arrows.wav"));
    EXPECT_EQ(h.lines("say"), (std::vector<std::string>{"Sound level 9 of 10.", "Sound level 8 of 10.",
                                                         "Sound level 7 of 10.", "Sound level 8 of 10."}));
    h.sound.plays.clear();
    g.keypress(keyenter, 0);  // every sound of the game, the menus' own too: Enter's and the step's
    EXPECT_EQ(volumes(h), (std::vector<int>{-1000, -1000}));

    h.sound.plays.clear();
    for (int k = 0; k < 12; k++) g.keypress(keyF7, 0);
    EXPECT_EQ(g.soundlevel, 0);
    EXPECT_EQ(volumes(h).back(), -5000);
    EXPECT_EQ(volumes(h).size(), 12u);  // the key at the end still answers
    for (int k = 0; k < 12; k++) g.keypress(keyF8, 0);
    EXPECT_EQ(g.soundlevel, 10);
    EXPECT_EQ(volumes(h).back(), 0);
}

TEST(SoundLevel, a_volume_asked_for_is_lowered_by_the_level_and_one_out_of_range_still_changes_nothing) {
    Harness h;
    Game& g = h.start();
    g.soundlevel = 8;
    const struct {
        double asked;
        int played;
    } cases[] = {{0, -1000}, {-600, -1600}, {-4500, -5000}, {-5000, -5000}, {1, 0}, {-5001, 0}};
    for (const auto& c : cases) {
        g.makesound(g.apppath + "/sounds/menu/arrows.wav", c.asked, 0, 0, 7);
        // Out of range: the sound, loaded anew, keeps the full volume it was loaded with.
        EXPECT_EQ(h.sound.plays.back().volume, c.played) << c.asked;
    }
}

TEST(SoundLevel, the_level_is_kept_in_a_file_of_its_own_and_read_at_start_up) {
    TempFolder dir;
    std::string fourplays;
    for (const char* level : {"9", "8", "9", "8"})
        fourplays += std::string("sound: /sounds/menu/arrows.wav\nsay: Sound level ") + level + " of 10.\n";
    EXPECT_EQ(transcript("F7\nF7\nF8\nF7\n", dir.path), fourplays);
    EXPECT_EQ(dir.read("sound.ini"), " 8 \r\n");
    EXPECT_FALSE(dir.exists("progress.ini"));  // the game's own settings file is not touched

    const struct {
        const char* content;
        int level;
    } files[] = {{" 8 \r\n", 8}, {"0\n", 0}, {" 10 \r\n", 10}, {" 11 \r\n", 10}, {"-1\r\n", 10}, {"7.5\r\n", 10},
                 {"loud\r\n", 10}, {"", 10}};
    for (const auto& f : files) {
        Harness h;
        h.folder.write("sound.ini", f.content);
        Game& g = h.start();
        EXPECT_EQ(g.soundlevel, f.level) << f.content;
        g.keypress(keyenter, 0);
        EXPECT_EQ(h.sound.plays.back().volume, (f.level - 10) * 500) << f.content;
    }
}
