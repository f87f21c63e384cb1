// S, the sonar: the order of the sweep, each tone's name, pan and time, who is left out or softer, the
// device's slots it plays in, and the key outside a mission and with the cues turned off.
#include "board_builder.h"
#include "contract/keycodes.h"
#include "frontend/menucodes.h"
#include "menus_helpers.h"
#include "state/sides.h"

namespace {

// A board of 4 by 3: the selected hero Ann at B 3, Dan beside her, Bo at B 1, Carla at A 2, Tony at D 1.
struct SonarBoard : Board {
    // The order of the calls fixes the slots that the tests below write to: Ann 1, Bo 2, Carla 3,
    // Tony 4, Dan 5. The menu is set to menunone because the S key sounds nothing while a menu
    // such as the Main menu is open.
    SonarBoard() : Board(4, 3) {
        hero("Ann", 2, 3);
        hero("Bo", 2, 1);
        enemy("Carla", 1, 2);
        enemy("Tony", 4, 1);
        hero("Dan", 2, 3);
        g.menu = menunone;
        g.lookmode = lookcursor;
    }
    std::vector<std::string> cues() { return harness.lines("cue"); }
};

// The sweep's four edge clicks after the people, for Ann's board.
const std::vector<std::string> annsedges{"sonar-edge-3 pan -0.375", "sonar-edge-3 pan 0.625", "sonar-edge-0 pan 0",
                                         "sonar-edge-4 pan 0"};

// The waits of the sounds handed to the device, in milliseconds from the key, in the order played.
std::vector<int> waits(const RecordingSound& sound) {
    std::vector<int> delays;
    for (const auto& play : sound.plays) delays.push_back(play.delay);
    return delays;
}

}  // namespace

TEST(Sonar, sweeps_column_by_column_from_the_west_each_from_the_north_then_clicks_the_four_edges) {
    SonarBoard b;
    b.g.keypress(keyS, 0);
    // The number in a name is the row, and "enemy" or "hero" the side. Ann and Dan share B 3 and
    // each get a tone, so the selected hero is heard too. The edges come west, east, north, south:
    // the first two carry Ann's row 3, the north is row 0 and the south row 4, one past the last.
    // The west edge lies at column 0.5, so its pan is (0.5 - 2) / 4 = -0.375, and the east at 4.5,
    // giving 0.625.
    EXPECT_EQ(b.cues(), (std::vector<std::string>{"sonar-enemy-2 pan -0.25", "sonar-hero-1 pan 0", "sonar-hero-3 pan 0",
                                                  "sonar-hero-3 pan 0", "sonar-enemy-1 pan 0.5", "sonar-edge-3 pan -0.375",
                                                  "sonar-edge-3 pan 0.625", "sonar-edge-0 pan 0", "sonar-edge-4 pan 0"}));
    EXPECT_EQ(b.harness.lines("say"), std::vector<std::string>{});  // the sounds are the whole answer
}

// The pan is (column - hero's column) / columns. On five columns with the hero in the first and
// Tony in the fifth it is 4 / 5 = 0.8, so nobody on the board reaches a full 1. A third is written
// with four decimals, and a board of one column gives 0.
TEST(Sonar, the_pan_is_the_columns_distance_from_the_selected_heros_in_board_widths) {
    const struct {
        int columns, herocolumn, column;
        const char* pan;
    } cases[] = {{5, 3, 3, "0"}, {5, 3, 1, "-0.4"}, {5, 3, 5, "0.4"}, {5, 1, 5, "0.8"},
                 {5, 5, 1, "-0.8"}, {4, 2, 3, "0.25"}, {3, 1, 2, "0.3333"}, {1, 1, 1, "0"}};
    for (const auto& c : cases) {
        Board b(c.columns, 2);
        b.hero("Ann", c.herocolumn, 2);
        // Tony stays in row 1 in each case, so his tone keeps its name and only the pan differs.
        b.enemy("Tony", c.column, 1);
        b.g.menu = menunone;
        b.g.sonar();
        const auto cues = b.harness.lines("cue");
        const std::string tony = std::string("sonar-enemy-1 pan ") + c.pan;
        EXPECT_NE(std::find(cues.begin(), cues.end(), tony), cues.end())
            << c.columns << " " << c.herocolumn << " " << c.column;
    }
}

TEST(Sonar, the_pan_follows_the_hero_that_is_selected) {
    SonarBoard b;
    // Eve is at D 2, so each pan is now measured from column 4: Carla's is (1 - 4) / 4 = -0.75.
    // The west and east edges also change to Eve's row 2.
    b.g.selected = b.hero("Eve", 4, 2);
    b.g.sonar();
    EXPECT_EQ(b.cues(),
              (std::vector<std::string>{"sonar-enemy-2 pan -0.75", "sonar-hero-1 pan -0.5", "sonar-hero-3 pan -0.5",
                                        "sonar-hero-3 pan -0.5", "sonar-enemy-1 pan 0", "sonar-hero-2 pan 0",
                                        "sonar-edge-2 pan -0.875", "sonar-edge-2 pan 0.125", "sonar-edge-0 pan 0",
                                        "sonar-edge-4 pan 0"}));
}

