// The game on its real voice and sound measured against outside yardsticks: a key's speech reaching
// a private speech-dispatcher and its audio output beside an open libspeechd client's, sound
// leaving the mixer, and start-up to the welcome.
#include <SDL.h>
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <libspeechd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "boards.h"
#include "goals.h"
#include "app/backends_linux.h"
#include "platform/mixer/mixer_sound.h"
#include "platform/sdl/sdl_window.h"
#include "services.h"

namespace {

using Clock = std::chrono::steady_clock;

// The mixer's rate and buffer, as the sound device opens it (src/platform/mixer).
constexpr double mixerrate = 22050;
constexpr int bufferframes = 256;
constexpr double bufferseconds = bufferframes / mixerrate;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The new bytes of a growing file (the daemon's log, a child's output), searched as they come.
class Tail {
public:
    explicit Tail(const std::string& path) : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (fd >= 0) ::lseek(fd, 0, SEEK_END);
    }
    ~Tail() {
        if (fd >= 0) ::close(fd);
    }
    Tail(const Tail&) = delete;
    Tail& operator=(const Tail&) = delete;

    // The moment the text has appeared, read every 50 microseconds; empty after `seconds`.
    std::optional<Clock::time_point> waitfor(const std::string& text, double seconds = 3) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (fd >= 0) {
            if (const auto seen = check(text)) return seen;
            if (Clock::now() > end) return std::nullopt;
            usleep(50);
        }
        return std::nullopt;
    }

    // The moment the text has appeared in what has come so far, if it has; the search goes on
    // after it.
    std::optional<Clock::time_point> check(const std::string& text) {
        char chunk[65536];
        for (;;) {
            const size_t at = seen.find(text);
            if (at != std::string::npos) {
                const auto now = Clock::now();
                seen.erase(0, at + text.size());
                return now;
            }
            if (seen.size() > text.size()) seen.erase(0, seen.size() - text.size());
            const ssize_t got = fd >= 0 ? ::read(fd, chunk, sizeof chunk) : -1;
            if (got <= 0) return std::nullopt;
            seen.append(chunk, static_cast<size_t>(got));
        }
    }

private:
    int fd;
    std::string seen;
};

// The size of a file, 0 while it does not exist.
off_t filesize(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_size : 0;
}

