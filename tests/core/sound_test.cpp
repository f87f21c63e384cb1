// Sound effects: the slot rotation, loading, volume and pan, and the debug-log lines.
#include "harness.h"

namespace {

// Both files are written before start-up runs. The folder is spelled Menu here, while other paths
// in these tests spell it menu, so a lookup that minded case could fail on a disk that tells the
// two apart.
struct SoundHarness : Harness {
    SoundHarness() {
        folder.write("sounds/Menu/previous.wav", wavefile());
        folder.write("sounds/game/saved.wav", wavefile());
    }
};

}  // namespace

TEST(Sound, the_rotation_runs_through_slots_2_to_49_and_starts_over) {
    SoundHarness h;
    Game& g = h.start();
    // Forty-eight slots take part, so play i lands in slot 2 + i % 48: i = 47 gives 49, i = 48
    // gives 2 again and i = 49 gives 3.
    for (int i = 0; i < 50; i++) g.playsound("/sounds/menu/arrows.wav");
    ASSERT_EQ(h.sound.plays.size(), 50u);
    EXPECT_EQ(h.sound.plays[0].slot, 2);
    EXPECT_EQ(h.sound.plays[47].slot, 49);
    EXPECT_EQ(h.sound.plays[48].slot, 2);
    EXPECT_EQ(h.sound.plays[49].slot, 3);
    EXPECT_EQ(h.lines("sound").front(), "/sounds/menu/arrows.wav");
}

TEST(Sound, folder_names_match_in_any_case_with_either_separator) {
    SoundHarness h;
    Game& g = h.start();
    g.playsound("/sounds/Menu/arrows.wav");
    g.playsound("\\sounds\\menu\\previous.wav");
    g.playsound("\\sounds\\game\\saved.wav");
    ASSERT_EQ(h.sound.plays.size(), 3u);
    // The count of plays alone proves little, because a slot whose file was not found still plays
    // its earlier sound. The path and the empty log show that the file itself was loaded.
    EXPECT_NE(h.sound.plays[1].path.find("previous.wav"), std::string::npos);
    EXPECT_TRUE(h.logged().empty());
}

TEST(Sound, a_missing_file_is_logged_and_the_slot_plays_what_it_held) {
    SoundHarness h;
    Game& g = h.start();
    g.playsound("/sounds/Menu/JAWS.wav");
    EXPECT_EQ(h.logged(), std::vector<std::string>{"File is missing: " + h.folder.path + "/sounds/Menu/JAWS.wav"});
    ASSERT_EQ(h.sound.plays.size(), 1u);
    EXPECT_NE(h.sound.plays[0].path.find("arrows.wav"), std::string::npos);  // loaded at start-up
}

TEST(Sound, start_up_logs_each_slot_when_the_menu_sound_is_missing) {
    Harness h;
    // The file must go before start(), since start-up is when the slots are filled with it.
    std::filesystem::remove(h.folder.path + "/sounds/menu/arrows.wav");
    h.start();
    const auto lines = h.logged();
    // One line for each of the 49 slots counted by soundcount. The path is logged with the
    // backslashes it was asked for with.
    ASSERT_EQ(lines.size(), 49u);
    EXPECT_EQ(lines[0], "File is missing: " + h.folder.path + "\\sounds\\menu\\arrows.wav");
}

TEST(Sound, a_file_that_is_not_a_wave_logs_the_error_and_the_path) {
    SoundHarness h;
    h.folder.write("sounds/menu/bad.wav", "not a sound at all");
    Game& g = h.start();
    g.makesound(h.folder.path + "/sounds/menu/bad.wav", 0, 0, 0, 5);
    // The three blanks after the path are part of the logged line, and the comparison is exact.
    EXPECT_EQ(h.logged(), (std::vector<std::string>{"error in setsound: not a wave file",
                                                    h.folder.path + "/sounds/menu/bad.wav   "}));
}

TEST(Sound, a_path_of_blanks_does_nothing_and_logs_nothing) {
    SoundHarness h;
    Game& g = h.start();
    std::string blanks = "   ";
    // setsound trims the caller's own string, so three blanks come back as an empty one. That is
    // why a named variable is passed, and an empty path ends the call before the file check that
    // would log it.
    g.setsound(3, blanks);
    EXPECT_EQ(blanks, "");
    EXPECT_TRUE(h.logged().empty());
}

TEST(Sound, explicit_slots_0_and_1_are_used_and_an_empty_slot_plays_nothing) {
    SoundHarness h;
    Game& g = h.start();
    g.makesound(h.folder.path + "/sounds/menu/arrows.wav", 0, 0, 0, 1);
    // Slot 0 holds nothing from start-up, so with no file to load there is no earlier sound to
    // fall back on and no play is recorded.
    g.makesound(h.folder.path + "/sounds/menu/nothing.wav", 0, 0, 0, 0);
    ASSERT_EQ(h.sound.plays.size(), 1u);
    EXPECT_EQ(h.sound.plays[0].slot, 1);
    // Plays into a slot named by the caller do not move the rotation on.
    EXPECT_EQ(g.nextbuffer, 0);
}

