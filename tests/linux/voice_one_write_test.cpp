// The voice's exchanges with a daemon of the test's own that holds its answers back: what the voice
// sends without waiting for them.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/backends_linux.h"
#include "services.h"

namespace {

// A daemon on a socket of its own that answers every command at once, except a cancel: its answer
// waits until a text has come in after it (or the client goes), so a client that waits for the
// cancel's answer before it sends the text never gets it.
class HoldingDaemon {
public:
    HoldingDaemon() {
        listener = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        ready = listener >= 0 && bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                listen(listener, 4) == 0;
        if (ready) serving = std::thread([this] { serve(); });
    }
    ~HoldingDaemon() {
        shutdown(listener, SHUT_RDWR);
        close(listener);
        if (serving.joinable()) serving.join();
    }
    std::string address() const { return "unix_socket:" + path; }
    // The lines received, in order.
    std::vector<std::string> lines() {
        std::lock_guard<std::mutex> hold(lock);
        return received;
    }
    std::atomic<int> textsaftercancel{0};  // texts that came while a cancel's answer was held back
    bool ready = false;

private:
    TempFolder folder;
    const std::string path = folder.path + "/holding.sock";
    int listener = -1;
    std::thread serving;
    std::mutex lock;
    std::vector<std::string> received;

    void serve() {
        const int client = accept(listener, nullptr, nullptr);
        if (client < 0) return;
        std::string pending, heldback;  // what has come and not been read; the cancel's answer
        bool data = false;
        char chunk[4096];
        for (;;) {
            const size_t end = pending.find("\r\n");
            if (end == std::string::npos) {
                const ssize_t got = read(client, chunk, sizeof chunk);
                if (got <= 0) break;
                pending.append(chunk, static_cast<size_t>(got));
                continue;
            }
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 2);
            {
                std::lock_guard<std::mutex> hold(lock);
                received.push_back(line);
            }
            std::string answer;
            if (data && line == ".") {
                data = false;
                if (!heldback.empty()) textsaftercancel++;
                answer = heldback + "225-1\r\n225 OK MESSAGE QUEUED\r\n";
                heldback.clear();
            } else if (data) {
                continue;
            } else if (line == "CANCEL SELF") {
                heldback = "210 OK CANCELED\r\n";
                continue;
            } else if (line == "SPEAK") {
                data = true;
                if (heldback.empty()) answer = "230 OK RECEIVING DATA\r\n";
                else heldback += "230 OK RECEIVING DATA\r\n";
            } else {
                answer = "200 OK\r\n";
            }
            if (!answer.empty() && write(client, answer.data(), answer.size()) < 0) break;
        }
        close(client);
    }
};

}  // namespace

// The cancel before a text, SPEAK, the text and its closing dot go to the daemon together: the
// text does not wait for the answers to the lines before it.
TEST(SpeechdVoiceOneWrite, TheCancelAndTheTextReachTheDaemonWithoutWaitingForItsAnswers) {
    HoldingDaemon daemon;
    ASSERT_TRUE(daemon.ready);
    ScopedEnv speechd("SPEECHD_ADDRESS", daemon.address());
    auto voice = makespeechvoice(Autospawn::no);
    ASSERT_TRUE(voice->open());
    std::string error;
    ASSERT_TRUE(voice->setrate(2, error));
    EXPECT_TRUE(voice->speak("First text.").empty());
    auto has = [&](const std::string& line) {
        const std::vector<std::string> lines = daemon.lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    ASSERT_TRUE(waituntil([&] { return has("First text."); }));
    EXPECT_TRUE(voice->speak("Second text.").empty());
    ASSERT_TRUE(waituntil([&] { return daemon.textsaftercancel.load() == 1; }, 3)) << "the text waited for the cancel";
    // Every exchange was answered as the voice expected: the next text goes on the same connection
    // with no failure to report.
    EXPECT_TRUE(voice->speak("Third text.").empty());
    ASSERT_TRUE(waituntil([&] { return daemon.textsaftercancel.load() == 2; }, 3));
    const std::vector<std::string> lines = daemon.lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "SET SELF PRIORITY MESSAGE"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "SET SELF RATE 20"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "CANCEL SELF"), 2);  // none before the first text
}

// Opening the voice takes libspeechd's one exchange (the client's name) and no more: the priority
// and the rate wait for the first write after it, which sends them together, before any text.
TEST(SpeechdVoiceOneWrite, OpeningTakesOneExchangeAndTheSettingsGoWithTheFirstWrite) {
    HoldingDaemon daemon;
    ASSERT_TRUE(daemon.ready);
    ScopedEnv speechd("SPEECHD_ADDRESS", daemon.address());
    auto voice = makespeechvoice(Autospawn::no);
    ASSERT_TRUE(voice->open());
    std::vector<std::string> lines = daemon.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("SET SELF CLIENT_NAME ", 0), 0u) << lines[0];
    std::string error;
    ASSERT_TRUE(voice->setrate(2, error));
    EXPECT_TRUE(voice->speak("First text.").empty());
    ASSERT_TRUE(waituntil([&] { return daemon.lines().size() >= 6; }));
    lines = daemon.lines();
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 3),
              (std::vector<std::string>{"SET SELF PRIORITY MESSAGE", "SET SELF RATE 20"}));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "SET SELF PRIORITY MESSAGE"), 1);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              (std::vector<std::string>{"SPEAK", "First text.", "."}));
}
