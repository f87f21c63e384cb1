// Private outside services for the tests: a speech-dispatcher daemon, a D-Bus session bus and an
// Orca stand-in, each a direct child of the test, ended with kill and wait.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/backends_linux.h"
#include "harness.h"

// Waits until `done` holds, checking every few milliseconds; false when `seconds` pass first.
inline bool waituntil(const std::function<bool()>& done, double seconds = 5) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

inline std::string readfile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Sets an environment variable for the life of the object, then puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(std::string name, const std::string& value) : name(std::move(name)) {
        if (const char* old = std::getenv(this->name.c_str())) before = old;
        setenv(this->name.c_str(), value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (before) setenv(name.c_str(), before->c_str(), 1);
        else unsetenv(name.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name;
    std::optional<std::string> before;
};

// A program run as a direct child, its output in a file; ended with SIGTERM and waited for.
class Child {
public:
    Child(const std::vector<std::string>& argv, const std::string& output,
          const std::vector<std::string>& environment = {}) {
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        // Everything the child needs is made before the fork, which leaves it only system calls.
        for (char** e = environ; *e; e++) {
            const std::string entry = *e;
            bool replaced = false;
            for (const std::string& mine : environment)
                replaced = replaced || entry.compare(0, mine.find('=') + 1, mine, 0, mine.find('=') + 1) == 0;
            if (!replaced) variables.push_back(entry);
        }
        for (const std::string& mine : environment) variables.push_back(mine);
        std::vector<char*> envp;
        for (std::string& v : variables) envp.push_back(v.data());
        envp.push_back(nullptr);
        const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        pid = fork();
        if (pid == 0) {
            setpgid(0, 0);  // its own group, so that its helpers end with it
            if (fd >= 0) {
                dup2(fd, 1);
                dup2(fd, 2);
            }
            execvpe(args[0], args.data(), envp.data());
            _exit(127);
        }
        if (pid > 0) setpgid(pid, pid);  // as the child does, whichever runs first
        if (fd >= 0) ::close(fd);
    }
    ~Child() { stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid > 0; }
    pid_t id() const { return pid; }
    bool running() {
        if (pid <= 0) return false;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            pid = -1;
            return false;
        }
        return true;
    }
    void signal(int number) {
        if (pid > 0) kill(pid, number);
    }
    // SIGTERM, and SIGKILL for the whole group when that has not ended it within two seconds:
    // speech-dispatcher can hang on its way out while it waits for its speech module.
    void stop() {
        if (pid <= 0) return;
        kill(pid, SIGCONT);  // a stopped child cannot act on SIGTERM
        kill(pid, SIGTERM);
        int status = 0;
        const bool ended = waituntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 2);
        kill(-pid, SIGKILL);
        if (!ended) waitpid(pid, &status, 0);
        pid = -1;
    }

private:
    pid_t pid = -1;
    std::vector<std::string> variables;
};

// A speech-dispatcher daemon of our own on a socket in a temporary folder, logging at level 5
// (what the checks of arrival read; the benchmarks also time one at the usual level 3) and
// speaking into ALSA's null device.
class SpeechDaemon {
public:
    explicit SpeechDaemon(int loglevel = 5) {
        const std::string level = std::to_string(loglevel);
        const std::string d = folder.path;
        std::filesystem::create_directories(d + "/conf/modules");
        std::filesystem::create_directories(d + "/log");
        std::filesystem::copy_file("/etc/speech-dispatcher/modules/espeak-ng.conf",
                                   d + "/conf/modules/espeak-ng.conf");
        std::ofstream(d + "/conf/speechd.conf") << "LogLevel " << level << "\n"
                                                << "LogDir \"" << d << "/log\"\n"
                                                << "CommunicationMethod \"unix_socket\"\n"
                                                << "SocketPath \"" << d << "/sock\"\n"
                                                << "AudioOutputMethod \"alsa\"\n"
                                                << "AudioALSADevice \"null\"\n"
                                                << "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                                                << "DefaultModule espeak-ng\n"
                                                << "DefaultLanguage \"en\"\n";
        daemon.emplace(std::vector<std::string>{"speech-dispatcher", "-s", "-t", "0", "-C", d + "/conf", "-l", level,
                                                "-L", d + "/log", "-c", "unix_socket", "-S", d + "/sock", "-P",
                                                d + "/pid"},
                       d + "/output.txt", std::vector<std::string>{"HOME=" + d});
        ready = waituntil([this] { return log().find("waiting for clients") != std::string::npos; }, 10);
    }

