// The end of a mission: victory before defeat, the points paid out, the closing stories and the save.
#include "enemy_board.h"

namespace {

// Mission 1's board at its end: hero A earned `earned`, one enemy left with `health`.
struct EndBoard : EnemyBoard {
    EndBoard(int mission, double enemyhealth, double herohealth = 20) {
        g.mission = mission;
        hero("Kara", 1, 1, herohealth);
        g.Mob[1].earned = 2;
        g.Mob[1].upgradepoints = 1;
        g.give(1, "Dive", 4);
        g.Mob[1].abilitysaved[1] = 4;
        g.Mob[1].abilityuses[1] = 1;  // three dives spent in the mission
        g.mobcount = 3;
        enemy("Punk Jessie", 4, 3, 1, enemyhealth);
        g.turn = 5;
    }
};

}  // namespace

TEST(MissionEnd, who_is_still_in_the_fight) {
    struct Case {
        const char* what;
        double enemyhealth, herohealth;
        int enemyspawn;
        int menu;
        int herospawn = 0;  // after the check: 5 victory, 1 defeat, 0 play goes on
    };
    const std::vector<Case> cases = {
        {"enemy standing, hero standing", 3, 20, 0, 0},
        {"every enemy down", 0, 20, 0, 5},
        {"both sides down in the same turn: won", 0, 0, 0, 5},
        {"every hero down", 3, 0, 0, 1},
        {"an enemy still to arrive keeps the mission going", 0, 20, 6, 0},
        {"an arrival turn that has passed counts for nothing", 0, 20, 5, 5},
        {"a hero still to arrive keeps the mission going", 3, 0, 0, 0, 6},
    };
    for (const Case& c : cases) {
        EndBoard board(1, c.enemyhealth, c.herohealth);
        board[4].spawntime = c.enemyspawn;
        board[1].spawntime = c.herospawn;
        board.g.menu = 0;
        board.g.endcheck();
        EXPECT_EQ(board.g.menu, c.menu) << c.what;
        const std::vector<std::string> expected = c.menu == 5   ? std::vector<std::string>{"Mission complete! | Victory"}
                                                  : c.menu == 1 ? std::vector<std::string>{"Mission failed! | Defeat"}
                                                                : std::vector<std::string>{};
        EXPECT_EQ(board.lines("msgbox"), expected) << c.what;
    }
}

TEST(MissionEnd, a_won_mission_pays_the_points_once_and_gives_back_the_uses) {
    EndBoard board(1, 0);
    board.g.endcheck();
    EXPECT_EQ(board[1].upgradepoints, 3);
    EXPECT_EQ(board[1].earned, 8);  // the bonus, paid at the next won mission
    EXPECT_EQ(board[1].abilityuses[1], 4);
    EXPECT_EQ(board.g.lookmode, 0);
    EXPECT_EQ(board.g.menupos, 0);
    EXPECT_TRUE(board.folder.exists("game.sav"));
    EXPECT_EQ(board.g.focus, Focus::storylabel);

    // The next won mission pays the bonus and nothing twice.
    board.g.mission = 2;
    board.g.menu = 0;
    board.g.endcheck();
    EXPECT_EQ(board[1].upgradepoints, 11);
    EXPECT_EQ(board[1].earned, 8);
}

TEST(MissionEnd, each_mission_ends_its_own_way) {
    struct Case {
        int mission;
        std::string word, firstline;
        bool saved;
        int bonus;
    };
    const std::vector<Case> cases = {
        {0, "Victory.", "This testing mission has no exit story.\r\n\r\n", false, 0},
        {1, "Victory.", "Sirens from the ambulance can be heard in the distance", true, 8},
        {2, "Victory", "A hard backhand slap across the face wakes Albert up.", true, 8},
        {3, "", "", false, 0},
    };
    for (const Case& c : cases) {
        EndBoard board(c.mission, 0);
        board.g.endcheck();
        EXPECT_EQ(board.g.menu, 5);
        EXPECT_EQ(board.folder.exists("game.sav"), c.saved) << c.mission;
        EXPECT_EQ(board[1].earned, c.bonus) << c.mission;
        const std::vector<std::string> stories = board.lines("story");
        const std::vector<std::string> said = board.lines("say");
        if (c.word.empty()) {
            EXPECT_TRUE(stories.empty());
            EXPECT_EQ(said, std::vector<std::string>{""});
            continue;
        }
        ASSERT_EQ(stories.size(), 1u);
        // The box holds the text as written; the transcript shows its line breaks escaped.
        EXPECT_EQ(board.g.storylabel.text.rfind(c.firstline, 0), 0u) << board.g.storylabel.text;
        const std::string last = "Mission complete.  Press Escape to continue.\r\n\r\n";
        EXPECT_EQ(board.g.storylabel.text.substr(board.g.storylabel.text.size() - last.size()), last);
        EXPECT_EQ(said, (std::vector<std::string>{"", c.word}));
    }
}