TEST(Sonar, the_knocked_out_and_those_still_to_come_are_left_out_the_dazed_and_netted_sound_softer) {
    const struct {
        const char* what;
        std::function<void(MobRecord&)> make;
        std::vector<std::string> tony;  // Tony's cue, or none
    } cases[] = {
        {"standing", [](MobRecord&) {}, {"sonar-enemy-1 pan 0.5"}},
        {"dazed", [](MobRecord& m) { m.status = "[Dazed]"; }, {"sonar-enemy-1-soft pan 0.5"}},
        {"netted", [](MobRecord& m) { m.status = "[Netted][Netted]"; }, {"sonar-enemy-1-soft pan 0.5"}},
        {"pinned", [](MobRecord& m) { m.status = "[Pinned]"; }, {"sonar-enemy-1 pan 0.5"}},
        {"knocked out", [](MobRecord& m) { m.health = 0; }, {}},
        {"still to come",
         [](MobRecord& m) {
             // Someone still to come has health 0 like the knocked out; spawntime is what sets the
             // two apart, and neither is sounded.
             m.health = 0;
             m.spawntime = 3;
         },
         {}},
        {"of no side", [](MobRecord& m) { m.aliance = sidenone; }, {}},
        {"off the board", [](MobRecord& m) { m.a = 0; }, {}},
    };
    for (const auto& c : cases) {
        SonarBoard b;
        // Slot 4 is Tony.
        c.make(b.g.Mob[4]);
        b.g.sonar();
        std::vector<std::string> want{"sonar-enemy-2 pan -0.25", "sonar-hero-1 pan 0", "sonar-hero-3 pan 0",
                                      "sonar-hero-3 pan 0"};
        // Tony stands alone in the last column, so his cue, if there is one, belongs after the
        // other people and before the edges.
        want.insert(want.end(), c.tony.begin(), c.tony.end());
        want.insert(want.end(), annsedges.begin(), annsedges.end());
        EXPECT_EQ(b.cues(), want) << c.what;
    }
}

TEST(Sonar, a_dazed_hero_sounds_softer_too) {
    SonarBoard b;
    b.g.Mob[2].status = "[Dazed][Dazed]";
    b.g.sonar();
    // Bo, in slot 2, is second in the sweep, after Carla in column A. Two tags of dazing make him
    // no softer than one.
    EXPECT_EQ(b.cues()[1], "sonar-hero-1-soft pan 0");
}

TEST(Sonar, however_many_stand_on_the_board_the_sweep_ends_within_a_second_in_the_sonars_slots) {
    for (const int people : {1, 5, 12, 26, 40}) {
        Board b(15, 15);
        // Fills the board row by row, 15 to a row, so 40 people reach into the third row.
        for (int k = 0; k < people; k++) b.hero("P" + std::to_string(k), 1 + k % 15, 1 + k / 15 % 15);
        // Rows 0 and 16 are included for the north and south edges, which lie one step outside the
        // 15 rows. With the files there, the count of sounds played can be compared with the count
        // of cues.
        for (int row = 0; row <= 16; row++) {
            b.harness.folder.write("sounds/cues/sonar-hero-" + std::to_string(row) + ".wav", wavefile());
            b.harness.folder.write("sounds/cues/sonar-edge-" + std::to_string(row) + ".wav", wavefile());
        }
        b.g.menu = menunone;
        b.g.sonar();
        const auto cues = b.harness.lines("cue");
        // Four slots are kept for the edges; people beyond the remaining slots go unheard, so a
        // crowd cannot push the edges out.
        const size_t sounded = std::min(people, sonarslots - 4) + 4u;
        ASSERT_EQ(cues.size(), sounded) << people;
        // Starts below 0 because the first sound has no wait at all.
        int last = -1;
        for (const int wait : waits(b.harness.sound)) {
            EXPECT_GT(wait, last) << wait;  // one after another, never two at once
            last = wait;
        }
        // The last sound may start at 930 at the latest. At the 110 milliseconds between the
        // sounds of a nine-sound sweep, a tenth would start at 990, so a fuller sweep has to
        // narrow its gaps.
        EXPECT_LE(last + 70, 1000) << people;  // the last sound, a tone at most, ends within the second
        ASSERT_EQ(b.harness.sound.plays.size(), sounded);
        for (size_t k = 0; k < sounded; k++) {
            const auto& play = b.harness.sound.plays[k];
            // Each sound has a slot to itself, in the order of the sweep, so a later one does not
            // replace one still playing.
            EXPECT_EQ(play.slot, firstsonarslot + static_cast<int>(k));
            EXPECT_FALSE(play.loop);
        }
    }
}

