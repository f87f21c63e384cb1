// A program folder that cannot be written: the files beside the program are read from there, and
// new ones are written to the user's data folder.
#include "app/folders.h"
#include "menus_helpers.h"

namespace {

const std::string rate5 = " 0 \r\n 5 \r\n 0 \r\n";

}  // namespace

TEST(DataFolder, is_the_program_folder_when_it_can_be_written_else_the_users_folder_which_is_made) {
    TempFolder program, user;
    const std::string folder = user.path + "/vantrel";
    EXPECT_EQ(choosedatafolder(program.path, true, folder), program.path);
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(choosedatafolder(program.path, false, ""), program.path);  // nowhere else to go
    EXPECT_EQ(choosedatafolder(program.path, false, folder), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// The sounds beside the program (a build, the Windows folder) win; an installed program finds them
// in its share folder; with neither the program's folder stays, as it always was.
TEST(ProgramFolder, is_the_executables_when_it_holds_the_sounds_else_the_share_folder_that_does) {
    struct Case {
        bool beside, shared;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {true, true, "/opt/x/games"},
        {true, false, "/opt/x/games"},
        {false, true, "/opt/x/share/games/vantrel"},
        {false, false, "/opt/x/games"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseprogramfolder("/opt/x/games", "/opt/x/share/games/vantrel", c.beside, c.shared), c.expected)
            << c.beside << c.shared;
}

TEST(DataFolder, settings_and_a_save_beside_the_program_are_read_and_new_ones_go_to_the_data_folder) {
    TwoFolders f;
    f.program.write("progress.ini", rate5);
    writesave(f.program, 2, {vigilante("Kara", 2, 1)});
    Game& g = f.start();
    EXPECT_EQ(g.sapirate, 5);
    EXPECT_EQ(f.voice.rate, 5);

    g.loadgame("game.sav");
    EXPECT_EQ(g.mission, 2);
    EXPECT_EQ(g.Mob[1].name, "Kara");

    g.changerate(1);
    g.Mob[1].name = "Rook";
    g.savegame("game.sav");
    EXPECT_EQ(f.program.read("progress.ini"), rate5);  // the program's copies stay as they were
    EXPECT_NE(f.program.read("game.sav").find("Kara"), std::string::npos);
    EXPECT_EQ(f.data.read("progress.ini"), " 0 \r\n 6 \r\n 0 \r\n");

    // Once the data folder holds a file, that copy is the one read.
    g.Mob[1].name = "";
    g.loadgame("game.sav");
    EXPECT_EQ(g.Mob[1].name, "Rook");
    g.readprogress();
    EXPECT_EQ(g.sapirate, 6);
}

TEST(DataFolder, a_missing_save_in_both_folders_is_not_found) {
    TwoFolders f;
    f.start().loadgame("game.sav");
    EXPECT_EQ(f.recorder.lines.back(), "say: File not found.");
}
