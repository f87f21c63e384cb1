// The built program's modules: the libraries a run loads for the front end it plays in, and the
// modules found where an installed program keeps them.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "contract/system.h"
#include "services.h"

namespace {

const std::filesystem::path built = std::filesystem::path(VANTREL_BINARY).parent_path();

// Runs a shell command with no input; what it printed on both streams.
std::string output(const std::string& command) {
    FILE* pipe = popen((command + " 2>&1 </dev/null").c_str(), "r");
    std::string out;
    if (!pipe) return out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    pclose(pipe);
    return out;
}

// The program in the terminal, without a display, a voice or a screen reader, on SDL's disk audio;
// the dynamic loader's list of the files it opened comes out beside the game's own lines.
std::string terminalrun(const std::string& program, const std::string& dir, const std::string& mode = "--terminal") {
    return output("env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS LD_DEBUG=files SDL_AUDIODRIVER=disk "
                  "SDL_DISKAUDIOFILE=/dev/null '" + program + "' " + mode + " --no-voice --dir '" + dir + "'");
}

// The same run with SDL's disk audio writing into `mix`, which the device creates as it opens.
std::string terminalrunwithmix(const std::string& dir, const std::string& mix) {
    return output("env -u DISPLAY -u WAYLAND_DISPLAY -u DBUS_SESSION_BUS_ADDRESS SDL_AUDIODRIVER=disk "
                  "SDL_DISKAUDIOFILE='" + mix + "' '" + std::string(VANTREL_BINARY) + "' --terminal --no-voice --dir '" +
                  dir + "'");
}

}  // namespace

// The terminal opens the sound device beside its first steps of start-up only when start-up will
// open it: a program that finds its folder taken says so and ends without touching the device.
TEST(ProgramModules, TheTerminalOpensTheSoundDeviceOnlyWhenItsStartUpWould) {
    TempFolder dir, audio;
    const std::string mix = audio.path + "/mix.raw";
    const std::string played = terminalrunwithmix(dir.path, mix);
    EXPECT_NE(played.find("Welcome to Vantrel"), std::string::npos) << played;
    EXPECT_TRUE(std::filesystem::exists(mix)) << "the device never opened";
    std::filesystem::remove(mix);

    std::unique_ptr<FolderLock> held;
    ASSERT_EQ(claimfolder(dir.path, held), FolderClaim::ours);
    const std::string refused = terminalrunwithmix(dir.path, mix);
    EXPECT_NE(refused.find("Vantrel is already running from this folder."), std::string::npos) << refused;
    EXPECT_FALSE(std::filesystem::exists(mix)) << "a program that ends before its sound step opened the device";
}

// The window's libraries are loaded only for a window: a run in the terminal plays with its sound
// and loads none of them, nor any music decoder, and the scripted mode loads no SDL at all.
TEST(ProgramModules, TheTerminalLoadsNoWindowLibraryAndTheScriptedModeNoSdl) {
    TempFolder dir;
    const std::string terminal = terminalrun(VANTREL_BINARY, dir.path);
    EXPECT_NE(terminal.find("Welcome to Vantrel"), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("vantrel-mixer.so"), std::string::npos);
    for (const char* library : {"vantrel-window.so", "libSDL2_ttf", "libfontconfig", "libfreetype", "libharfbuzz",
                                "libXtst", "libSDL2_mixer", "libfluidsynth"})
        EXPECT_EQ(terminal.find(library), std::string::npos) << library;
    const std::string scripted = terminalrun(VANTREL_BINARY, dir.path, "--script -");
    EXPECT_NE(scripted.find("say: Welcome to Vantrel"), std::string::npos) << scripted;
    EXPECT_EQ(scripted.find("libSDL2"), std::string::npos);
    EXPECT_EQ(scripted.find("vantrel-mixer.so"), std::string::npos);
}

// An installed program in games/ finds its modules in lib/games/vantrel/; without them its sound
// device does not open and start-up says so, naming where it looked.
TEST(ProgramModules, AnInstalledProgramFindsItsModulesInItsLibFolder) {
    TempFolder top, dir;
    const std::filesystem::path games = std::filesystem::path(top.path) / "games",
                                modules = std::filesystem::path(top.path) / "lib" / "games" / "vantrel";
    std::filesystem::create_directories(games);
    std::filesystem::create_directories(modules);
    std::filesystem::copy_file(VANTREL_BINARY, games / "vantrel");
    std::filesystem::copy(built / "sounds", games / "sounds", std::filesystem::copy_options::recursive);
    const std::string without = terminalrun((games / "vantrel").string(), dir.path);
    EXPECT_NE(without.find("Unable to start DirectSound."), std::string::npos) << without;
    EXPECT_NE(without.find("vantrel: no sound: no vantrel-mixer.so in "), std::string::npos) << without;
    EXPECT_EQ(without.find("Welcome to Vantrel"), std::string::npos);

    std::filesystem::copy_file(built / "vantrel-mixer.so", modules / "vantrel-mixer.so");
    const std::string with = terminalrun((games / "vantrel").string(), dir.path);
    EXPECT_NE(with.find("Welcome to Vantrel"), std::string::npos) << with;
    EXPECT_NE(with.find((modules / "vantrel-mixer.so").string()), std::string::npos);
}
