// The program in a folder it may not write, on a POSIX system: started without --dir, it reads the
// save and settings beside it and writes to the user's data folder.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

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
