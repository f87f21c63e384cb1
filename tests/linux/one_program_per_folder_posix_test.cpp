// Two programs started at once on one data folder, as a player who starts the game twice: one of
// them plays, the other says why it cannot and ends, and the save the first one makes is whole.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <set>

#include "contract/system.h"
#include "harness.h"
#include "state/savefile.h"

namespace {

const std::string welcomeline = "say: " + welcome;
const std::string refusal = "say: Vantrel is already running from this folder.";

// The program in the scripted mode on `dir`, its keys written to `keys` and its lines read from `lines`.
struct Running {
    pid_t pid = -1;
    int keys = -1;
    FILE* lines = nullptr;

    std::string line() {
        char* text = nullptr;
        size_t room = 0;
        const ssize_t got = getline(&text, &room, lines);
        std::string result = got > 0 ? std::string(text, static_cast<size_t>(got)) : "(ended)";
        std::free(text);
        if (!result.empty() && result.back() == '\n') result.pop_back();
        return result;
    }
    void send(const std::string& text) {
        for (size_t done = 0; done < text.size();) {
            const ssize_t wrote = write(keys, text.data() + done, text.size() - done);
            if (wrote <= 0) return;
            done += static_cast<size_t>(wrote);
        }
    }
    // Ends its input and waits for it; returns the exit status and everything it printed meanwhile.
    int finish(std::string& rest) {
        if (keys >= 0) close(keys);
        keys = -1;
        for (std::string next; (next = line()) != "(ended)";) rest += next + "\n";
        fclose(lines);
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

Running start(const std::string& dir) {
    int in[2], out[2];
    Running r;
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) return r;
    r.pid = fork();
    if (r.pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 2);
        execl(VANTREL_BINARY, "vantrel", "--script", "-", "--seed", "7", "--dir", dir.c_str(), nullptr);
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    r.keys = in[1];
    r.lines = fdopen(out[0], "r");
    return r;
}

}  // namespace

TEST(OneProgramPerFolderPosix, two_programs_started_at_once_leave_one_playing_and_its_save_whole) {
    for (int round = 0; round < 100; round++) {
        TempFolder dir;
        Running a = start(dir.path), b = start(dir.path);
        ASSERT_GT(a.pid, 0);
        ASSERT_GT(b.pid, 0);
        const std::string firsta = a.line(), firstb = b.line();
        ASSERT_TRUE((firsta == welcomeline) != (firstb == welcomeline))
            << "round " << round << ": " << firsta << " / " << firstb;
        Running& playing = firsta == welcomeline ? a : b;
        Running& refused = firsta == welcomeline ? b : a;
        EXPECT_EQ(firsta == welcomeline ? firstb : firsta, refusal) << "round " << round;
        std::string after;
        EXPECT_EQ(refused.finish(after), 1) << "round " << round;
        EXPECT_EQ(after, "exit\n") << "round " << round;
        // The one that plays is still there: it recruits a vigilante, which saves, then ends.
        playing.send("Down\nEnter\nDown\nEnter\nEscape\nEnter\n");
        std::string played;
        EXPECT_EQ(playing.finish(played), 0) << "round " << round;
        EXPECT_NE(played.find("say: PersonMan recruited.  Back at the hideout.\n"), std::string::npos)
            << "round " << round << ":\n"
            << played;
        SaveData data;
        ASSERT_TRUE(parsesave(dir.read("game.sav"), data)) << "round " << round << ": the save is not whole";
        EXPECT_EQ(data.roster[0].name, "PersonMan");
        EXPECT_TRUE(dir.newfiles("game.sav").empty());
    }
}

// The hold goes with the program, however it ends: a killed one lets the next play.
TEST(OneProgramPerFolderPosix, a_killed_program_lets_go_of_the_folder) {
    TempFolder dir;
    Running a = start(dir.path);
    ASSERT_EQ(a.line(), welcomeline);
    kill(a.pid, SIGKILL);
    std::string rest;
    a.finish(rest);
    Running b = start(dir.path);
    EXPECT_EQ(b.line(), welcomeline);
    EXPECT_EQ(b.finish(rest), 0);
}

// A lock file that is not a file (a FIFO nobody writes) neither blocks the start nor refuses it.
TEST(OneProgramPerFolderPosix, a_lock_file_that_is_not_a_file_leaves_the_program_unguarded) {
    TempFolder dir;
    ASSERT_EQ(mkfifo((dir.path + "/vantrel.lock").c_str(), 0644), 0);
    std::unique_ptr<FolderLock> held;
    EXPECT_EQ(claimfolder(dir.path, held), FolderClaim::unavailable);
    ASSERT_EQ(symlink("/dev/zero", (dir.path + "/zero").c_str()), 0);
    TempFolder linked;
    ASSERT_EQ(symlink((dir.path + "/zero").c_str(), (linked.path + "/vantrel.lock").c_str()), 0);
    EXPECT_EQ(claimfolder(linked.path, held), FolderClaim::unavailable);
}

// Two running programs never take one new file's name, whatever the saves' counts.
TEST(OneProgramPerFolderPosix, two_programs_take_new_file_names_of_their_own) {
    std::vector<std::string> names;
    for (int run = 0; run < 2; run++) {
        FILE* pipe = popen(VANTREL_TEMPORARY_NAMES " /data/game.sav", "r");
        ASSERT_NE(pipe, nullptr);
        char line[512];
        while (std::fgets(line, sizeof line, pipe)) names.push_back(std::string(line));
        EXPECT_EQ(pclose(pipe), 0);
    }
    ASSERT_EQ(names.size(), 4u);
    for (const std::string& name : names) EXPECT_EQ(name.rfind("/data/game.sav.new-", 0), 0u) << name;
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 4u)
        << names[0] << names[1] << names[2] << names[3];
}

// A program that holds the folder clears what crashed saves left there; one that is refused the
// folder touches nothing, since the new file may be the other program's save in progress.
TEST(OneProgramPerFolderPosix, only_the_program_that_holds_the_folder_clears_new_files_left_there) {
    TempFolder dir;
    dir.write("game.sav.new-1-1", "left by a crash");
    Running a = start(dir.path);
    ASSERT_EQ(a.line(), welcomeline);
    EXPECT_FALSE(dir.exists("game.sav.new-1-1"));
    dir.write("game.sav.new-2-1", "the first program's save in progress");
    Running b = start(dir.path);
    EXPECT_EQ(b.line(), refusal);
    std::string rest;
    EXPECT_EQ(b.finish(rest), 1);
    EXPECT_EQ(dir.read("game.sav.new-2-1"), "the first program's save in progress");
    EXPECT_EQ(a.finish(rest), 0);
}
