// Whole missions through the scripted mode, compared line by line with the transcripts beside the
// scripts in tests/transcripts. VANTREL_UPDATE_TRANSCRIPTS=1 writes the transcripts anew instead.
#include <cstdlib>

#include "harness.h"
#include "platform/script/script.h"
#include "state/savefile.h"

namespace {

// Built from the source folder fixed at compile time, so the tests find their files whatever
// directory they are run from.
const std::string folder = std::string(VANTREL_SOURCE_DIR) + "/tests/transcripts/";

std::string readfile(const std::string& path) {
    // Binary mode keeps line endings as they are stored. A file that cannot be opened reads as
    // empty text, which the caller has to check for.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs tests/transcripts/NAME.script in `dir` with seed 7 and compares its output with NAME.expected.
void replay(const std::string& name, const TempFolder& dir) {
    const std::string script = readfile(folder + name + ".script");
    // Catches a missing or misnamed script, which would otherwise run as a script with no keys.
    // The ASSERT macros return from the function they stand in, so this helper has to return void.
    ASSERT_FALSE(script.empty()) << name;
    std::istringstream in(script);
    std::ostringstream out, err;
    RunOptions options;
    // Both paths lead to the test's own folder, so a game.sav put there beforehand is the one the
    // run loads.
    options.apppath = options.datapath = dir.path;
    options.seed = 7;
    runscript(in, out, err, options);
    EXPECT_EQ(err.str(), "") << name;
    const char* update = std::getenv("VANTREL_UPDATE_TRANSCRIPTS");
    // Only the exact value 1 rewrites the transcript; with any other value, or none, the
    // comparison runs.
    if (update != nullptr && std::string(update) == "1") {
        std::ofstream(folder + name + ".expected", std::ios::binary) << out.str();
        return;
    }
    const std::string expected = readfile(folder + name + ".expected");
    // Line by line, so that a difference names its line.
    std::istringstream want(expected), got(out.str());
    std::string wantline, gotline;
    for (int line = 1; std::getline(want, wantline); line++) {
        // The expected text leads the loop, so output that stops early fails here with the number
        // of the line it lacks. Extra output is caught after the loop, as is any output at all
        // when the expected file is missing or empty.
        ASSERT_TRUE(static_cast<bool>(std::getline(got, gotline))) << name << " ends before line " << line;
        ASSERT_EQ(gotline, wantline) << name << " line " << line;
    }
    EXPECT_FALSE(static_cast<bool>(std::getline(got, gotline))) << name << " goes on: " << gotline;
}

}  // namespace

TEST(MissionTranscripts, test_mission_story_every_tile_and_every_option_of_both_heroes) {
    // A new folder for each test, so no save carries over from one transcript to another.
    TempFolder dir;
    replay("test_mission_tour", dir);
}

TEST(MissionTranscripts, cancelled_directions_a_move_off_the_board_a_dive_and_a_move) {
    TempFolder dir;
    replay("test_mission_moves", dir);
}

TEST(MissionTranscripts, a_hook_past_two_enemies_then_crouching_over_one_and_holding_back) {
    TempFolder dir;
    replay("test_mission_hook", dir);
}

TEST(MissionTranscripts, a_dive_for_more_distance_onto_an_enemy_who_is_then_sized_up) {
    TempFolder dir;
    replay("test_mission_target", dir);
}

TEST(MissionTranscripts, a_campaign_mission_begun_from_the_hideout_with_its_story_tiles_and_options) {
    TempFolder dir;
    SaveData save;
    MobRecord& kara = save.roster[0];
    kara.name = "Kara";
    kara.gender = 2;
    kara.aliance = 1;
    kara.type = 1;
    kara.health = kara.maxhealth = 8;
    kara.fight = kara.maxfight = 4;
    // Abilities are stored from index 1, so a count of 3 covers indexes 1 to 3.
    kara.abilitycount = 3;
    kara.abilityname[1] = "Pin";
    kara.abilityuses[1] = 1;
    kara.abilityname[2] = "Dive";
    kara.abilityuses[2] = 2;
    kara.abilityname[3] = "Net";
    kara.abilityuses[3] = 1;
    // The save has to be written before the replay, since the script begins at the hideout with
    // Kara already recruited.
    dir.write("game.sav", formatsave(save));
    replay("campaign_mission", dir);
}

TEST(MissionTranscripts, a_fight_at_the_end_of_turn_then_a_dive_out_of_it) {
    TempFolder dir;
    replay("test_mission_fight", dir);
}

TEST(MissionTranscripts, finding_the_way_by_ear_on_the_test_mission_and_on_mission_1) {
    TempFolder dir;
    replay("finding_your_way", dir);
}

TEST(MissionTranscripts, the_sonar_on_the_test_mission_in_both_modes_and_on_mission_1) {
    TempFolder dir;
    replay("sonar_sweep", dir);
}
