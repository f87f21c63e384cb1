// Missions played turn after turn by the end of turn and the end check alone.
#include <algorithm>

#include "enemy_board.h"
#include "stress/soundness.h"

namespace {

// Ends turns until the mission is won or lost, at most `limit` turns; what each turn said, by turn.
std::vector<std::string> playidle(Game& g, int limit) {
    // The empty entry at index 0 makes the index equal the turn number when play starts at turn 0.
    // A later call on the same game counts from 1 again, so its result should be read from the
    // back.
    std::vector<std::string> said(1);
    // Modes 0 and 3 are the ones in which play goes on. The end check sets 1 for a defeat or 5 for
    // a victory, and either stops the loop.
    for (int k = 0; k < limit && (g.menu == 0 || g.menu == 3); k++) {
        g.endturn();
        // The report is stored and the board checked before the end check runs, since that may pay
        // points, change the mode and open a story.
        said.push_back(g.listtext);
        EXPECT_EQ(soundness(g), "") << "turn " << g.turn;
        g.endcheck();
    }
    return said;
}

// The turns whose report holds the text.
std::vector<int> turnssaying(const std::vector<std::string>& said, const std::string& text) {
    std::vector<int> turns;
    // Starts at 1 to skip the placeholder, so the numbers returned are turn numbers.
    for (size_t t = 1; t < said.size(); t++)
        if (said[t].find(text) != std::string::npos) turns.push_back(static_cast<int>(t));
    return turns;
}

}  // namespace

TEST(MissionPlay, the_test_mission_runs_to_its_end_with_the_late_arrivals_at_their_turns) {
    struct Arrival {
        int turn;
        std::string sentence;
    };
    const std::vector<Arrival> arrivals = {
        {3, "Gunman Vicky rushes in to help defend her boss. Location B, 5"},
        {4, "Gunman Moe wanders in, surprised to see the chaos. Location B, 5"},
        {6, "Shane bursts in through the back door.   Location E, 1"},
        {7, "Follows Shane in from the alley.   Location E, 1"},
    };
    int longest = 0;
    // Several seeds give fights of different lengths, and the checks below adapt to the turn on
    // which each one ended.
    for (unsigned seed : {1u, 2u, 11u, 12u, 13u}) {
        Harness harness;
        Game& g = harness.start();
        g.random.seed(seed);
        g.mission = 0;
        g.menu = 0;
        g.startusout();
        // Hardier heroes, so that the mission outlasts the last arrivals although they never act.
        g.Mob[1].health = g.Mob[1].maxhealth = 100;
        g.Mob[2].health = g.Mob[2].maxhealth = 100;
        const std::vector<std::string> said = playidle(g, 200);
        ASSERT_TRUE(g.menu == 1 || g.menu == 5) << "seed " << seed << ": the mission never ended";
        EXPECT_EQ(harness.lines("msgbox"),
                  std::vector<std::string>{g.menu == 1 ? "Mission failed! | Defeat" : "Mission complete! | Victory"});
        const int turns = static_cast<int>(said.size()) - 1;
        longest = std::max(longest, turns);
        // An arrival is expected exactly once if the mission lasted until its turn, and not at all
        // otherwise. A mission of five turns would have to report Vicky on 3 and Moe on 4, and
        // neither of the later two sentences.
        for (const Arrival& a : arrivals)
            EXPECT_EQ(turnssaying(said, a.sentence), turns >= a.turn ? std::vector<int>{a.turn} : std::vector<int>{})
                << "seed " << seed << ": " << a.sentence;
        for (int t = 1; t <= turns; t++)
            EXPECT_EQ(said[static_cast<size_t>(t)].rfind("  -End of turn number " + std::to_string(t) + ".", 0), 0u);
    }
    // Without this the test could pass with missions too short to reach the last arrival, on turn
    // 7.
    EXPECT_GE(longest, 7);
}

TEST(MissionPlay, mission_one_won_after_the_late_punk_arrived_tells_its_story_and_saves) {
    Harness harness;
    Game& g = harness.start();
    // A reference into the board, so the checks at the end see what the mission did to this same
    // record.
    MobRecord& kara = g.Mob[1];
    kara.name = "Kara";
    kara.gender = 2;
    kara.aliance = 1;
    kara.type = 1;
    kara.maxhealth = 40;
    kara.maxfight = 6;
    kara.earned = 3;
    g.mission = 1;
    g.menu = 0;
    g.startusout();
    ASSERT_EQ(g.Mob[4].name, "Punk Jessie");
    // The two punks present from the start are beaten; the third still has to come in.
    g.Mob[4].health = 0;
    g.Mob[5].health = 0;
    // With both punks down, only the third one's coming arrival keeps the mission open, so two
    // turns must pass without a message box.
    std::vector<std::string> said = playidle(g, 2);
    EXPECT_EQ(g.menu, 0);
    EXPECT_TRUE(harness.lines("msgbox").empty());
    said = playidle(g, 1);
    ASSERT_EQ(g.turn, 3);
    EXPECT_NE(said.back().find("Punk Carlos emerges from the back room, after hearing the scuffle."), std::string::npos)
        << said.back();
    // The end check inside turn 3 found Carlos standing and let play go on. Knocking him out and
    // calling the check directly ends the mission without another turn.
    g.Mob[6].health = 0;
    g.endcheck();
    EXPECT_EQ(harness.lines("msgbox"), std::vector<std::string>{"Mission complete! | Victory"});
    EXPECT_EQ(g.menu, 5);
    // The 3 points earned beforehand are paid out first, and only then is earned set to the bonus
    // of 8 for the next won mission.
    EXPECT_EQ(kara.upgradepoints, 3);
    EXPECT_EQ(kara.earned, 8);
    ASSERT_TRUE(harness.folder.exists("game.sav"));
    const std::vector<std::string> stories = harness.lines("story");
    ASSERT_FALSE(stories.empty());
    EXPECT_NE(stories.back().find("Kara vanishes back into the darkness of the alley before she is spotted by anyone."),
              std::string::npos);
}