TEST(Sonar, plays_each_tone_in_its_slot_with_its_pan_after_its_wait_at_the_sound_level) {
    SonarBoard b;
    // Seven files serve nine sounds: Ann and Dan share a tone, and so do the west and east edges.
    for (const char* name : {"sonar-enemy-2", "sonar-hero-1", "sonar-hero-3", "sonar-enemy-1", "sonar-edge-3",
                             "sonar-edge-0", "sonar-edge-4"})
        b.harness.folder.write(std::string("sounds/cues/") + name + ".wav", wavefile());
    b.g.soundlevel = 8;
    b.g.sonar();
    const auto& plays = b.harness.sound.plays;
    ASSERT_EQ(plays.size(), 9u);
    EXPECT_EQ(plays[0].slot, 60);
    // The device takes the pan in ten-thousandths: Carla's -0.25 becomes -2500, and Tony's 0.5
    // becomes 5000 below.
    EXPECT_EQ(plays[0].pan, -2500);
    EXPECT_EQ(plays[0].delay, 0);
    EXPECT_EQ(plays[0].volume, -1000);  // 5 decibels a level, as every sound of the game
    EXPECT_NE(plays[0].path.find("sonar-enemy-2.wav"), std::string::npos);
    EXPECT_EQ(plays[4].pan, 5000);
    // The sounds start 110 milliseconds apart, so the ninth waits 8 * 110 = 880.
    EXPECT_EQ(waits(b.harness.sound), (std::vector<int>{0, 110, 220, 330, 440, 550, 660, 770, 880}));
    EXPECT_EQ(plays[8].slot, 68);
    EXPECT_NE(plays[8].path.find("sonar-edge-4.wav"), std::string::npos);
    for (const auto& play : plays) EXPECT_GE(play.slot, 60);
}

TEST(Sonar, works_in_hero_mode_and_leaves_the_options_menu_where_it_was) {
    SonarBoard b;
    b.g.lookmode = lookhero;
    // The list is built before the menu opens, so that position 1 is a real option for the key to
    // leave alone.
    b.g.listoptions(0);
    b.g.menu = menuoptions;
    b.g.menupos = 1;
    b.g.keypress(keyS, 0);
    EXPECT_EQ(b.cues().size(), 9u);
    EXPECT_EQ(b.g.menu, menuoptions);
    EXPECT_EQ(b.g.menupos, 1);
}

TEST(Sonar, outside_a_mission_says_so_and_sounds_nothing) {
    for (const int menu : {menumain, menuhideout, menucreation, menuupgrade}) {
        // The board is full here as well, so the silence comes from the menu and not from a lack
        // of people.
        SonarBoard b;
        b.g.menu = menu;
        b.g.keypress(keyS, 0);
        EXPECT_EQ(b.harness.lines("say"), std::vector<std::string>{"No mission is under way."}) << menu;
        EXPECT_EQ(b.cues(), std::vector<std::string>{}) << menu;
    }
}

TEST(Sonar, sounds_with_the_cues_turned_off_since_the_player_asked_for_it) {
    SonarBoard b;
    b.g.keypress(keyF9, 0);
    ASSERT_FALSE(b.g.cueson);
    // Clears what F9 itself caused, so that the count below is of the sweep alone.
    b.harness.recorder.clear();
    b.g.keypress(keyS, 0);
    EXPECT_EQ(b.cues().size(), 9u);
}

TEST(Sonar, the_help_names_the_key_on_the_board_and_only_there) {
    SonarBoard b;
    const auto board = b.g.helplines();
    EXPECT_TRUE(std::any_of(board.begin(), board.end(), [](const std::string& l) {
        return l.find("S sounds everyone on the board") != std::string::npos;
    }));
    // The help depends on the menu at the moment it is asked for, so it has to be fetched again
    // after this change.
    b.g.menu = menumain;
    const auto main = b.g.helplines();
    EXPECT_FALSE(std::any_of(main.begin(), main.end(),
                             [](const std::string& l) { return l.find("S sounds") != std::string::npos; }));
}

TEST(Sonar, a_board_from_a_file_larger_than_any_mission_still_sounds_only_tones_it_has_with_pans_in_range) {
    Board b(20, 20);
    // Her column 25 is taken as 20, which puts Tony and Joe at pan 0 and the west edge at (0.5 -
    // 20) / 20 = -0.975; measured from 25 it would be -1.225, past the end of the range. Her row
    // 17 is taken as 15 for the two side edges.
    b.hero("Ann", 25, 17);  // off the board: her column and row are taken onto it
    // Row 18 is past the last row with a tone, so Tony is left out, while Joe in row 15 is still
    // heard.
    b.enemy("Tony", 20, 18);
    b.enemy("Joe", 20, 15);
    b.g.menu = menunone;
    b.g.sonar();
    EXPECT_EQ(b.harness.lines("cue"),
              (std::vector<std::string>{"sonar-enemy-15 pan 0", "sonar-edge-15 pan -0.975", "sonar-edge-15 pan 0.025",
                                        "sonar-edge-0 pan 0", "sonar-edge-16 pan 0"}));
}
