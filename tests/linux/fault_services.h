// Outside services that fail and come back, for the tests of the game's faults.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "services.h"

// Starts the daemon again on the same socket, configuration and log, as a restarted service would;
// false when it does not take clients within a few seconds.
inline bool restartdaemon(SpeechDaemon& daemon) {
    const std::string d = daemon.folder.path;
    daemon.daemon.reset();
    std::error_code ignored;
    for (const char* stale : {"/sock", "/pid", "/log/speech-dispatcher.log"}) std::filesystem::remove(d + stale, ignored);
    daemon.daemon.emplace(std::vector<std::string>{"speech-dispatcher", "-s", "-t", "0", "-C", d + "/conf", "-l", "5",
                                                   "-L", d + "/log", "-c", "unix_socket", "-S", d + "/sock", "-P",
                                                   d + "/pid"},
                          d + "/output.txt", std::vector<std::string>{"HOME=" + d});
    return waituntil([&daemon] { return daemon.log().find("waiting for clients") != std::string::npos; }, 10);
}

#include <grp.h>
#include <sys/resource.h>

// How a program run by `runprogram` is held in.
struct Limits {
    long filesize = -1;   // bytes any file may grow to; -1 for no limit
    bool nobody = false;  // run as the user nobody (a root test cannot otherwise meet a folder it cannot write)
};

// Runs `argv` to its end with standard output through a pipe (a pipe knows no file-size limit);
// its wait status and everything it printed.
inline std::pair<int, std::string> runprogram(const std::vector<std::string>& argv, const Limits& limits = {}) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int out[2];
    if (pipe(out) != 0) return {-1, ""};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        const int devnull = ::open("/dev/null", O_RDONLY);
        dup2(devnull, 0);
        close(out[0]);
        if (limits.filesize >= 0) {
            const rlimit limit{static_cast<rlim_t>(limits.filesize), static_cast<rlim_t>(limits.filesize)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        signal(SIGXFSZ, SIG_DFL);  // as a shell would leave it: the program must see to it itself
        if (limits.nobody && getuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
            _exit(126);
        execv(args[0], args.data());
        _exit(127);
    }
    close(out[1]);
    std::string printed;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) printed.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    int status = -1;
    waitpid(pid, &status, 0);
    return {status, printed};
}
