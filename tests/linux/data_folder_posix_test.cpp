// The program in a folder it may not write, on a POSIX system: started without --dir, it reads the
// save and settings beside it and writes to the user's data folder.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "app/folders.h"
#include "contract/system.h"
#include "menus_helpers.h"

namespace {

const std::string rate5 = " 0 \r\n 5 \r\n 0 \r\n";

}  // namespace

// The program itself, copied into a folder it may not write (run as another user when the test
// runs as root, since root writes anywhere), started without --dir.
TEST(DataFolder, the_program_in_a_read_only_folder_loads_the_save_and_settings_beside_it) {
    TempFolder top;
    const std::string program = top.path + "/program", user = top.path + "/user";
    std::filesystem::create_directories(program);
    std::filesystem::create_directories(user);
    std::filesystem::copy_file(VANTREL_BINARY, program + "/vantrel");
    std::ofstream(program + "/progress.ini", std::ios::binary) << rate5;
    {
        SaveData data;
        data.mission = 2;
        data.roster[0] = vigilante("Kara", 2, 1);
        std::ofstream(program + "/game.sav", std::ios::binary) << formatsave(data);
    }
    chmod(top.path.c_str(), 0755);
    chmod(program.c_str(), 0555);
    chmod(user.c_str(), 0777);
    std::string asuser;
    if (geteuid() == 0) asuser = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    const std::string command = "printf 'PageUp\\nDown\\nDown\\nDown\\nDown\\nEnter\\n' | env HOME=" + user +
                                " XDG_DATA_HOME=" + user + " " + asuser + "'" + program +
                                "/vantrel' --script - --seed 7 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    chmod(program.c_str(), 0755);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
    EXPECT_NE(out.find("say: Sapi rate changed to 6.\n"), std::string::npos) << out;
    EXPECT_NE(out.find("say: Game loaded.\n"), std::string::npos) << out;
    EXPECT_TRUE(TempFolder::newfilesin(program, "progress.ini").empty());
    EXPECT_TRUE(TempFolder::newfilesin(user + "/vantrel", "progress.ini").empty());
    std::ifstream settings(user + "/vantrel/progress.ini", std::ios::binary);
    std::ostringstream written;
    written << settings.rdbuf();
    EXPECT_EQ(written.str(), " 0 \r\n 6 \r\n 0 \r\n");
}

// An installed program: the share folder's place beside the executable's, the program in a folder
// whose sounds are in ../share/games/vantrel, and so none is missing, and its files go to the user's
// data folder, never the installed folders, also when root runs it.
TEST(ProgramFolder, an_installed_program_finds_its_sounds_in_its_share_folder) {
    EXPECT_EQ(sharedprogramfolder("/usr/games"), "/usr/share/games/vantrel");
    EXPECT_EQ(sharedprogramfolder("/usr/local/bin"), "/usr/local/share/games/vantrel");

    TempFolder top;
    const std::string games = top.path + "/games", share = top.path + "/share/games/vantrel",
                      user = top.path + "/user";
    std::filesystem::create_directories(games);
    std::filesystem::create_directories(share);
    std::filesystem::create_directories(user);
    std::filesystem::copy_file(VANTREL_BINARY, games + "/vantrel");
    std::filesystem::copy(std::filesystem::path(VANTREL_BINARY).parent_path() / "sounds", share + "/sounds",
                          std::filesystem::copy_options::recursive);
    for (const std::string& folder : {top.path, top.path + "/share", top.path + "/share/games", share, games})
        chmod(folder.c_str(), 0555);
    chmod(top.path.c_str(), 0755);
    chmod(user.c_str(), 0777);
    // Root may write the installed folders, and still they are left to the package manager.
    std::vector<std::string> users{""};
    if (geteuid() == 0) users.push_back("setpriv --reuid=65534 --regid=65534 --clear-groups ");
    for (const std::string& asuser : users) {
        std::filesystem::remove_all(user + "/vantrel");
        const std::string command = "printf 'PageUp\\n' | env HOME=" + user + " XDG_DATA_HOME=" + user + " " +
                                    asuser + "'" + games + "/vantrel' --script - --seed 7 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string out;
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        const int status = pclose(pipe);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
        EXPECT_NE(out.find("say: Sapi rate changed to 3.\n"), std::string::npos) << asuser << out;
        std::ifstream log(user + "/vantrel/debuglog.txt", std::ios::binary);
        std::ostringstream logged;
        logged << log.rdbuf();
        EXPECT_EQ(logged.str().find("File is missing"), std::string::npos) << logged.str();
        EXPECT_TRUE(std::filesystem::exists(user + "/vantrel/progress.ini"));
        EXPECT_FALSE(std::filesystem::exists(games + "/progress.ini"));
        EXPECT_FALSE(std::filesystem::exists(share + "/progress.ini"));
    }
    for (const std::string& folder : {share, top.path + "/share/games", top.path + "/share", games})
        chmod(folder.c_str(), 0755);
}

// The XDG rules: a relative XDG_DATA_HOME is ignored, and the default under HOME takes its place.
TEST(DataFolder, a_relative_xdg_data_home_is_ignored) {
    struct Case {
        const char* xdg;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"relative/data", "/home/player/.local/share/vantrel"},
        {".", "/home/player/.local/share/vantrel"},
        {"", "/home/player/.local/share/vantrel"},
        {"/srv/data", "/srv/data/vantrel"},
    };
    const char* oldhome = std::getenv("HOME");
    const char* oldxdg = std::getenv("XDG_DATA_HOME");
    const std::string home = oldhome ? oldhome : "", xdg = oldxdg ? oldxdg : "";
    setenv("HOME", "/home/player", 1);
    for (const Case& c : cases) {
        setenv("XDG_DATA_HOME", c.xdg, 1);
        EXPECT_EQ(userdatafolder(), c.expected) << c.xdg;
    }
    if (oldhome) setenv("HOME", home.c_str(), 1);
    else unsetenv("HOME");
    if (oldxdg) setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

// The game's files under their names may be anything: a link to a device that never ends, or a
// FIFO that nobody writes or reads. None is read or written, and the game starts, loads and logs as
// if they were not there. A child runs it, so that a wait for ever ends in its alarm, not the suite's.
TEST(DataFolder, files_that_are_not_regular_files_are_neither_read_nor_written) {
    struct Case {
        const char* name;
        bool fifo;  // else a link to /dev/zero
    };
    const std::vector<Case> cases = {
        {"game.sav", false},     {"game.sav", true},      {"progress.ini", false}, {"progress.ini", true},
        {"sound.ini", false},    {"sound.ini", true},     {"debuglog.txt", true},  {"debuglog.txt", false},
    };
    for (const Case& c : cases) {
        Harness h;
        const std::string path = h.folder.path + "/" + c.name;
        ASSERT_EQ(c.fifo ? mkfifo(path.c_str(), 0644) : symlink("/dev/zero", path.c_str()), 0) << c.name;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(30);
            Game& g = h.start();  // reads the settings; the missing sounds are logged
            g.debuglog("a line");
            g.loadgame("game.sav");
            const bool started = g.speechmode == 0 && g.sapirate == 2 && g.menu == 1;
            _exit(started && h.lines("say") == std::vector<std::string>{"File not found."} ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << c.name << (c.fifo ? " as a FIFO" : " as a device") << ": held until killed";
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0)
            << c.name << (c.fifo ? " as a FIFO" : " as a device");
    }
}
