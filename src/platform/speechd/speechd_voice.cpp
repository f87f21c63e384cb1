// The voice on speech-dispatcher: one connection for the whole run, our own speech only ever cancelled.
#include <libspeechd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/outside.h"
#include "platform/utf8text.h"

namespace {

// A daemon that stops answering must not hang the game: every exchange on the socket gives up
// after this long, which breaks the connection for good.
constexpr int exchangeseconds = 1;

// Writing to a daemon that has gone away raises SIGPIPE; it is held back around our own calls
// (and a pending one swallowed), so the process keeps whatever disposition the program chose.
class QuietPipe {
public:
    QuietPipe() {
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, &before);
    }
    ~QuietPipe() {
        sigset_t pending;
        sigpending(&pending);
        if (sigismember(&pending, SIGPIPE) && !sigismember(&before, SIGPIPE)) {
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            const timespec none{0, 0};
            while (sigtimedwait(&pipe, nullptr, &none) == -1 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
    }
    QuietPipe(const QuietPipe&) = delete;
    QuietPipe& operator=(const QuietPipe&) = delete;

private:
    sigset_t before;
};

class SpeechdVoice : public Voice {
public:
    explicit SpeechdVoice(Autospawn autospawn) : autospawn(autospawn) {}
    ~SpeechdVoice() override {
        if (!connection) return;
        // The library closes the socket but not the stream it reads it through, and closes the
        // socket a second time when a broken exchange already did: close it once, ourselves.
        if (connection->stream) std::fclose(connection->stream);
        connection->stream = nullptr;
        connection->socket = -1;
        spd_close(connection);
    }

    bool open() override {
        if (connection) return true;
        QuietPipe quiet;
        char* error = nullptr;
        connection = spd_open2("vantrel", "game", nullptr, SPD_MODE_SINGLE, nullptr,
                               autospawn == Autospawn::yes ? 1 : 0, &error);
        std::free(error);
        if (!connection) return false;
        const timeval limit{exchangeseconds, 0};
        setsockopt(connection->socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        setsockopt(connection->socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        return true;
    }

    bool speak(const std::string& text, std::string& error) override {
        if (!usable(error)) return false;
        QuietPipe quiet;
        // CANCEL SELF: the screen reader and other clients of the daemon keep talking. Once
        // cancelled, nothing of ours plays until the next text, so a second cancel would only cost
        // an exchange with the daemon (the end of turn silences the voice once a logged line).
        if (!silent) {
            if (spd_cancel(connection) != 0) return failed("speech-dispatcher did not cancel the speech", error);
            silent = true;
        }
        if (text.empty()) return true;
        silent = false;
        if (spd_say(connection, SPD_MESSAGE, validutf8(text).c_str()) < 0)
            return failed("speech-dispatcher refused the text", error);
        return true;
    }

    bool setrate(int rate, std::string& error) override {
        if (!usable(error)) return false;
        QuietPipe quiet;
        if (spd_set_voice_rate(connection, speechdrate(rate)) != 0)
            return failed("speech-dispatcher refused the rate", error);
        return true;
    }

private:
    Autospawn autospawn;
    SPDConnection* connection = nullptr;
    bool silent = false;  // our speech was cancelled and nothing has been said since

    // The game's rates 1 (slow) to 10 (fast) spread evenly over the daemon's -100 to 100.
    static int speechdrate(int rate) {
        const double mapped = -100.0 + (rate - 1) * 200.0 / 9.0;
        return static_cast<int>(std::lround(std::fmax(-100.0, std::fmin(100.0, mapped))));
    }

    bool usable(std::string& error) const {
        if (!connection) {
            error = "not connected to speech-dispatcher";
            return false;
        }
        if (!connection->stream) {
            error = "the connection to speech-dispatcher was lost";
            return false;
        }
        return true;
    }

    bool failed(const char* what, std::string& error) const {
        error = what;
        if (!connection->stream) error += " (the connection was lost)";
        return false;
    }
};

}  // namespace

std::unique_ptr<Voice> makespeechvoice(Autospawn autospawn) { return std::make_unique<SpeechdVoice>(autospawn); }

// For LeakSanitizer builds: libspeechd loses a string of its own each time a connection cannot
// be made, and glib serves only libspeechd in this program. Kept in this file so that it is
// linked wherever the voice is.
extern "C" const char* __lsan_default_suppressions() { return "leak:libglib-2.0.so\n"; }