    std::string address() const { return "unix_socket:" + folder.path + "/sock"; }
    std::string log() const { return readfile(folder.path + "/log/speech-dispatcher.log"); }
    // True once the daemon has logged that line of data from a client, within a few seconds.
    bool received(const std::string& data) const {
        return waituntil([&] { return log().find("DATA:|" + data + "\r\n") != std::string::npos; });
    }
    // True once the daemon has queued the text with the priority message.
    bool queued(const std::string& text) const {
        return waituntil(
            [&] { return log().find("Queueing message |" + text + "| with priority 2") != std::string::npos; });
    }
    void stop() { daemon->stop(); }
    void pause() { daemon->signal(SIGSTOP); }

    TempFolder folder;
    std::optional<Child> daemon;
    bool ready = false;
};

// A private D-Bus session bus.
class SessionBus {
public:
    SessionBus() {
        daemon.emplace(std::vector<std::string>{"dbus-daemon", "--session", "--address=unix:path=" + folder.path +
                                                "/bus", "--nofork", "--print-address=1"},
                       folder.path + "/output.txt");
        // The daemon prints its address once it takes connections; the socket file comes earlier.
        ready = waituntil([this] { return readfile(folder.path + "/output.txt").find("unix:path=") != std::string::npos; });
    }
    std::string address() const { return "unix:path=" + folder.path + "/bus"; }

    TempFolder folder;
    std::optional<Child> daemon;
    bool ready = false;
};

// The stand-in Orca service on a bus, logging each call it receives.
class OrcaStandin {
public:
    OrcaStandin(const SessionBus& bus, const std::string& name, const std::string& version, bool hang = false)
        : logpath(bus.folder.path + "/" + name + ".log") {
        std::vector<std::string> argv{VANTREL_ORCA_STANDIN, name, version, logpath};
        if (hang) argv.push_back("hang");
        service.emplace(argv, logpath + ".out", std::vector<std::string>{"DBUS_SESSION_BUS_ADDRESS=" + bus.address()});
        ready = waituntil([this] { return log().find("ready\n") != std::string::npos; });
    }
    std::string log() const { return readfile(logpath); }
    bool got(const std::string& line) const {
        return waituntil([&] { return log().find(line + "\n") != std::string::npos; }, 2);
    }

    std::string logpath;
    std::optional<Child> service;
    bool ready = false;
};

inline double secondssince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The real voice alone, opened on a daemon of its own; `opened` once both are up.
struct OpenedVoice {
    SpeechDaemon daemon;
    std::optional<ScopedEnv> address;
    std::unique_ptr<Voice> voice;
    bool opened = false;
    OpenedVoice() {
        if (!daemon.ready) return;
        address.emplace("SPEECHD_ADDRESS", daemon.address());
        voice = makespeechvoice(Autospawn::no);
        opened = voice->open();
    }
};

// A game whose voice or screen-reader link is a real one; everything else stays in memory. Started.
struct RealPartGame : Harness {
    RealPartGame(std::unique_ptr<Voice> realvoice, std::unique_ptr<ScreenReader> reallink)
        : Harness(GameSetup{.voice = std::move(realvoice), .link = std::move(reallink)}) {
        open();
    }
};

// The real voice, on whatever daemon SPEECHD_ADDRESS names (never one it starts itself).
struct VoiceGame : RealPartGame {
    VoiceGame() : RealPartGame(makespeechvoice(Autospawn::no), nullptr) {}
};

// The real screen-reader link, on whatever bus DBUS_SESSION_BUS_ADDRESS names.
struct LinkGame : RealPartGame {
    explicit LinkGame(int timeoutms = 250) : RealPartGame(nullptr, makescreenreaderlink(timeoutms)) {}
};