// The asked values come first, then what the slot must hold afterwards. An expected -1000 and 2000
// means the request was refused, as these are the levels set beforehand.
struct LevelCase {
    double volume, pan;
    int expectedvolume, expectedpan;
};

class Levels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(Levels, volume_and_pan_outside_their_range_leave_the_slot_as_it_was) {
    SoundHarness h;
    Game& g = h.start();
    g.makesound(h.folder.path + "/sounds/menu/arrows.wav", -1000, 2000, 0, 7);  // a known level first
    const LevelCase& c = GetParam();
    // Copies are needed because setvol writes the rounded volume back into its argument, and the
    // parameter is const.
    double volume = c.volume, pan = c.pan;
    g.setvol(7, volume);
    g.setpan(7, pan);
    // The device is played directly: another makesound would load the file anew and wipe out the
    // levels under test.
    h.sound.play(7, false);
    ASSERT_EQ(h.sound.plays.size(), 2u);
    EXPECT_EQ(h.sound.plays[1].volume, c.expectedvolume);
    EXPECT_EQ(h.sound.plays[1].pan, c.expectedpan);
}

TEST(Sound, each_play_loads_the_file_anew_at_full_volume_and_centred) {
    SoundHarness h;
    Game& g = h.start();
    g.makesound(h.folder.path + "/sounds/menu/arrows.wav", -1000, 2000, 1, 7);
    // Volume 1 and pan 10001 are both refused, so the 0 and 0 expected below can come only from
    // the reload; without it the slot would still have -1000 and 2000.
    g.makesound(h.folder.path + "/sounds/menu/arrows.wav", 1, 10001, 0, 7);
    ASSERT_EQ(h.sound.plays.size(), 2u);
    EXPECT_EQ(h.sound.plays[0].volume, -1000);
    EXPECT_TRUE(h.sound.plays[0].loop);
    EXPECT_EQ(h.sound.plays[1].volume, 0);
    EXPECT_EQ(h.sound.plays[1].pan, 0);
}

// Both ends of each range are accepted: -5000 to 0 for the volume, -10000 to 10000 for the pan.
// The device gets whole numbers, and -2.5 arrives as -2.
INSTANTIATE_TEST_SUITE_P(Cases, Levels,
                         ::testing::Values(LevelCase{0, 0, 0, 0}, LevelCase{1, 10001, -1000, 2000},
                                           LevelCase{-5001, -10001, -1000, 2000},
                                           LevelCase{-5000, -10000, -5000, -10000},
                                           LevelCase{-2.5, 10000, -2, 10000}));

TEST(Sound, setvol_hands_back_the_volume_rounded_to_two_decimals) {
    SoundHarness h;
    Game& g = h.start();
    double w = -12.345;
    g.setvol(2, w);
    // Rounding halves away from zero would give -12.35 here.
    EXPECT_DOUBLE_EQ(w, -12.34);
}

// The scripted mode's device, like the real ones, reads a file once a run: a file changed on the disk
// after it was loaded still plays as it was read, and one that failed is read again the next time.
TEST(Sound, a_file_is_read_once_a_run_and_a_failed_one_is_tried_again) {
    SoundHarness h;
    h.folder.write("sounds/menu/late.wav", "not yet a sound");
    Game& g = h.start();
    const std::string saved = h.folder.path + "/sounds/game/saved.wav";
    const std::string late = h.folder.path + "/sounds/menu/late.wav";
    g.makesound(saved, 0, 0, 0, 5);
    // Slot 6 can still play this file after the overwrite because its content was kept when slot 5
    // loaded it.
    h.folder.write("sounds/game/saved.wav", "overwritten");
    g.makesound(saved, 0, 0, 0, 6);
    g.makesound(late, 0, 0, 0, 7);
    h.folder.write("sounds/menu/late.wav", wavefile());
    g.makesound(late, 0, 0, 0, 8);
    ASSERT_EQ(h.sound.plays.size(), 4u);
    EXPECT_EQ(h.sound.plays[1].slot, 6);
    EXPECT_NE(h.sound.plays[1].path.find("saved.wav"), std::string::npos);
    EXPECT_NE(h.sound.plays[2].path.find("arrows.wav"), std::string::npos);  // what slot 7 held
    EXPECT_EQ(h.sound.plays[3].slot, 8);
    EXPECT_NE(h.sound.plays[3].path.find("late.wav"), std::string::npos);
    // A single pair of lines: the overwritten file raised no error, and the second try at late.wav
    // succeeded.
    EXPECT_EQ(h.logged(), (std::vector<std::string>{"error in setsound: not a wave file", late + "   "}));
}