// Waits until the daemon's log has not grown for a while: at level 5 it logs all the while it
// speaks, several lines each hundredth of a second.
void quiet(const std::string& logpath) {
    const auto end = Clock::now() + std::chrono::seconds(10);
    for (off_t size = -1; size != filesize(logpath) && Clock::now() < end;) {
        size = filesize(logpath);
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
}

// Times a text sent by `send` (which returns it, or nothing when it failed) from the call to the
// daemon's logging its receipt, and on to the daemon's logging that it hands the first samples of
// its speech to its audio output, read from its log every 50 microseconds for 3 s at most.
std::tuple<Clock::time_point, std::optional<Clock::time_point>, std::optional<Clock::time_point>> timespeech(
    const std::string& logpath, const std::function<std::string()>& send) {
    Tail log(logpath);
    const auto t0 = Clock::now();
    const std::string text = send();
    std::optional<Clock::time_point> received, sounded;
    if (text.empty()) return {t0, received, sounded};
    received = log.waitfor("DATA:|" + text + "\r\n");
    if (received) sounded = log.waitfor(" samples to audio.");
    return {t0, received, sounded};
}

// A program started with no input, its output in a file, and extra environment entries.
pid_t start(const std::vector<std::string>& argv, const std::string& output, const std::vector<std::string>& extra) {
    std::vector<std::string> variables;
    for (char** e = environ; *e; e++) variables.emplace_back(*e);
    variables.insert(variables.end(), extra.begin(), extra.end());
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    for (std::string& v : variables) envp.push_back(v.data());
    args.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &files, nullptr, args.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

void finish(pid_t pid) {
    if (pid <= 0) return;
    int status = 0;
    if (!waituntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, 3)) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
}

// Medians and worst cases of several trials, in milliseconds; a trial that timed out is left out
// and counted.
struct Figure {
    std::vector<double> trials;
    int lost = 0;
    void add(std::optional<double> value) {
        if (value) trials.push_back(*value);
        else lost++;
    }
    double median() const {
        if (trials.empty()) return -1;
        std::vector<double> sorted = trials;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
    double worst() const { return trials.empty() ? -1 : *std::max_element(trials.begin(), trials.end()); }
    double p90() const {
        if (trials.empty()) return -1;
        std::vector<double> sorted = trials;
        std::sort(sorted.begin(), sorted.end());
        return sorted[std::min(sorted.size() - 1, sorted.size() * 9 / 10)];
    }
};

// The figures `--json FILE` writes: each a median with its p90 and the trials it is taken over,
// or null with the reason it could not be measured; then the goals judged on them.
class JsonFigures {
public:
    // An entry of its own, written as it is given.
    void raw(const std::string& name, const std::string& text) { entries.emplace_back(name, text); }
    void add(const std::string& name, double median, double p90, size_t trials, const std::string& more = "") {
        if (median < 0 || trials == 0) return missing(name, "no trial completed");
        char text[320];
        std::snprintf(text, sizeof text, "{\"median\": %.4f, \"p90\": %.4f, \"trials\": %zu%s}", median, p90, trials,
                      more.c_str());
        entries.emplace_back(name, text);
    }
    void add(const std::string& name, const Figure& f, double scale = 1, const std::string& more = "") {
        add(name, f.median() * scale, f.p90() * scale, f.trials.size(), more);
    }
    void missing(const std::string& name, const std::string& reason) {
        entries.emplace_back(name, "{\"median\": null, \"p90\": null, \"reason\": \"" + reason + "\"}");
    }
    bool write(const std::string& path) const {
        std::ofstream out(path);
        out << "{\n";
        for (size_t i = 0; i < entries.size(); i++)
            out << "  \"" << entries[i].first << "\": " << entries[i].second << (i + 1 < entries.size() ? ",\n" : "\n");
        out << "}\n";
        return static_cast<bool>(out);
    }

private:
    std::vector<std::pair<std::string, std::string>> entries;
};

// A counter of one benchmark in Google Benchmark's JSON output (`--benchmark_out`), read without a
// JSON library: the first `"counter": value` after the benchmark's name, within its entry.
std::optional<double> benchcounter(const std::string& json, const std::string& name, const std::string& counter) {
    const size_t at = json.find("\"name\": \"" + name + "\"");
    if (at == std::string::npos) return std::nullopt;
    const size_t end = json.find('}', at);
    const size_t key = json.find("\"" + counter + "\": ", at);
    if (key == std::string::npos || key > end) return std::nullopt;
    return std::strtod(json.c_str() + key + counter.size() + 4, nullptr);
}

// The whole of a file, empty when it cannot be read.
std::string readall(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Costs at each board size, from tools/bench's instruction counts (a line each of what, people,
// instructions a call and calls).
std::pair<std::vector<double>, std::vector<double>> counted(const std::string& text, const std::string& what) {
    std::pair<std::vector<double>, std::vector<double>> sizes;
    std::istringstream lines(text);
    std::string name;
    double people = 0, cost = 0, calls = 0;
    while (lines >> name >> people >> cost >> calls)
        if (name == what) {
            sizes.first.push_back(people);
            sizes.second.push_back(cost);
        }
    return sizes;
}

// The same from vantrel_bench's medians of each size of a board benchmark, in µs.
std::pair<std::vector<double>, std::vector<double>> timed(const std::string& json, const std::string& benchmark) {
    std::pair<std::vector<double>, std::vector<double>> sizes;
    for (const int people : {4, 10, 20, 30, 50, 75, 99})
        if (const auto median = benchcounter(json, benchmark + "/" + std::to_string(people), "median_us")) {
            sizes.first.push_back(people);
            sizes.second.push_back(*median);
        }
    return sizes;
}

// `--fit FILE`: the instruction counts' growth with people, fitted, and the n² part's share at 99.
int printfit(const std::string& path) {
    const std::string text = readall(path);
    for (const char* what : {"key", "endturn"}) {
        const auto [people, cost] = counted(text, what);
        const goals::Growth g = goals::fitgrowth(people, cost);
        const auto at99 = std::find(people.begin(), people.end(), 99.0);
        if (!g.fitted || at99 == people.end()) {
            std::fprintf(stderr, "yardsticks: no fit of %s from %s\n", what, path.c_str());
            return 1;
        }
        const double y99 = cost[static_cast<size_t>(at99 - people.begin())];
        std::printf("%s: %.0f + %.0f n + %.1f n^2 instructions over %zu sizes; the n^2 part is %.1f %% at 99 people\n",
                    what, g.a, g.b, g.c, people.size(), 100 * goals::squareshare(g, y99));
    }
    return 0;
}

// The shared objects a process has mapped now; nothing when its maps cannot be read.
std::optional<std::set<std::string>> librariesof(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
    if (!in) return std::nullopt;
    std::stringstream all;
    all << in.rdbuf();
    if (all.str().empty()) return std::nullopt;
    return goals::mappedlibraries(all.str());
}

// The game on its real voice and sound, and a window that only records.
struct RealGame {
    Recorder recorder;
    RecordingWindow window{recorder};
    RecordingScreenReader reader;
    std::unique_ptr<Voice> voice;
    std::unique_ptr<SoundDevice> sound = makemixersound();
    Game game;
    // `realvoice` false keeps the real sound but a voice that only records.
    explicit RealGame(const std::string& datapath, bool realvoice = true)
        : voice(realvoice ? makespeechvoice(Autospawn::no) : std::make_unique<RecordingVoice>()),
          game(Platform{&window, voice.get(), &reader, sound.get(), nullptr}, VANTREL_PROGRAM_FOLDER, datapath) {
        recorder.limit = 10;
        window.drawlimit = 0;
        game.random.seed(1);
    }
};

// A voice that hands texts on to another, noting when it last handed one over and what it was.
struct TimedVoice : Voice {
    Voice& inner;
    Clock::time_point handed{};
    std::string last;
    explicit TimedVoice(Voice& voice) : inner(voice) {}
    bool open() override { return inner.open(); }
    std::vector<std::string> speak(const std::string& text) override {
        std::vector<std::string> failures = inner.speak(text);
        if (!text.empty()) {
            handed = Clock::now();
            last = text;
        }
        return failures;
    }
    bool setrate(int rate, std::string& error) override { return inner.setrate(rate, error); }
};

// The first non-silent samples seen by the mixer's last step, armed before each sound.
std::atomic<bool> armed{false};
std::atomic<Clock::rep> heard{0};

// The longest time between two of the mixer's steps while this step is installed: a play waits
// at most one step, and a step woken late on a busy machine stretches that wait.
std::atomic<Clock::rep> laststep{0}, longeststep{0};

void postmix(const std::int16_t* samples, int count) {
    const Clock::rep now = Clock::now().time_since_epoch().count();
    if (laststep.load() != 0) longeststep.store(std::max(longeststep.load(), now - laststep.load()));
    laststep.store(now);
    if (!armed.load()) return;
    for (int i = 0; i < count; i++)
        if (samples[i] != 0) {
            heard.store(Clock::now().time_since_epoch().count());
            armed.store(false);
            return;
        }
}

void row(const char* what, const Figure& f, const std::string& target, const std::string& note = "") {
    std::printf("%-44s %9.3f ms  %-22s %s%s\n", what, f.median(), target.c_str(), note.c_str(),
                f.lost ? (" (" + std::to_string(f.lost) + " timed out)").c_str() : "");
}

// The worst trial of the figure on the row above.
void worstrow(const Figure& f, const std::string& target, const std::string& note = "") {
    std::printf("%-44s %9.3f ms  %-22s %s\n", "  the worst of those trials", f.worst(), target.c_str(), note.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    bool smoke = false;
    // Where the figures go; Google Benchmark's own output to read; tools/bench's instruction counts.
    std::string jsonpath, benchpath, instructionspath;
    for (int a = 1; a < argc; a++) {
        const std::string arg = argv[a];
        if (arg == "--smoke") smoke = true;
        else if (arg == "--json" && a + 1 < argc) jsonpath = argv[++a];
        else if (arg == "--bench" && a + 1 < argc) benchpath = argv[++a];
        else if (arg == "--instructions" && a + 1 < argc) instructionspath = argv[++a];
        else if (arg == "--fit" && a + 1 < argc) return printfit(argv[++a]);
    }
    const int trials = smoke ? 2 : 15;
    const double pause = smoke ? 0.02 : 0.15;  // seconds between trials, for the daemon to settle

    // SDL's disk driver announces itself on every opening.
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    SpeechDaemon daemon;
    if (!daemon.ready) {
        std::fprintf(stderr, "yardsticks: speech-dispatcher did not start\n");
        return 1;
    }
    TempFolder data;
    setenv("SPEECHD_ADDRESS", daemon.address().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (data.path + "/mix.raw").c_str(), 1);
    unsetenv("DBUS_SESSION_BUS_ADDRESS");  // no screen reader: its link fails at once
    const std::string logpath = daemon.folder.path + "/log/speech-dispatcher.log";
    const std::vector<std::string> childenv{"HOME=" + data.path, "XDG_DATA_HOME=" + data.path};
    auto sleep = [](double s) { std::this_thread::sleep_for(std::chrono::duration<double>(s)); };

    // 1. Start-up in-process: the game made on the real voice and sound, up to its welcome.
    Figure handed, arrived;
    for (int i = 0; i < trials; i++) {
        Tail log(logpath);
        const auto t0 = Clock::now();
        auto real = std::make_unique<RealGame>(data.path);
        real->game.Form_Load();
        const auto t1 = Clock::now();
        const auto t2 = log.waitfor("DATA:|Welcome to Vantrel");
        handed.add(real->game.sapiok == 1 ? std::optional(ms(t1 - t0)) : std::nullopt);
        arrived.add(t2 ? std::optional(ms(*t2 - t0)) : std::nullopt);
        real.reset();
        sleep(pause);
    }

    // 2. Start-up of the program: in the scripted mode to its printed welcome, and in the terminal
    // to the welcome reaching the daemon, where the libraries it has mapped are read, and again as
    // it is ended: a library loaded later would count as much.
    Figure scripted, program, clientstart;
    std::optional<std::set<std::string>> terminallibraries;
    auto notelibraries = [&](pid_t pid) {
        if (const auto now = librariesof(pid)) {
            if (!terminallibraries) terminallibraries.emplace();
            terminallibraries->insert(now->begin(), now->end());
        }
    };
    for (int i = 0; i < (smoke ? trials : trials * 2); i++) {
        const std::string out = data.path + "/out" + std::to_string(i) + ".txt";
        std::fclose(std::fopen(out.c_str(), "w"));
        Tail printed(out);
        auto t0 = Clock::now();
        pid_t pid = start({VANTREL_PROGRAM, "--script", "-", "--dir", data.path}, out, childenv);
        auto t1 = printed.waitfor("say: Welcome to Vantrel");
        scripted.add(t1 ? std::optional(ms(*t1 - t0)) : std::nullopt);
        finish(pid);

        Tail log(logpath);
        t0 = Clock::now();
        pid = start({VANTREL_PROGRAM, "--terminal"}, "/dev/null", childenv);
        t1 = log.waitfor("DATA:|Welcome to Vantrel");
        program.add(t1 ? std::optional(ms(*t1 - t0)) : std::nullopt);
        if (t1) notelibraries(pid);
        sleep(pause);
        if (t1) notelibraries(pid);
        finish(pid);
        sleep(pause);

        // A plain client's start to its text at the daemon, beside it: spd-say, started the same way.
        Tail clientlog(logpath);
        t0 = Clock::now();
        pid = start({"spd-say", "Welcome to Vantrel, said by a client."}, "/dev/null", childenv);
        t1 = clientlog.waitfor("DATA:|Welcome to Vantrel, said by a client.");
        clientstart.add(pid > 0 && t1 ? std::optional(ms(*t1 - t0)) : std::nullopt);
        finish(pid);
        sleep(pause);
    }

    // 3. Like with like, on the one daemon: a key's answer (a step in the Options menu of the test
    // mission) against a plain libspeechd client of our own, already connected, sending the same
    // text; each timed to the daemon's receipt of the text and to its handing the first samples of
    // the speech to its audio output. Each text starts with the daemon silent, so neither waits
    // behind the other.
    auto options = [](Game& g) {
        for (auto [code, shift] : {std::pair{40, 0}, {40, 0}, {13, 0}, {27, 0}, {32, 0}}) g.keypress(code, shift);
        return g.menu == 3;
    };
    Figure keyreceipt, clientreceipt, keyaudio, clientaudio;
    Figure receiptratio, audioratio;  // key / client, each pair of interleaved trials
    bool compared = false;
    {
        Recorder recorder;
        RecordingWindow window{recorder};
        RecordingScreenReader reader;
        auto realvoice = makespeechvoice(Autospawn::no);
        TimedVoice voice(*realvoice);
        auto realsound = makemixersound();
        Driver driver(Platform{&window, &voice, &reader, realsound.get(), nullptr}, VANTREL_PROGRAM_FOLDER, data.path);
        Game& g = driver.game();
        recorder.limit = 10;
        window.drawlimit = 0;
        g.random.seed(1);
        g.Form_Load();
        char* error = nullptr;
        SPDConnection* client = spd_open2("yardstick", "client", nullptr, SPD_MODE_SINGLE, nullptr, 0, &error);
        std::free(error);
        compared = client && g.sapiok == 1 && options(g);
        for (int i = 0; compared && i < (smoke ? trials : trials * 2); i++) {
            quiet(logpath);
            const auto [t0, received, sounded] = timespeech(logpath, [&] {
                voice.last.clear();
                g.keypress(40, 0);
                return voice.last;
            });
            if (!received)
                std::fprintf(stderr, "yardsticks: a key's text did not reach the daemon: \"%s\"\n", voice.last.c_str());
            keyreceipt.add(received ? std::optional(ms(*received - t0)) : std::nullopt);
            keyaudio.add(sounded ? std::optional(ms(*sounded - t0)) : std::nullopt);
            const std::string text = voice.last;
            spd_cancel_all(client);  // the rest of the speech is not waited for
            quiet(logpath);
            const auto [c0, creceived, csounded] = timespeech(logpath, [&] {
                return spd_say(client, SPD_MESSAGE, text.c_str()) >= 0 ? text : std::string();
            });
            clientreceipt.add(creceived ? std::optional(ms(*creceived - c0)) : std::nullopt);
            clientaudio.add(csounded ? std::optional(ms(*csounded - c0)) : std::nullopt);
            if (received && creceived && *creceived > c0)
                receiptratio.add(ms(*received - t0) / ms(*creceived - c0));
            if (sounded && csounded && *csounded > c0) audioratio.add(ms(*sounded - t0) / ms(*csounded - c0));
            spd_cancel_all(client);
        }
        if (client) spd_close(client);
        quiet(logpath);
    }
    auto real = std::make_unique<RealGame>(data.path);
    real->game.Form_Load();

    // 4, 5. A key's answer on the real voice and sound (a step in the Options menu of the test
    // mission), the voice's own share of it, and a whole end of turn with 99 people.
    // Keys come a little apart, as a player's do (a held key repeats about thirty times a second).
    auto keys = [&](Game& g, Figure& f) {
        for (int i = 0; i < trials * 4; i++) {
            const auto t0 = Clock::now();
            g.keypress(40, 0);
            f.add(ms(Clock::now() - t0));
            sleep(0.02);
        }
    };
    bool inoptions = true;
    // `reportlog`, when given, is the daemon's log at level 5, where the turn's report is timed
    // to its arrival.
    auto blocking = [&](RealGame& r, Figure& key, Figure& speak, Figure& turn, Figure& over, Figure* arrival,
                        const std::string& reportlog) {
        inoptions = options(r.game) && inoptions;
        if (inoptions) keys(r.game, key);
        for (int i = 0; i < trials * 4; i++) {
            const auto t0 = Clock::now();
            r.voice->speak("Move.");
            speak.add(ms(Clock::now() - t0));
            sleep(0.002);
        }
        fillboard(r.game, 99);
        playuntilbusy(r.game);
        const Board board(r.game);
        for (int i = 0; i < trials; i++) {
            board.lay(r.game);
            r.voice->speak("");  // the last report is not still being spoken
            sleep(0.05);
            std::optional<Tail> log;
            if (arrival) log.emplace(reportlog);
            const auto t0 = Clock::now();
            r.game.endturn();
            turn.add(ms(Clock::now() - t0));
            if (arrival) {
                const auto t1 = log->waitfor("DATA:|  -End of turn number");
                arrival->add(t1 ? std::optional(ms(*t1 - t0)) : std::nullopt);
            }
            sleep(pause);
        }
        // A text while the long report is being spoken: the daemon answers the cancel only once
        // the speech has stopped.
        for (int i = 0; i < trials; i++) {
            r.voice->speak(r.game.listtext);
            sleep(0.1);
            const auto t0 = Clock::now();
            r.voice->speak("Move.");
            over.add(ms(Clock::now() - t0));
            sleep(pause);
        }
    };
    Figure key, speak, turn, over, reported;
    blocking(*real, key, speak, turn, over, &reported, logpath);
    for (int slot = 0; slot < devicesoundslots; slot++) real->sound->stop(slot);

    // 6. makesound to the first non-silent samples out of the mixer, from random points of its
    // cycle: the wait for the mixer's next buffer is anything from nothing to a whole buffer, and
    // a fixed pause after a poll would keep hitting the same point of it.
    // Beside it, an idle thread of the same real-time policy as the mixing thread, asleep until
    // deadlines one buffer apart, notes how late the system wakes it: a play waits past one
    // buffer only when a mixing step comes late, and a step late by as much as this thread is
    // the system's lateness, not the program's.
    std::atomic<bool> watching{true};
    std::atomic<Clock::rep> idlelate{0};
    std::atomic<bool> idlerealtime{false};
    std::thread idle([&] {
        sched_param lowest{};
        lowest.sched_priority = sched_get_priority_min(SCHED_RR);
        idlerealtime.store(pthread_setschedparam(pthread_self(), SCHED_RR, &lowest) == 0);
        const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(bufferseconds));
        for (auto next = Clock::now() + period; watching.load(); next += period) {
            std::this_thread::sleep_until(next);
            const auto now = Clock::now();
            idlelate.store(std::max(idlelate.load(), (now - next).count()));
            if (now - next > period) next = now;  // a wake-up missed altogether starts the count again
        }
    });
    watchmixing(postmix);
    Figure sound, call;
    std::mt19937 phases(1);
    std::uniform_real_distribution<double> phase(0, 2 * bufferseconds);
    for (int i = 0; i < trials * 8; i++) {
        waituntil([] { return !mixerplaying(); }, 2);
        sleep(0.02 + phase(phases));
        heard.store(0);
        armed.store(true);
        const auto t0 = Clock::now();
        real->game.playsound("/sounds/menu/arrows.wav");
        call.add(ms(Clock::now() - t0));
        const bool out = waituntil([] { return heard.load() != 0; }, 1);
        armed.store(false);
        sound.add(out ? std::optional(ms(Clock::duration(heard.load()) - t0.time_since_epoch())) : std::nullopt);
    }
    watchmixing(nullptr);
    watching.store(false);
    idle.join();
    Figure step, late;
    step.add(ms(Clock::duration(longeststep.load())));
    late.add(ms(Clock::duration(idlelate.load())));
    real.reset();

    // 7. Steps 4 and 5 again on a daemon at its usual log level, which writes far less, and on
    // the real sound with a voice that only records.
    Figure keyusual, speakusual, turnusual, overusual, keyquiet, speakquiet, turnquiet, overquiet;
    {
        SpeechDaemon usual(3);
        setenv("SPEECHD_ADDRESS", usual.address().c_str(), 1);
        RealGame r(data.path);
        r.game.Form_Load();
        if (usual.ready && r.game.sapiok == 1) blocking(r, keyusual, speakusual, turnusual, overusual, nullptr, "");
    }
    {
        RealGame r(data.path, false);
        r.game.Form_Load();
        blocking(r, keyquiet, speakquiet, turnquiet, overquiet, nullptr, "");
    }

    // 8. The real window (SDL's dummy video driver: the drawing is real, only the screen is not)
    // with the real voice and sound, keys arriving as window events: from the event to its answer
    // handed to the voice, for a step in the Options menu and for Shift+E ending the turn of the
    // 99 people, and what the window does after the report (the rest of the turn and the picture).
    Figure keywindow, turnwindow, picture;
    bool windowed = false;
    {
        setenv("SPEECHD_ADDRESS", daemon.address().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        SdlWindow window;
        std::string error;
        windowed = window.open(error);
        if (windowed) {
            auto realvoice = makespeechvoice(Autospawn::no);
            TimedVoice voice(*realvoice);
            auto realsound = makemixersound();
            RecordingScreenReader reader;
            Driver driver(Platform{&window, &voice, &reader, realsound.get(), nullptr}, VANTREL_PROGRAM_FOLDER,
                          data.path);
            Game& g = driver.game();
            g.random.seed(1);
            g.Form_Load();
            window.show();
            g.Form_Activate();
            windowed = options(g);
            auto press = [&](SDL_Keycode key, SDL_Scancode code, Uint16 mod) {
                SDL_Event event{};
                event.type = SDL_KEYDOWN;
                event.key.state = SDL_PRESSED;
                event.key.keysym.sym = key;
                event.key.keysym.scancode = code;
                event.key.keysym.mod = mod;
                // The window's own events first, one a step, so that the key is the next.
                for (int k = 0; k < 50 && SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); k++) window.step();
                SDL_PushEvent(&event);
                const auto t0 = Clock::now();
                window.step();
                return std::pair{t0, Clock::now()};
            };
            for (int i = 0; windowed && i < trials * 4; i++) {
                const auto [t0, t1] = press(SDLK_DOWN, SDL_SCANCODE_DOWN, KMOD_NONE);
                keywindow.add(voice.handed > t0 ? std::optional(ms(voice.handed - t0)) : std::nullopt);
                sleep(0.02);
            }
            fillboard(g, 99);
            playuntilbusy(g);
            const Board board(g);
            for (int i = 0; windowed && i < trials; i++) {
                board.lay(g);
                voice.speak("");
                sleep(0.05);
                const auto [t0, t1] = press(SDLK_e, SDL_SCANCODE_E, KMOD_LSHIFT);
                const bool reported = voice.handed > t0 && voice.last.find("-End of turn number") != std::string::npos;
                turnwindow.add(reported ? std::optional(ms(voice.handed - t0)) : std::nullopt);
                picture.add(reported ? std::optional(ms(t1 - voice.handed)) : std::nullopt);
                sleep(pause);
            }
        } else {
            std::fprintf(stderr, "yardsticks: no window on the dummy video driver: %s\n", error.c_str());
        }
        unsetenv("SDL_VIDEODRIVER");
    }

    const double frame = 1000.0 / mixerrate;
    std::printf("%-44s %12s  %-22s %s\n", "Yardstick (median of trials)", "time", "target", "ratio");
    auto ratio = [](const Figure& ours, const Figure& theirs) {
        char text[64];
        std::snprintf(text, sizeof text, "key / client %.2f", ours.median() / theirs.median());
        return std::string(text);
    };
    row("key to the daemon's receipt of its text", keyreceipt, "", ratio(keyreceipt, clientreceipt));
    worstrow(keyreceipt, "");
    row("  open libspeechd client, the same text", clientreceipt, "");
    worstrow(clientreceipt, "");
    row("key to the daemon's first audio out", keyaudio, "", ratio(keyaudio, clientaudio));
    worstrow(keyaudio, "");
    row("  open libspeechd client, the same text", clientaudio, "");
    worstrow(clientaudio, "");
    row("key: Options step, real voice and sound", key, "< 0.1 ms");
    row("  the same, real window, voice and sound", keywindow, "< 0.1 ms");
    row("  the same, daemon at log level 3", keyusual, "< 0.1 ms");
    row("  the same, real sound, recording voice", keyquiet, "< 0.1 ms");
    row("voice: a text handed over", speak, "");
    row("  the same, daemon at log level 3", speakusual, "");
    row("voice: a text handed over during the report", over, "");
    row("  the same, daemon at log level 3", overusual, "");
    row("end of turn, 99 people, real voice and sound", turn, "< 1 ms");
    row("  the same, daemon at log level 3", turnusual, "< 1 ms");
    row("  the same, real sound, recording voice", turnquiet, "< 1 ms");
    row("  the same, real window, voice and sound", turnwindow, "< 1 ms");
    row("  window: the rest of that turn and its picture", picture, "");
    row("end of turn to its report at the daemon", reported, "");
    row("makesound call (load and start)", call, "");
    const std::string onebuffer =
        "< " + std::to_string(bufferseconds * 1000).substr(0, 4) + " ms (" + std::to_string(bufferframes) + " fr)";
    row("makesound to mixer output, random phase", sound, onebuffer,
        std::to_string(static_cast<int>(sound.median() / frame)) + " frames");
    worstrow(sound, onebuffer, std::to_string(static_cast<int>(sound.worst() / frame)) + " frames");
    row("  the mixer's longest step in those trials", step, "",
        std::to_string(static_cast<int>(step.median() / frame)) + " frames");
    row(idlerealtime.load() ? "  an idle real-time thread, latest wake-up" : "  an idle thread, latest wake-up", late, "",
        std::to_string(static_cast<int>(late.median() / frame)) + " frames");
    row("start-up in-process to welcome handed", handed, "< 50 ms");
    row("start-up in-process to welcome at daemon", arrived, "< 50 ms");
    row("program start, scripted, to welcome", scripted, "");
    row("program start, real voice+sound, to daemon", program, "< 50 ms");
    row("  spd-say started the same way, to daemon", clientstart, "");

    // vantrel_bench's run, which tools/bench makes just before, and its instruction counts.
    const std::string bench = benchpath.empty() ? "" : readall(benchpath);
    const std::string instructions = instructionspath.empty() ? "" : readall(instructionspath);
    auto benchmedian = [&](const std::string& benchmark, const std::string& unit) {
        return benchcounter(bench, benchmark, "median_" + unit);
    };
    auto optional = [](const Figure& f, double scale = 1) {
        return f.trials.empty() ? std::nullopt : std::optional(f.median() * scale);
    };

    // The goals, each judged on its figures.
    std::vector<goals::Goal> judged;
    judged.push_back(goals::ratiogoal("receipt_ratio", optional(receiptratio), goals::receiptlimit));
    judged.push_back(goals::ratiogoal("first_audio_ratio", optional(audioratio), goals::firstaudiolimit));
    judged.push_back(goals::soundgoal(sound.trials.empty() ? std::nullopt : std::optional(sound.worst() / frame),
                                      bufferframes, late.trials.empty() ? std::nullopt : std::optional(late.median() / frame),
                                      idlerealtime.load()));
    judged.push_back(goals::flatgoal(benchmedian("window_endturn/100/iterations:30/manual_time", "cpu_ms"),
                                     benchmedian("window_endturn/2000/iterations:30/manual_time", "cpu_ms")));
    // The growth from instruction counts when tools/bench made them, else from vantrel_bench's times.
    const bool bycount = !counted(instructions, "key").first.empty();
    for (const auto& [name, what, counter, benchmark] :
         {std::tuple<const char*, const char*, const char*, const char*>{"key_linear_in_people", "a cursor key", "key",
                                                                         "key_cursor_board"},
          {"endturn_linear_in_people", "an end of turn", "endturn", "endturn_board"}}) {
        const auto [people, cost] = bycount ? counted(instructions, counter) : timed(bench, benchmark);
        goals::Goal goal = goals::lineargoal(name, what, people, cost,
                                             bycount ? "instructions under callgrind" : "median us (no valgrind)");
        if (!bycount && bench.empty()) goal.reason = "vantrel_bench's output was not given (--bench FILE)";
        judged.push_back(goal);
    }
    judged.push_back(goals::startupgoal(terminallibraries, optional(program), optional(clientstart)));
    const bool allheld = goals::allheld(judged);

    std::printf("\n%-44s %-9s %-20s %s\n", "Goal", "verdict", "judged on", "rule");
    for (const goals::Goal& g : judged)
        std::printf("%-44s %-9s %-20s %s%s\n", g.name.c_str(), g.held ? (*g.held ? "held" : "NOT HELD") : "unjudged",
                    g.shown.c_str(), g.rule.c_str(), g.reason.empty() ? "" : (" (" + g.reason + ")").c_str());
    std::printf("%-44s %s\n", "all goals", allheld ? "held" : "not all held");

    if (!jsonpath.empty()) {
        JsonFigures json;
        json.add("receipt_ratio", receiptratio);
        json.add("first_audio_ratio", audioratio);
        char more[192];
        std::snprintf(more, sizeof more,
                      ", \"worst\": %.1f, \"longest_mixer_step\": %.1f, \"idle_thread_latest_wakeup\": %.1f, "
                      "\"idle_thread_realtime\": %s",
                      sound.worst() / frame, step.median() / frame, late.median() / frame,
                      idlerealtime.load() ? "true" : "false");
        json.add("sound_worst_frames", sound, 1 / frame, sound.trials.empty() ? "" : more);
        // From vantrel_bench's run: name, benchmark, counters.
        const std::tuple<const char*, const char*, const char*> benched[] = {
            {"window_endturn_ms_turn100", "window_endturn/100/iterations:30/manual_time", "cpu_ms"},
            {"window_endturn_ms_turn2000", "window_endturn/2000/iterations:30/manual_time", "cpu_ms"},
            {"key_us_4_people", "key_cursor_board/4", "us"},
            {"key_us_99_people", "key_cursor_board/99", "us"},
            {"endturn_us_99_people", "endturn_board/99", "us"}};
        for (const auto& [name, benchmark, unit] : benched) {
            const auto median = benchcounter(bench, benchmark, std::string("median_") + unit);
            const auto p90 = benchcounter(bench, benchmark, std::string("p90_") + unit);
            const auto count = benchcounter(bench, benchmark, "trials");
            if (bench.empty()) json.missing(name, "vantrel_bench's output was not given (--bench FILE)");
            else if (!median || !p90 || !count) json.missing(name, std::string("vantrel_bench did not run ") + benchmark);
            else json.add(name, *median, *p90, static_cast<size_t>(*count));
        }
        json.add("start_to_speech_ms", program);
        json.add("start_to_speech_client_ms", clientstart);
        json.raw("goals", goals::goalsjson(judged, "  "));
        json.raw("all_held", allheld ? "true" : "false");
        if (!json.write(jsonpath)) std::fprintf(stderr, "yardsticks: could not write %s\n", jsonpath.c_str());
    }
    const bool whole = inoptions && windowed && keywindow.lost == 0 && turnwindow.lost == 0 && !keyusual.trials.empty() && compared && keyreceipt.lost == 0 && clientreceipt.lost == 0 && keyaudio.lost == 0 && clientaudio.lost == 0 && reported.lost == 0 && sound.lost == 0 && arrived.lost == 0 &&
                       scripted.lost == 0 && program.lost == 0;
    if (!whole) std::fprintf(stderr, "yardsticks: some measurements did not complete\n");
    // The smoke run shows that every yardstick runs; a trial that times out on a loaded machine is
    // a figure, not a fault, so only a yardstick that could not start at all fails it.
    const bool ran = inoptions && windowed && compared && !keyusual.trials.empty();
    if (smoke) return ran ? 0 : 1;
    return whole ? 0 : 1;
}
