// Saves that are cut short: the program killed while saving, a full disk, a folder that cannot be
// written. Each time the game saved before is found whole, or the new one is.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "harness.h"
#include "state/savefile.h"

namespace {

// Fills slots 1 to 3 so that two calls with other arguments give saves that differ in the mission,
// names, points and abilities. The ability count goes back to 0 first, so a second call replaces
// the list instead of adding to it.
void roster(Game& g, const std::string& name, int points) {
    g.mission = points;
    for (int s = 1; s <= 3; s++) {
        g.Mob[s].name = name + std::to_string(s);
        g.Mob[s].aliance = 1;
        g.Mob[s].upgradepoints = points;
        g.Mob[s].abilitycount = 0;
        // Long texts make each save long enough to be cut in the middle.
        g.Mob[s].spawn = std::string(20000, static_cast<char>('a' + s));
        for (int j = 0; j < 40; j++) g.give(s, "Ability" + std::to_string(j), points);
    }
}

// The exact bytes a save of the game's present state should have, built without touching the disk.
// Mob counts from 1 and the save's roster from 0, so Mob[1] goes to roster[0].
std::string saved(Game& g) {
    SaveData data;
    data.mission = g.mission;
    data.stext = g.stext;
    for (int s = 1; s <= 3; s++) data.roster[static_cast<size_t>(s - 1)] = g.Mob[s];
    return formatsave(data);
}

}  // namespace

TEST(KilledSave, a_kill_at_any_moment_leaves_the_old_save_or_the_new_one_whole) {
    Harness h;
    Game& g = h.start();
    roster(g, "Old", 1);
    const std::string old = saved(g);
    roster(g, "New", 2);
    const std::string fresh = saved(g);
    std::mt19937 draw(12345);
    int sawold = 0, sawnew = 0;
    for (int round = 0; round < 1000; round++) {
        // Each round starts from the old save, so finding the new one proves that this round's
        // child put it there.
        h.folder.write("game.sav", old);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child inherits the "New" roster set before the fork.
            for (;;) g.savegame("game.sav");  // killed somewhere in here
        }
        std::this_thread::sleep_for(std::chrono::microseconds(draw() % 3000));
        kill(child, SIGKILL);
        int status = 0;
        // The child must be gone before the file is read, or it could still be replacing it.
        waitpid(child, &status, 0);
        const std::string found = h.folder.read("game.sav");
        ASSERT_TRUE(found == old || found == fresh) << "round " << round << ": a damaged save of " << found.size()
                                                    << " bytes";
        (found == old ? sawold : sawnew)++;
    }
    // Both outcomes happened, so the kills did land in the middle of saving.
    EXPECT_GT(sawnew, 0);
    RecordProperty("old_saves_found", sawold);
    RecordProperty("new_saves_found", sawnew);
}

TEST(KilledSave, a_full_disk_says_so_and_keeps_the_old_save) {
    Harness h;
    Game& g = h.start();
    roster(g, "Old", 1);
    g.savegame("game.sav");
    const std::string old = h.folder.read("game.sav");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal would kill the child at the size limit; ignored, it lets the
        // write fail with an error, as on a full disk. The limit of 4096 bytes is far below the
        // 60000 characters of the three spawn texts, and binds the child alone.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        roster(g, "New", 2);
        h.recorder.clear();
        g.savegame("game.sav");
        const auto said = h.lines("say");
        // The child's recorder is its own copy, so the verdict returns as the exit status.
        _exit(said == std::vector<std::string>{"Error saving game."} ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the full disk was not reported";
    EXPECT_EQ(h.folder.read("game.sav"), old);
}

TEST(KilledSave, a_data_folder_that_cannot_be_written_costs_nothing_but_the_files) {
    // The kernel lets nobody create entries in /proc, not even root.
    const std::string nowhere = "/proc/vantrel-cannot-write-here";
    Harness h(GameSetup{.programpath = nowhere});
    const Recorder& recorder = h.recorder;
    Game& g = h.open();
    g.speechmode = 1;
    g.saveprogress();
    g.savegame("game.sav");
    g.loadgame("game.sav");
    EXPECT_NE(std::find(recorder.lines.begin(), recorder.lines.end(), "say: File not found."), recorder.lines.end());
    EXPECT_NE(std::find(recorder.lines.begin(), recorder.lines.end(), "say: Error saving game."), recorder.lines.end());
    EXPECT_EQ(g.speechmode, 1);
}
