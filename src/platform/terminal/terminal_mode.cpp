// The terminal's raw mode and its restoration, with the signal handlers that guarantee it.
#include "platform/terminal/terminal_mode.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace terminalmode {

// Push the title, keypad application mode, modifyOtherKeys level 2, CSI-u flags 1 (disambiguate).
const char entersequence[] = "\x1b[22;0t\x1b=\x1b[>4;2m\x1b[>1u";
// Pop the CSI-u flags, modifyOtherKeys back to the default, numeric keypad, pop the title.
const char leavesequence[] = "\x1b[<u\x1b[>4m\x1b>\x1b[23;0t";

namespace {

struct termios saved;
int infd = -1, outfd = -1;
volatile std::sig_atomic_t entered = 0;
bool sequences = true;

constexpr int caught[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTSTP};
struct sigaction previous[NSIG];
bool installed = false;

void writeall(int fd, const char* bytes, size_t length) {
    while (length > 0) {
        const ssize_t n = write(fd, bytes, length);
        if (n < 0) {
            if (errno == EINTR) continue;
            return;
        }
        bytes += n;
        length -= static_cast<size_t>(n);
    }
}

bool makeraw() {
    struct termios raw = saved;
    raw.c_iflag &= ~static_cast<tcflag_t>(ICRNL | INLCR | IGNCR | IXON | ISTRIP | BRKINT | INPCK | PARMRK);
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(infd, TCSANOW, &raw) != 0) return false;
    if (sequences) writeall(outfd, entersequence, sizeof entersequence - 1);
    entered = 1;
    return true;
}

void onsignal(int sig);

// A suspension from outside: the terminal as it was while stopped, raw keys again afterwards. The
// stop happens inside the handler, so that the program also goes on in raw mode when the system
// drops the stop (a process group without a shell to resume it).
void suspend() {
    const bool wasentered = entered != 0;
    leave();
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGTSTP, &stop, nullptr);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
    raise(SIGTSTP);
    sigprocmask(SIG_BLOCK, &tstp, nullptr);
    struct sigaction ours {};
    ours.sa_handler = onsignal;
    sigemptyset(&ours.sa_mask);
    sigaction(SIGTSTP, &ours, nullptr);
    if (wasentered) makeraw();
}

void onsignal(int sig) {
    const int keep = errno;
    if (sig == SIGTSTP) {
        suspend();
        errno = keep;
        return;
    }
    leave();
    // Then whatever would have happened without us: the previous handler or the default action,
    // once this handler returns (the signal is blocked until then).
    sigaction(sig, &previous[sig], nullptr);
    raise(sig);
    errno = keep;
}

void leaveatexit() { leave(); }

void install() {
    if (installed) return;
    installed = true;
    std::atexit(leaveatexit);
    for (int sig : caught) {
        struct sigaction old {};
        sigaction(sig, nullptr, &old);
        previous[sig] = old;
        if (old.sa_handler == SIG_IGN && !(old.sa_flags & SA_SIGINFO)) continue;  // nohup and the like
        struct sigaction ours {};
        ours.sa_handler = onsignal;
        sigemptyset(&ours.sa_mask);
        sigaction(sig, &ours, nullptr);
    }
}

}  // namespace

bool enter(int in, int out) {
    if (entered) return true;
    if (!isatty(in) || !isatty(out)) return false;
    if (tcgetattr(in, &saved) != 0) return false;
    infd = in;
    outfd = out;
    const char* term = std::getenv("TERM");
    sequences = term && *term && std::strcmp(term, "dumb") != 0;
    install();
    return makeraw();
}

void leave() {
    if (!entered) return;
    entered = 0;
    if (sequences) writeall(outfd, leavesequence, sizeof leavesequence - 1);
    tcsetattr(infd, TCSAFLUSH, &saved);
}

bool active() { return entered != 0; }

bool styled() { return entered != 0 && sequences; }

}  // namespace terminalmode
