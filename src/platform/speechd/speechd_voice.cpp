// The voice on speech-dispatcher: one connection at a time, made again when the daemon comes back.
#include <libspeechd.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/outside.h"
#include "platform/utf8text.h"

namespace {

// A daemon that stops answering must not hang the game: every exchange on the socket gives up
// after this long, which breaks the connection; a new one is looked for in the background.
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

// Closes a connection once: the library closes the socket but not the stream it reads it
// through, and closes the socket a second time when a broken exchange already did.
void closeconnection(SPDConnection* connection) {
    if (!connection) return;
    if (connection->stream) std::fclose(connection->stream);
    connection->stream = nullptr;
    connection->socket = -1;
    spd_close(connection);
}

// The game's rates 1 (slow) to 10 (fast) spread evenly over the daemon's -100 to 100.
int speechdrate(int rate) {
    const double mapped = -100.0 + (rate - 1) * 200.0 / 9.0;
    return static_cast<int>(std::lround(std::fmax(-100.0, std::fmin(100.0, mapped))));
}

SPDConnection* connect(Autospawn autospawn) {
    char* error = nullptr;
    SPDConnection* connection = spd_open2("vantrel", "game", nullptr, SPD_MODE_SINGLE, nullptr,
                                          autospawn == Autospawn::yes ? 1 : 0, &error);
    std::free(error);
    if (!connection) return nullptr;
    const timeval limit{exchangeseconds, 0};
    setsockopt(connection->socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(connection->socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    return connection;
}

// A new connection made on a thread of its own, so that a daemon that accepts and then hangs
// holds up that thread and never a key. Whoever finishes last, the voice or the thread, closes
// what is left.
struct Reconnection {
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    bool abandoned = false;
    SPDConnection* made = nullptr;
};

void reconnect(std::shared_ptr<Reconnection> attempt, Autospawn autospawn, int rate, bool hasrate) {
    // SIGPIPE from a vanished daemon is never delivered. Other signals are left as they are: a
    // daemon this thread starts would inherit the mask.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    SPDConnection* made = connect(autospawn);
    // The daemon forgot our rate with the old connection.
    if (made && hasrate && spd_set_voice_rate(made, speechdrate(rate)) != 0) {
        closeconnection(made);
        made = nullptr;
    }
    std::lock_guard<std::mutex> hold(attempt->lock);
    if (attempt->abandoned) {
        closeconnection(made);
    } else {
        attempt->made = made;
    }
    attempt->done = true;
    attempt->finished.notify_all();
}

class SpeechdVoice : public Voice {
public:
    explicit SpeechdVoice(Autospawn autospawn) : autospawn(autospawn) {}
    ~SpeechdVoice() override {
        if (attempt) {
            std::lock_guard<std::mutex> hold(attempt->lock);
            attempt->abandoned = true;
            closeconnection(attempt->made);
            attempt->made = nullptr;
        }
        closeconnection(connection);
    }

    // The first connection is made like every later one, on a thread of its own, so that a daemon
    // that accepts and then never answers (one with no working audio output) holds start-up up for
    // `openwait` at most; the game then goes on without the voice.
    bool open() override {
        if (connection) return true;
        if (!attempt) startattempt();
        SPDConnection* made = nullptr;
        if (!finishattempt(openwait, made) || !made) return false;
        connection = made;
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

    bool setrate(int value, std::string& error) override {
        rate = value;
        hasrate = true;
        if (!usable(error)) return false;
        QuietPipe quiet;
        if (spd_set_voice_rate(connection, speechdrate(rate)) != 0)
            return failed("speech-dispatcher refused the rate", error);
        return true;
    }

private:
    using clock = std::chrono::steady_clock;
    // A lost daemon is looked for again at most this often, and a key waits at most `keywait`
    // for the new connection before it goes on without it.
    static constexpr auto retryevery = std::chrono::seconds(1);
    static constexpr auto keywait = std::chrono::milliseconds(100);
    static constexpr auto openwait = std::chrono::seconds(3);

    Autospawn autospawn;
    SPDConnection* connection = nullptr;
    bool silent = false;  // our speech was cancelled and nothing has been said since
    bool broken = false;
    int rate = 2;
    bool hasrate = false;
    std::shared_ptr<Reconnection> attempt;
    clock::time_point lastattempt{};

    bool usable(std::string& error) {
        if (!connection) {
            error = "not connected to speech-dispatcher";
            return false;
        }
        if (broken || !connection->stream) {
            broken = true;
            if (!reopen()) {
                error = "the connection to speech-dispatcher was lost";
                return false;
            }
        }
        return true;
    }

    // Looks for the daemon again, once a second at most; true with a new connection in place.
    bool reopen() {
        if (!attempt && clock::now() - lastattempt >= retryevery) startattempt();
        SPDConnection* made = nullptr;
        if (!finishattempt(keywait, made) || !made) return false;
        closeconnection(connection);
        connection = made;
        broken = false;
        silent = true;  // nothing of ours plays on a new connection
        return true;
    }

    void startattempt() {
        lastattempt = clock::now();
        attempt = std::make_shared<Reconnection>();
        std::thread(reconnect, attempt, autospawn, rate, hasrate).detach();
    }

    // Waits up to `wait` for the attempt under way; true when it has finished (and is over), with
    // what it made, possibly nothing, in `made`.
    bool finishattempt(std::chrono::milliseconds wait, SPDConnection*& made) {
        if (!attempt) return false;
        std::unique_lock<std::mutex> hold(attempt->lock);
        if (!attempt->finished.wait_for(hold, wait, [this] { return attempt->done; })) return false;
        made = attempt->made;
        attempt->made = nullptr;
        hold.unlock();
        attempt.reset();
        return true;
    }

    bool failed(const char* what, std::string& error) {
        error = what;
        if (!connection->stream) error += " (the connection was lost)";
        // Whatever went wrong, the next text tries a fresh connection.
        broken = true;
        return false;
    }
};

}  // namespace

std::unique_ptr<Voice> makespeechvoice(Autospawn autospawn) { return std::make_unique<SpeechdVoice>(autospawn); }

// For LeakSanitizer builds: libspeechd loses a string of its own each time a connection cannot
// be made, and glib serves only libspeechd in this program. Strings it makes with vasprintf show no
// frame beyond vasprintf itself (the library keeps no frame pointers); nothing of ours uses it.
// Kept in this file so that it is linked wherever the voice is.
extern "C" const char* __lsan_default_suppressions() { return "leak:libglib-2.0.so\nleak:__vasprintf_internal\n"; }
