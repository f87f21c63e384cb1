// One program at a time plays from a data folder: the hold on the folder, the second program's
// refusal in the scripted mode, and saves of one file that never share their new file.
#include <algorithm>
#include <set>
#include <thread>

#include "contract/system.h"
#include "harness.h"
#include "platform/script/script.h"
#include "state/temporary_name.h"
#include "state/utf8path.h"

namespace {

std::string runrefused(const TempFolder& dir, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    RunOptions options;
    options.apppath = options.datapath = dir.path;
    options.seed = 7;
    options.alreadyrunning = true;
    runscript(in, out, err, options);
    return out.str();
}

}  // namespace

TEST(OneProgramPerFolder, a_held_folder_is_refused_to_a_second_hold_until_the_first_lets_go) {
    TempFolder dir;
    std::unique_ptr<FolderLock> first, second;
    ASSERT_EQ(claimfolder(dir.path, first), FolderClaim::ours);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(claimfolder(dir.path, second), FolderClaim::taken);
    EXPECT_EQ(second, nullptr);
    first.reset();
    EXPECT_EQ(claimfolder(dir.path, second), FolderClaim::ours);
    // Another folder is another hold.
    TempFolder other;
    std::unique_ptr<FolderLock> elsewhere;
    EXPECT_EQ(claimfolder(other.path, elsewhere), FolderClaim::ours);
}

TEST(OneProgramPerFolder, a_folder_where_no_hold_can_be_made_leaves_the_program_unguarded) {
    TempFolder dir;
    dir.write("data", "a file where the folder should be");
    std::unique_ptr<FolderLock> held;
    EXPECT_EQ(claimfolder(dir.path + "/data", held), FolderClaim::unavailable);
    EXPECT_EQ(held, nullptr);
}

TEST(OneProgramPerFolder, the_second_program_says_why_and_ends_before_the_first_key) {
    TempFolder dir;
    EXPECT_EQ(runrefused(dir, "Down\nEnter\n"), "say: Vantrel is already running from this folder.\nexit\n");
    // It opened no file of the folder and wrote none.
    EXPECT_FALSE(dir.exists("debuglog.txt"));
    EXPECT_FALSE(dir.exists("game.sav"));
}

// The sentence goes through the player's own channel: on a title-reading screen reader, the title.
TEST(OneProgramPerFolder, the_refusal_is_said_on_the_channel_of_the_settings) {
    TempFolder dir;
    dir.write("progress.ini", " 1 \r\n 2 \r\n 0 \r\n");
    EXPECT_EQ(runrefused(dir, ""),
              "say: Vantrel is already running from this folder.\ntitle: Vantrel is already running from this "
              "folder.\nexit\n");
    EXPECT_EQ(dir.read("progress.ini"), " 1 \r\n 2 \r\n 0 \r\n");
}

TEST(OneProgramPerFolder, every_save_has_a_new_file_of_its_own_beside_the_old_one) {
    const std::string target = "/some/folder/game.sav";
    std::set<std::string> names;
    for (int i = 0; i < 1000; i++) {
        const std::string next = nexttemporaryname(target);
        const std::string name = temporaryname(target);
        EXPECT_EQ(name, next);
        EXPECT_EQ(name.rfind(target + ".new-", 0), 0u) << name;
        EXPECT_EQ(pathof(name).parent_path(), pathof(target).parent_path());
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 1000u);
}

// Two saves of one file at the same moment (as two programs made them, or two threads): the file
// is always one of them whole, with nothing left beside it.
class SavesAtOnce : public ::testing::TestWithParam<bool> {};

TEST_P(SavesAtOnce, never_write_into_one_new_file) {
    Harness h;
    const std::unique_ptr<Storage> durable = makedurablestorage();
    if (GetParam()) h.game->storage = durable.get();
    Game& g = h.start();
    const std::string path = h.folder.path + "/game.sav";
    const std::string a(60000, 'a'), b(60000, 'b');
    int faileda = 0, failedb = 0;
    auto saves = [&g, &path](const std::string& content, int& failed) {
        for (int i = 0; i < 100; i++)
            if (!g.replacefile(path, content)) failed++;
    };
    std::thread first(saves, std::cref(a), std::ref(faileda));
    std::thread second(saves, std::cref(b), std::ref(failedb));
    first.join();
    second.join();
    // Windows refuses a rename over a file that another rename is replacing at that instant: there
    // one of two saves at the same moment may fail (and the game says so), never tear the file.
    // POSIX replaces a file whole by each rename, so there every save succeeds.
    const bool windows = std::filesystem::path::preferred_separator == '\\';
    if (!windows) {
        EXPECT_EQ(faileda, 0);
        EXPECT_EQ(failedb, 0);
    }
    EXPECT_LT(faileda + failedb, 200) << "no save succeeded";
    const std::string found = h.folder.read("game.sav");
    EXPECT_TRUE(found == a || found == b) << found.size() << " bytes, neither save whole";
    EXPECT_TRUE(h.folder.newfiles("game.sav").empty());
}

INSTANTIATE_TEST_SUITE_P(PlainAndDurable, SavesAtOnce, ::testing::Values(false, true));

// New files that saves cut short left behind are removed once the folder is ours; nothing else is.
TEST(OneProgramPerFolder, new_files_left_by_saves_cut_short_are_removed_and_nothing_else) {
    TempFolder dir;
    for (const char* name : {"game.sav.new-123-1", "progress.ini.new-9-4", "sound.ini.new-1-1"})
        dir.write(name, "left");
    for (const char* name : {"game.sav", "game.sav.new", "notes.new-1-1", "game.sav.bak"}) dir.write(name, "kept");
    std::filesystem::create_directory(dir.path + "/game.sav.new-5-5");  // not a file of ours
    removeleftnewfiles(dir.path);
    EXPECT_EQ(dir.newfiles("progress.ini"), std::vector<std::string>{});
    EXPECT_EQ(dir.newfiles("sound.ini"), std::vector<std::string>{});
    std::vector<std::string> game = dir.newfiles("game.sav");
    std::sort(game.begin(), game.end());
    EXPECT_EQ(game, (std::vector<std::string>{"game.sav.new", "game.sav.new-5-5"}));
    for (const char* name : {"game.sav", "notes.new-1-1", "game.sav.bak"}) EXPECT_EQ(dir.read(name), "kept") << name;
}
