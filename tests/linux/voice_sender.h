// Watches the voice's sending thread and its socket from outside, so that the voice tests wait for
// what the thread has done instead of guessing how soon it runs on a busy machine.
#pragma once

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "services.h"

// The sending threads of the voices that exist now, as their folders under /proc.
inline std::set<std::string> voicesenders() {
    std::set<std::string> found;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name == "vantrel-voice") found.insert(task.path().string());
    }
    return found;
}

// The sending thread of the one voice made since `before` was taken.
class VoiceSender {
public:
    explicit VoiceSender(const std::set<std::string>& before) {
        for (const std::string& task : voicesenders())
            if (!before.count(task)) folder = task;
    }
    // The sending thread of the voice of a game that the test runs as a process of its own.
    static VoiceSender ofprocess(pid_t pid) {
        VoiceSender sender;
        std::error_code error;
        for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
            std::string name;
            std::getline(std::ifstream(task.path() / "comm"), name);
            if (name == "vantrel-voice") sender.folder = task.path().string();
        }
        return sender;
    }
    bool found() const { return !folder.empty(); }

    // True once the thread waits for work and has done all it was given: it sleeps on a lock or
    // condition, and does so on two looks a few milliseconds apart without having woken between
    // them. A thread woken by a text is runnable from the moment the text is handed over.
    bool settled(double seconds = 5) const {
        long before = -1;
        return waituntil(
            [&] {
                const long now = waiting();
                const bool same = now >= 0 && now == before;
                before = now;
                return same;
            },
            seconds);
    }

private:
    VoiceSender() = default;
    std::string folder;

    // The thread's count of voluntary switches while it sleeps in a futex, else -1.
    long waiting() const {
        std::string stat, syscall;
        std::getline(std::ifstream(folder + "/stat"), stat);
        std::getline(std::ifstream(folder + "/syscall"), syscall);
        const size_t end = stat.rfind(')');
        if (end == std::string::npos || end + 2 >= stat.size() || stat[end + 2] != 'S') return -1;
        if (syscall.rfind("202 ", 0) != 0) return -1;  // futex
        std::ifstream status(folder + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) return std::stol(line.substr(24));
        return -1;
    }
};

// Bytes our sockets have sent to the daemon that it has not read yet: a paused daemon keeps them.
inline long unreadbydaemon(const SpeechDaemon& daemon) {
    const std::string path = daemon.folder.path + "/sock";
    long total = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        const int fd = std::atoi(entry.path().filename().c_str());
        sockaddr_un peer{};
        socklen_t length = sizeof peer;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || peer.sun_family != AF_UNIX) continue;
        if (path != peer.sun_path) continue;
        int queued = 0;
        if (ioctl(fd, SIOCOUTQ, &queued) == 0) total += queued;
    }
    return total;
}

// Stops the daemon and waits until every thread of it has stopped, so that it reads nothing more.
inline bool pausedaemon(SpeechDaemon& daemon) {
    daemon.pause();
    const std::string pid = [&] {
        std::string line;
        std::getline(std::ifstream(daemon.folder.path + "/pid"), line);
        return line;
    }();
    if (pid.empty()) return false;
    return waituntil([&] {
        std::error_code error;
        for (const auto& task : std::filesystem::directory_iterator("/proc/" + pid + "/task", error)) {
            std::string stat;
            std::getline(std::ifstream(task.path() / "stat"), stat);
            const size_t end = stat.rfind(')');
            if (end == std::string::npos || end + 2 >= stat.size() || stat[end + 2] != 'T') return false;
        }
        return !error;
    });
}

// A text handed to the voice returns at once; a daemon that hangs would hold it for a second or
// more. The bound leaves room for a loaded machine running the suite under the sanitizers.
constexpr double keyheld = 0.25;
