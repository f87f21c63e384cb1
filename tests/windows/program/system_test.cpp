// What the Windows build asks of the system: its own folder, the user's data folder under
// %APPDATA%, and whether a folder can be written, with non-ASCII letters in the names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/folders.h"
#include "contract/system.h"
#include "state/utf8path.h"

TEST(WindowsSystem, the_program_folder_is_the_folder_of_the_exe_whatever_the_current_folder) {
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    const std::string folder = executablefolder();
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::exists(pathof(folder) / "vantrel_tests.exe")) << folder;
}

TEST(WindowsSystem, the_users_folder_is_vantrel_under_the_roaming_application_data) {
    const std::string folder = userdatafolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(pathof(folder).filename(), "Vantrel");
    const char* appdata = std::getenv("APPDATA");
    ASSERT_NE(appdata, nullptr);
    EXPECT_TRUE(std::filesystem::equivalent(pathof(folder).parent_path(), appdata)) << folder;
}

TEST(WindowsSystem, a_folder_with_any_letters_is_writable_and_a_missing_one_is_not) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / pathof("vantrel Jörg Юля");
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(folderwritable(textof(folder)));
    EXPECT_TRUE(std::filesystem::is_empty(folder));  // the probe leaves nothing behind
    EXPECT_FALSE(folderwritable(textof(folder / "missing")));
    const std::string data = choosedatafolder(textof(folder), false, textof(folder / pathof("Dåta")));
    EXPECT_TRUE(std::filesystem::is_directory(pathof(data)));
    std::filesystem::remove_all(folder);
}
