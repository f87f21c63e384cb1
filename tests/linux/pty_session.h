// A program run on a pseudo-terminal of its own, for tests that type keys and read the screen.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

class PtySession {
public:
    // Starts `args` (the program first) with the pseudo-terminal as its standard input, output and
    // error and as its controlling terminal.
    explicit PtySession(const std::vector<std::string>& args) {
        struct winsize size {};
        size.ws_col = 100;
        size.ws_row = 30;
        if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return;
        // A display would make the program open its window instead of playing in the terminal.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        before = modes();
        pid = fork();
        if (pid == 0) {
            setsid();
            ioctl(slave, TIOCSCTTY, 0);
            dup2(slave, 0);
            dup2(slave, 1);
            dup2(slave, 2);
            close(master);
            if (slave > 2) close(slave);
            std::vector<char*> argv;
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
    }
    ~PtySession() {
        if (pid > 0 && status == -1) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (master >= 0) close(master);
        if (slave >= 0) close(slave);  // the test keeps the terminal side open to read its modes
    }
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    bool started() const { return pid > 0; }
    void send(const std::string& bytes) const {
        for (size_t at = 0; at < bytes.size();) {
            const ssize_t n = ::write(master, bytes.data() + at, bytes.size() - at);
            if (n <= 0) return;
            at += static_cast<size_t>(n);
        }
    }
    // Reads what the program has printed, waiting at most `timeoutms` for the first of it.
    void drain(int timeoutms) { readsome(timeoutms); }
    // Reads until `text` has been printed (true) or the time is up (false).
    bool waitfor(const std::string& text, int timeoutms = 10000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutms);
        while (output.find(text, from) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
            if (left <= 0) return false;
            readsome(static_cast<int>(left));
        }
        from = output.find(text, from) + text.size();
        return true;
    }
    // Waits for the program to end; its wait status, or -1 when it is still running at the time-out.
    int wait(int timeoutms = 10000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutms);
        while (status == -1 && std::chrono::steady_clock::now() < deadline) {
            int s = 0;
            if (waitpid(pid, &s, WNOHANG) == pid) status = s;
            else readsome(20);
        }
        readsome(0);
        return status;
    }
    // The terminal's modes as the program sees them.
    struct termios modes() const {
        struct termios t {};
        tcgetattr(slave, &t);
        return t;
    }

    pid_t pid = -1;
    std::string output;       // everything the program wrote
    struct termios before {};  // the modes before the program started

private:
    int master = -1, slave = -1;
    int status = -1;
    size_t from = 0;  // where the next waitfor starts looking

    void readsome(int timeoutms) {
        struct pollfd p {};
        p.fd = master;
        p.events = POLLIN;
        if (poll(&p, 1, timeoutms) <= 0) return;
        char buffer[4096];
        const ssize_t n = read(master, buffer, sizeof buffer);
        if (n > 0) output.append(buffer, static_cast<size_t>(n));
    }
};

// Whether line editing and echo are as a shell expects them.
inline bool cooked(const struct termios& t) { return (t.c_lflag & ICANON) && (t.c_lflag & ECHO) && (t.c_lflag & ISIG); }
