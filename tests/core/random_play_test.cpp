// Random keys through every menu and mission: the game stays sound after each of them.
#include "harness.h"
#include "stress/random_play.h"

TEST(RandomPlay, thousands_of_random_keys_leave_the_game_sound) {
    for (unsigned long long seed : {1ull, 2ull, 3ull, 4ull}) {
        TempFolder folder;
        const RandomPlayResult result = randomplay(seed, 20000, folder.path);
        EXPECT_EQ(result.fault, "") << "replay:\n" << result.script.substr(0, 2000);
        EXPECT_EQ(result.keys, 20000);
    }
}

TEST(RandomPlay, a_fault_comes_with_a_replay_that_starts_from_an_empty_folder) {
    TempFolder folder;
    const RandomPlayResult result = randomplay(9, 50, folder.path);
    EXPECT_EQ(result.script.rfind("# random play, seed 9", 0), 0u);
    // One line a key or click, plus the dialogs' answers and the heading.
    EXPECT_GE(std::count(result.script.begin(), result.script.end(), '\n'), 51);
}
