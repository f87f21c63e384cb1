// The real program when its outside parts fail: speech-dispatcher killed and started again in the
// middle of a mission, the screen reader hanging and vanishing, no audio device, a full disk during
// a save, and a program folder that cannot be written.
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "fault_services.h"
#include "pty_session.h"
#include "voice_sender.h"

namespace {

const std::string programdir = std::filesystem::path(VANTREL_BINARY).parent_path().string();

std::vector<std::string> game(const TempFolder& folder, std::vector<std::string> more = {}) {
    std::vector<std::string> args{VANTREL_BINARY, "--terminal", "--dir", folder.path, "--seed", "5"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

size_t errorlines(const TempFolder& folder, const std::string& start) {
    std::istringstream in(folder.read("debuglog.txt"));
    size_t n = 0;
    for (std::string line; std::getline(in, line);) n += line.rfind(start, 0) == 0 ? 1 : 0;
    return n;
}

// Sends keys and waits for what they make the program print; the seconds that took.
double step(PtySession& session, const std::string& keys, const std::string& shown) {
    const auto start = std::chrono::steady_clock::now();
    session.send(keys);
    EXPECT_TRUE(session.waitfor(shown)) << "after " << keys << " expected " << shown << "\n" << session.output;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Into the test mission, Batman selected in the options menu.
void intothemission(PtySession& session) {
    step(session, "\x1b[B", "Start new game\r\n");
    step(session, "\x1b[B", "Test mission where you control 2 established heroes against many foes.\r\n");
    step(session, "\r", "Take them down.  Press Escape to continue.\r\n");
    // Escape as a terminal that reports keys unambiguously sends it (the program asks for that), so
    // that the Space after it is a key of its own without waiting out the lone Escape's delay.
    session.send("\x1b[27u");
    step(session, " ", "Batman selected at location B 5.\r\n");
}

std::string script(const std::string& name) { return std::string(VANTREL_SOURCE_DIR) + "/tests/transcripts/" + name + ".script"; }

}  // namespace

TEST(OutsideFaults, SpeechDispatcherKilledInAMissionIsLoggedAndFoundAgainWhenItComesBack) {
    SpeechDaemon daemon;
    ASSERT_TRUE(daemon.ready) << daemon.log();
    ScopedEnv address("SPEECHD_ADDRESS", daemon.address());
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    TempFolder folder;
    PtySession session(game(folder, {"--no-screen-reader"}));
    ASSERT_TRUE(session.waitfor(welcome + "\r\n")) << session.output;
    ASSERT_TRUE(daemon.queued(welcome));
    intothemission(session);

    daemon.daemon->signal(SIGKILL);
    daemon.stop();
    // The game goes on: the move is made and said, each text's failure logged.
    EXPECT_LT(step(session, "\r", "Move.  Moving is only allowed"), 1.0);
    step(session, "\r", "Enter N S E W to choose your direction, or leave blank to cancel.\r\n");
    EXPECT_TRUE(session.waitfor("> "));
    EXPECT_LT(step(session, "n\r", "Batman moves to the North.\r\n"), 1.0);
    // A failure found on a text's way is logged with the next text (and the typed "n", read as it is
    // typed, may be dropped for the sentence after it): once the voice has done with these, one
    // more key shows what it found.
    const VoiceSender sender = VoiceSender::ofprocess(session.pid);
    ASSERT_TRUE(sender.found());
    EXPECT_TRUE(sender.settled());
    EXPECT_LT(step(session, "\x1b[B", "\r\n"), 1.0);
    EXPECT_TRUE(waituntil([&] { return errorlines(folder, "error in sayit: ") >= 2; }, 2)) << folder.read("debuglog.txt");

    // Started again, the daemon hears the game within a few keys, with no restart of the game: the
    // voice looks for it again at most once a second, so a key that finds it is heard within that.
    ASSERT_TRUE(restartdaemon(daemon));
    bool heard = false;
    for (int k = 0; k < 15 && !heard; k++) {
        EXPECT_LT(step(session, "\x1b[B", "\r\n"), 1.0);
        heard = waituntil([&] { return daemon.log().find("Queueing message |") != std::string::npos; }, 1.5);
    }
    EXPECT_TRUE(heard) << daemon.log();
    // Nothing was lost: Batman is where he moved, and the game ends as usual.
    step(session, "\x1b" "OS", "Main menu\r\n");
    step(session, "\x1b[A", "Load saved game\r\n");
    step(session, "\x1b[A", "About\r\n");
    step(session, "\x1b[A", "Test mission");
    step(session, "\x1b[A", "Start new game\r\n");
    step(session, "\x1b[A", "Exit the game\r\n");
    step(session, "\r", "Good bye.\r\n");
    const int status = session.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(OutsideFaults, AScreenReaderThatHangsThenVanishesCostsEachKeyLittleAndIsLogged) {
    SessionBus bus;
    ASSERT_TRUE(bus.ready);
    ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.address());
    ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
    OrcaStandin orca(bus, "org.gnome.Orca1.Service", "51.0");
    ASSERT_TRUE(orca.ready);
    TempFolder folder;
    folder.write("progress.ini", " 3 \r\n 2 \r\n 0 \r\n");  // the screen reader's own channel
    PtySession session(game(folder, {"--no-voice"}));
    ASSERT_TRUE(session.waitfor(welcome + "\r\n")) << session.output;
    ASSERT_TRUE(orca.got("PresentMessage " + welcome));

    orca.service->signal(SIGSTOP);  // hangs: each text waits for the link's short timeout only
    EXPECT_LT(step(session, "\x1b[B", "Start new game\r\n"), 1.0);
    EXPECT_LT(step(session, "\x1b[B", "Test mission"), 1.0);
    EXPECT_TRUE(waituntil([&] { return errorlines(folder, "error in sayit: ") >= 2; }, 2));

    orca.service->stop();  // vanishes
    const size_t before = errorlines(folder, "error in sayit: ");
    EXPECT_LT(step(session, "\x1b[B", "About\r\n"), 0.5);
    EXPECT_TRUE(waituntil([&] { return errorlines(folder, "error in sayit: ") > before; }, 2));
    EXPECT_EQ(folder.read("progress.ini"), " 3 \r\n 2 \r\n 0 \r\n");
    step(session, "\x1b[B", "Load saved game\r\n");
    step(session, "\x1b[B", "Exit the game\r\n");
    step(session, "\r", "Good bye.\r\n");
    const int status = session.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(OutsideFaults, NoAudioDeviceShowsTheStartUpMessageAndEndsTheProgram) {
    ScopedEnv audio("SDL_AUDIODRIVER", "no-such-driver");
    TempFolder folder;
    PtySession session(game(folder, {"--no-voice", "--no-screen-reader"}));
    ASSERT_TRUE(session.waitfor("Unable to start DirectSound. Check to see that your sound card is properly installed.  "
                                "Try running orbwick.exe from your Fenwold folder.  For some people, this can correct "
                                "this issue.")) << session.output;
    session.send("x");
    const int status = session.wait();
    EXPECT_NE(status, -1) << "still running";
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(session.output.find(welcome), std::string::npos);  // the game never began
    EXPECT_TRUE(cooked(session.modes()));
}

// With the voice connected, the message is the first and only text it is given: the sound device,
// opened beside the voice's connection, fails before anything is said, and the welcome never comes.
TEST(OutsideFaults, NoAudioDeviceWithAVoiceSaysTheStartUpMessageFirstAndNoWelcome) {
    SpeechDaemon daemon;
    ASSERT_TRUE(daemon.ready) << daemon.log();
    ScopedEnv speechd("SPEECHD_ADDRESS", daemon.address());
    ScopedEnv audio("SDL_AUDIODRIVER", "no-such-driver");
    TempFolder folder;
    PtySession session(game(folder, {"--no-screen-reader"}));
    const std::string message =
        "Unable to start DirectSound. Check to see that your sound card is properly installed.  Try running "
        "orbwick.exe from your Fenwold folder.  For some people, this can correct this issue. Vantrel";  // and its title
    ASSERT_TRUE(session.waitfor("Press any key.")) << session.output;
    ASSERT_TRUE(daemon.queued(message)) << daemon.log();
    session.send("x");
    const int status = session.wait();
    EXPECT_TRUE(WIFEXITED(status)) << status;
    const std::string log = daemon.log();
    EXPECT_EQ(log.find("Queueing message |"), log.find("Queueing message |" + message + "|")) << log;
    EXPECT_EQ(log.find(welcome), std::string::npos) << log;
}

TEST(OutsideFaults, AFullDiskDuringTheSaveOfAWonMissionKeepsTheOldSave) {
    TempFolder folder;
    std::filesystem::copy(programdir + "/sounds", folder.path + "/sounds", std::filesystem::copy_options::recursive);
    // The save the first run makes is the old save of the second.
    auto [status, printed] = runprogram({VANTREL_BINARY, "--script", script("mission1_victory"), "--seed", "7", "--dir", folder.path});
    ASSERT_EQ(status, 0) << printed;
    const std::string old = folder.read("game.sav");
    ASSERT_GT(old.size(), 300u);
    folder.write("game.sav", old.substr(0, old.find("\r\n") + 2) + "Older story" + old.substr(old.find("\r\n", old.find("\r\n") + 2)));
    const std::string kept = folder.read("game.sav");

    std::tie(status, printed) = runprogram({VANTREL_BINARY, "--script", script("mission1_victory"), "--seed", "7", "--dir", folder.path},
                                           Limits{200, false});
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_NE(printed.find("say: Error saving game.\n"), std::string::npos) << printed.substr(printed.size() > 2000 ? printed.size() - 2000 : 0);
    EXPECT_NE(printed.find("say: Back at the hideout."), std::string::npos);
    EXPECT_EQ(folder.read("game.sav"), kept);
    EXPECT_TRUE(folder.newfiles("game.sav").empty());
}

TEST(OutsideFaults, AProgramFolderThatCannotBeWrittenKeepsTheFilesInTheDataFolder) {
    // An installed copy: the program and its sounds in a folder it cannot write.
    TempFolder install, home;
    const std::string program = install.path + "/vantrel";
    std::filesystem::copy_file(VANTREL_BINARY, program);
    std::filesystem::copy(programdir + "/sounds", install.path + "/sounds", std::filesystem::copy_options::recursive);
    chmod(install.path.c_str(), 0555);
    chmod(home.path.c_str(), 0777);
    ScopedEnv data("XDG_DATA_HOME", home.path);
    const Limits asnobody{-1, true};

    auto [status, printed] = runprogram({program, "--script", script("mission1_victory"), "--seed", "7"}, asnobody);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << printed;
    EXPECT_EQ(printed.find("Error saving game."), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(home.path + "/vantrel/game.sav"));
    EXPECT_FALSE(install.exists("game.sav"));
    EXPECT_FALSE(install.exists("debuglog.txt"));

    // The next run finds the speaking rate and the saved game there.
    TempFolder keys;
    keys.write("keys.script", "PageUp\nDown\nDown\nDown\nDown\nEnter\n");
    chmod(keys.path.c_str(), 0755);
    chmod((keys.path + "/keys.script").c_str(), 0644);
    std::tie(status, printed) = runprogram({program, "--script", keys.path + "/keys.script", "--seed", "7"}, asnobody);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << printed;
    EXPECT_NE(printed.find("say: Sapi rate changed to 3."), std::string::npos) << printed;
    EXPECT_NE(printed.find("say: Game loaded."), std::string::npos) << printed;
    std::tie(status, printed) = runprogram({program, "--script", keys.path + "/keys.script", "--seed", "7"}, asnobody);
    EXPECT_NE(printed.find("say: Sapi rate changed to 4."), std::string::npos) << printed;
    chmod(install.path.c_str(), 0755);  // so that the folder can be removed
}
