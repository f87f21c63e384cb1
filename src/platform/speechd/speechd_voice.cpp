// The voice on speech-dispatcher: a sender thread owns the one connection, so no key waits for the daemon.
// Of Voice it implements all of it: open (a connection, and a daemon started when none runs), speak
// (the text handed to the sending thread; failures come back with a later text) and setrate.
#include <libspeechd.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/linux_parts.h"
#include "platform/utf8text.h"

namespace {

using Clock = std::chrono::steady_clock;

// A daemon that stops answering must not hold the sender for long: every exchange on the socket
// gives up after this long, which breaks the connection.
constexpr int exchangeseconds = 1;
// A lost daemon is looked for again at most this often.
constexpr auto retryevery = std::chrono::seconds(1);
// Start-up waits this long at most for the first connection, then goes on without the voice.
constexpr auto openwait = std::chrono::seconds(3);
// The program's end waits this long at most for the last text to leave.
constexpr auto closewait = std::chrono::milliseconds(500);

const char* const lost = "the connection to speech-dispatcher was lost";

// Closes a connection once: the library closes the socket but not the stream it reads it
// through, and closes the socket a second time when a broken exchange already did.
void closeconnection(SPDConnection* connection) {
    if (!connection) return;
    if (connection->stream) std::fclose(connection->stream);
    connection->stream = nullptr;
    connection->socket = -1;
    spd_close(connection);
}

// The game's rate is the voice's own scale, where 0 is the normal speed and each step is faster:
// rate r is the daemon's r x 10 (the starting rate 2 is +20, 10 is +100), held within its -100 to 100.
int speechdrate(int rate) { return std::clamp(rate, -10, 10) * 10; }

// Writes all of `data` to the daemon; false when the connection breaks or the write times out.
bool sendall(SPDConnection* connection, const std::string& data) {
    for (size_t sent = 0; sent < data.size();) {
        const ssize_t n = ::send(connection->socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

enum class Reply { accepted, refused, lost };

// Reads one of the daemon's replies, its continued lines ("225-...") and its last ("225 OK ..."):
// accepted when it says the command was done (a code below 300).
Reply readreply(SPDConnection* connection) {
    char* line = nullptr;
    size_t room = 0;
    Reply reply = Reply::lost;
    for (;;) {
        const ssize_t got = connection->stream ? getline(&line, &room, connection->stream) : -1;
        if (got < 4) break;
        if (line[3] == ' ') {
            reply = line[0] >= '1' && line[0] <= '2' ? Reply::accepted : Reply::refused;
            break;
        }
    }
    std::free(line);
    return reply;
}

std::string failed(const char* what, bool lost) {
    return std::string(what) + (lost ? " (the connection was lost)" : "");
}

// The connection as libspeechd makes it (its one exchange, the client's name); what holds for the
// whole connection goes with the first write after it.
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

// What the voice hands to its sender and what the sender reports back. The sender keeps its own
// share, so a thread held up by a hung daemon may outlive the voice.
struct Line {
    std::mutex lock;
    std::condition_variable wake;     // the sender has something to do
    std::condition_variable settled;  // an attempt to connect is over, or the sender has ended
    enum class State { down, connecting, up } state = State::down;
    bool wanted = false;               // a new connection is asked for
    Clock::time_point lastattempt{};
    std::optional<std::string> text;   // the newest text not yet sent; it replaces an older one
    bool silent = true;                // our speech is cancelled and nothing has been taken since
    bool idle = false;                 // the sender waits to be woken
    bool hasrate = false;              // the game has set a rate, which goes on every connection
    int rate = 0;
    bool ratechanged = false;          // the rate has changed since it was last sent
    std::vector<std::string> failures; // found on the way, not yet reported to the game
    bool closing = false;
    bool ended = false;
};

// The text as the daemon receives it after SPEAK: a dot that opens a line is doubled, so that no
// line of the text ends it, and the closing dot line follows in the same write.
std::string speakdata(const std::string& text) {
    std::string data = text;
    if (!data.empty() && data[0] == '.') data.insert(0, 1, '.');
    for (size_t at = data.find("\r\n."); at != std::string::npos; at = data.find("\r\n.", at + 4))
        data.insert(at + 2, 1, '.');
    return data + "\r\n.\r\n";
}

// On a `fresh` connection first sets what holds for the whole connection, once: every text has the
// priority message (and the daemon forgot our rate with the old connection, which the caller then
// passes). Sends the new rate when there is one, then cancels our own speech unless it is `silent` and says
// the text when there is one; an empty text only cancels. Once cancelled, nothing of ours plays
// until the next text, so a second cancel would only cost an exchange (the end of turn silences
// the voice once a logged line). The priority, the rate, the cancel,
// SPEAK, the text and its closing dot go in one write and the replies are read after it: the daemon
// takes its commands one line at a time and in order, whether they come apart or together, so the
// text does not wait for the answers to the lines before it. Empty on success, else what went wrong.
std::string say(SPDConnection* connection, bool& fresh, const std::optional<std::string>& text, bool silent,
                std::optional<int> rate) {
    // CANCEL SELF: the screen reader and other clients of the daemon keep talking.
    const bool cancel = text && !silent;
    const bool speak = text && !text->empty();
    std::string commands;
    if (rate) commands += "SET SELF RATE " + std::to_string(speechdrate(*rate)) + "\r\n";
    if (cancel) commands += "CANCEL SELF\r\n";
    if (speak) commands += "SPEAK\r\n" + speakdata(validutf8(*text));
    if (commands.empty()) return {};
    const bool setpriority = fresh;
    if (setpriority) commands.insert(0, "SET SELF PRIORITY MESSAGE\r\n");
    fresh = false;
    if (!sendall(connection, commands)) return failed("speech-dispatcher refused the text", true);
    if (setpriority) {
        const Reply set = readreply(connection);
        if (set != Reply::accepted) return failed("speech-dispatcher refused the priority", set == Reply::lost);
    }
    if (rate) {
        const Reply set = readreply(connection);
        if (set != Reply::accepted) return failed("speech-dispatcher refused the rate", set == Reply::lost);
    }
    if (cancel) {
        const Reply cancelled = readreply(connection);
        if (cancelled != Reply::accepted)
            return failed("speech-dispatcher did not cancel the speech", cancelled == Reply::lost);
    }
    if (!speak) return {};
    // SPEAK's answer, then the queued text's.
    Reply reply = readreply(connection);
    if (reply == Reply::accepted) reply = readreply(connection);
    if (reply != Reply::accepted) return failed("speech-dispatcher refused the text", reply == Reply::lost);
    return {};
}

// The sender: connects when asked, then sends the rate and the newest text as they come.
void sender(std::shared_ptr<Line> line, Autospawn autospawn) {
    // SIGPIPE from a vanished daemon is never delivered. Other signals are left as they are: a
    // daemon this thread starts would inherit the mask.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    // Named for whoever watches the program's threads (a profiler, the tests).
    pthread_setname_np(pthread_self(), "vantrel-voice");

    SPDConnection* connection = nullptr;
    bool fresh = false;  // the connection's settings are still to be sent
    std::unique_lock<std::mutex> hold(line->lock);
    for (;;) {
        line->idle = true;
        line->wake.wait(hold, [&] {
            return line->closing || line->wanted || (connection && (line->text || line->ratechanged));
        });
        line->idle = false;
        if (connection && (line->text || line->ratechanged)) {
            const std::optional<std::string> text = std::move(line->text);
            line->text.reset();
            const bool silent = line->silent;
            if (text) line->silent = text->empty();
            const bool sendrate = (line->ratechanged || fresh) && line->hasrate;
            const int rate = line->rate;
            line->ratechanged = false;
            hold.unlock();
            const std::string failure =
                say(connection, fresh, text, silent, sendrate ? std::optional(rate) : std::nullopt);
            // Whatever went wrong, the next text asks for a fresh connection.
            if (!failure.empty()) closeconnection(connection);
            hold.lock();
            if (!failure.empty()) {
                connection = nullptr;
                line->state = Line::State::down;
                // The rate goes again with the next connection; only a lost text is the game's to
                // log, and a newer one that was waiting is lost with it.
                if (text) line->failures.push_back(failure);
                if (line->text) {
                    line->text.reset();
                    line->failures.push_back(lost);
                }
            }
            continue;
        }
        if (line->closing) break;
        // line->wanted
        line->wanted = false;
        hold.unlock();
        SPDConnection* made = connect(autospawn);
        hold.lock();
        connection = made;
        fresh = true;
        line->silent = true;  // nothing of ours plays on a new connection
        line->state = made ? Line::State::up : Line::State::down;
        // The text that asked for the connection is said on it, or lost with it.
        if (!made && line->text) {
            line->text.reset();
            line->failures.push_back(lost);
        }
        line->settled.notify_all();
    }
    hold.unlock();
    closeconnection(connection);
    hold.lock();
    line->ended = true;
    line->settled.notify_all();
}

class SpeechdVoice : public Voice {
public:
    // The sender starts at once and waits: a thread made while the program loads a library (the
    // sound device's, on a thread of its own) waits for the load, so a sender made later by open()
    // would connect only after it. It connects when open() asks.
    explicit SpeechdVoice(Autospawn autospawn) : autospawn(autospawn) { startsender(); }
    ~SpeechdVoice() override {
        if (!thread.joinable()) return;
        bool ended;
        {
            std::unique_lock<std::mutex> hold(line->lock);
            line->closing = true;
            line->wake.notify_one();
            ended = line->settled.wait_for(hold, closewait, [this] { return line->ended; });
        }
        // A sender held up by a hung daemon is left to finish on its own.
        if (ended) thread.join();
        else thread.detach();
    }

    // The first connection is made on the sender like every later one, so that a daemon that
    // accepts and then never answers (one with no working audio output) holds start-up up for
    // `openwait` at most; the game then goes on without the voice.
    bool open() override {
        if (!thread.joinable() && !startsender()) return false;
        opened = true;
        std::unique_lock<std::mutex> hold(line->lock);
        if (line->state == Line::State::down) askforconnection();
        line->settled.wait_for(hold, openwait, [this] { return line->state != Line::State::connecting; });
        return line->state == Line::State::up;
    }

    std::vector<std::string> speak(const std::string& text) override {
        std::unique_lock<std::mutex> hold(line->lock);
        std::vector<std::string> failures = std::move(line->failures);
        line->failures.clear();
        if (!opened) {
            failures.emplace_back("not connected to speech-dispatcher");
            return failures;
        }
        // A lost daemon is looked for again when the game next speaks; the text waits for the
        // new connection.
        if (line->state == Line::State::down && Clock::now() - line->lastattempt >= retryevery) askforconnection();
        if (line->state == Line::State::down) {
            failures.emplace_back(lost);
            return failures;
        }
        // Silence while nothing of ours plays or waits has nothing to do.
        if (text.empty() && line->silent && !line->text) return failures;
        // An older text not yet sent would be cut off at once by this one: it is dropped.
        line->text = text;
        wakesender(hold);
        return failures;
    }

    // The rate is kept and sent on every new connection.
    bool setrate(int value, std::string& error) override {
        std::unique_lock<std::mutex> hold(line->lock);
        if (!opened) {
            error = "not connected to speech-dispatcher";
            return false;
        }
        line->rate = value;
        line->hasrate = true;
        line->ratechanged = true;
        wakesender(hold);
        return true;
    }

private:
    Autospawn autospawn;
    std::shared_ptr<Line> line = std::make_shared<Line>();
    std::thread thread;
    bool opened = false;  // open() has started the sender's work; only the game's thread reads it

    // A process out of threads plays without the voice, as without a daemon.
    bool startsender() {
        try {
            thread = std::thread(sender, line, autospawn);
        } catch (const std::system_error&) {
            return false;
        }
        return true;
    }

    // Lets go of the line, then wakes the sender if it waits: a busy one looks for more work
    // before it waits again, and a woken one must not find the lock still held.
    void wakesender(std::unique_lock<std::mutex>& hold) {
        const bool idle = line->idle;
        hold.unlock();
        if (idle) line->wake.notify_one();
    }

    // With the line's lock held.
    void askforconnection() {
        line->state = Line::State::connecting;
        line->wanted = true;
        line->lastattempt = Clock::now();
        line->wake.notify_one();
    }
};

}  // namespace

std::unique_ptr<Voice> makespeechvoice(Autospawn autospawn) { return std::make_unique<SpeechdVoice>(autospawn); }

// For LeakSanitizer builds: libspeechd loses a string of its own each time a connection cannot
// be made, and glib serves only libspeechd in this program. Strings it makes with vasprintf show no
// frame beyond vasprintf itself (the library keeps no frame pointers); nothing of ours uses it.
// Kept in this file so that it is linked wherever the voice is.
extern "C" const char* __lsan_default_suppressions() { return "leak:libglib-2.0.so\nleak:__vasprintf_internal\n"; }
