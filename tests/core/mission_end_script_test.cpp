// Missions played to their end through the keys alone: mission 1 won and lost, the test mission lost.
#include <algorithm>

#include "harness.h"
#include "platform/script/script.h"
#include "state/savefile.h"

namespace {

std::vector<std::string> play(const std::string& name, const TempFolder& dir, unsigned seed = 7) {
    std::ifstream file(std::string(VANTREL_SOURCE_DIR) + "/tests/transcripts/" + name + ".script");
    std::ostringstream out, err;
    RunOptions options;
    options.apppath = options.datapath = dir.path;
    options.seed = seed;
    runscript(file, out, err, options);
    EXPECT_EQ(err.str(), "") << name;
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The index of the first line from `from` on that begins with `start`; -1 when none does.
int find(const std::vector<std::string>& lines, const std::string& start, int from = 0) {
    for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); i++)
        if (lines[static_cast<size_t>(i)].rfind(start, 0) == 0) return i;
    return -1;
}

// Each end of turn is spoken once, whole, in one sentence group that opens with its number.
void expectturns(const std::vector<std::string>& lines, int turns) {
    for (int t = 1; t <= turns + 1; t++) {
        const std::string opening = "say:   -End of turn number " + std::to_string(t) + ".";
        const std::string number = "-End of turn number " + std::to_string(t) + ".";
        const auto count = std::count_if(lines.begin(), lines.end(),
                                         [&](const std::string& l) { return l.find(number) != std::string::npos; });
        EXPECT_EQ(count, t <= turns ? 1 : 0) << "end of turn " << t;
        EXPECT_EQ(find(lines, opening) != -1, t <= turns) << "end of turn " << t;
    }
}

}  // namespace

TEST(MissionOneByKeys, a_victory_pays_the_points_tells_the_closing_story_and_saves) {
    TempFolder dir;
    const std::vector<std::string> lines = play("mission1_victory", dir);
    expectturns(lines, 6);
    // The late punk is announced in the report of his turn.
    const int third = find(lines, "say:   -End of turn number 3.");
    ASSERT_NE(third, -1);
    EXPECT_NE(lines[static_cast<size_t>(third)].find(
                  "Punk Carlos emerges from the back room, after hearing the scuffle.   Location A, 2 and engaged Ann in "
                  "a fight."),
              std::string::npos);

    // Closing the last report runs the end check.
    const int sixth = find(lines, "say:   -End of turn number 6.");
    const int victory = find(lines, "msgbox: ", sixth);
    ASSERT_NE(victory, -1);
    EXPECT_EQ(lines[static_cast<size_t>(victory)], "msgbox: Mission complete! | Victory");
    const int story = find(lines, "story: Sirens from the ambulance can be heard in the distance", victory);
    ASSERT_NE(story, -1);
    EXPECT_NE(lines[static_cast<size_t>(story)].find("Ann vanishes back into the darkness of the alley before he is "
                                                     "spotted by anyone.  Mission complete.  Press Escape to continue."),
              std::string::npos);
    EXPECT_EQ(find(lines, "say: Victory.", story), story + 1);
    EXPECT_EQ(lines.back(), "say: Back at the hideout.");

    SaveData saved;
    ASSERT_TRUE(parsesave(dir.read("game.sav"), saved));
    EXPECT_EQ(saved.mission, 1);
    const MobRecord& ann = saved.roster[0];
    EXPECT_EQ(ann.name, "Ann");
    EXPECT_EQ(ann.upgradepoints, 3);  // one point for each punk she knocked out
    EXPECT_EQ(ann.earned, 8);         // the bonus, paid out at the next won mission
    for (int j = 1; j <= ann.abilitycount; j++)
        EXPECT_EQ(ann.abilityuses[j], ann.abilitysaved[j]) << ann.abilityname[j];
}

TEST(MissionOneByKeys, a_defeat_returns_to_the_main_menu_without_saving) {
    TempFolder dir;
    const std::vector<std::string> lines = play("mission1_defeat", dir);
    expectturns(lines, 5);
    const int fifth = find(lines, "say:   -End of turn number 5.");
    const int defeat = find(lines, "msgbox: ", fifth);
    ASSERT_NE(defeat, -1);
    EXPECT_EQ(lines[static_cast<size_t>(defeat)], "msgbox: Mission failed! | Defeat");
    EXPECT_EQ(lines.back(), "say: Start new game");  // the next key walks the Main menu
    // The only save is the recruit's, made before the mission began: the defeat wrote nothing.
    SaveData data;
    ASSERT_TRUE(parsesave(dir.read("game.sav"), data));
    EXPECT_EQ(data.mission, 0);
    EXPECT_EQ(data.roster[0].aliance, 1);
    EXPECT_EQ(data.roster[0].maxhealth, data.roster[0].health);
    EXPECT_EQ(data.roster[0].earned, 0);
}

TEST(TestMissionByKeys, runs_turn_after_turn_to_its_end_with_every_late_arrival_at_its_turn) {
    TempFolder dir;
    // With this seed the two heroes, standing still, hold out for fourteen turns.
    const std::vector<std::string> lines = play("test_mission_to_the_end", dir, 5);
    expectturns(lines, 14);
    struct Arrival {
        int turn;
        std::string sentence;
    };
    const std::vector<Arrival> arrivals = {
        {3, "Gunman Vicky rushes in to help defend her boss. Location B, 5"},
        {4, "Gunman Moe wanders in, surprised to see the chaos. Location B, 5"},
        {6, "Shane bursts in through the back door.   Location E, 1"},
        {7, "Follows Shane in from the alley.   Location E, 1.  Follows Shane in from the alley.   Location E, 1."},
    };
    for (const Arrival& a : arrivals) {
        for (const std::string& line : lines) {
            if (line.find(a.sentence) == std::string::npos) continue;
            EXPECT_EQ(line.rfind("say:   -End of turn number " + std::to_string(a.turn) + ".  ", 0), 0u) << line;
        }
        EXPECT_NE(find(lines, "say:   -End of turn number " + std::to_string(a.turn) + "."), -1);
    }
    const int last = find(lines, "say:   -End of turn number 14.");
    EXPECT_EQ(lines[static_cast<size_t>(find(lines, "msgbox: ", last))], "msgbox: Mission failed! | Defeat");
    EXPECT_EQ(lines.back(), "say: Start new game");
}
