// The goals the yardsticks are judged by: each goal's rule over its figures, the least-squares fit
// of a cost over the number of people, and the goals written out as JSON.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace goals {

// What the rules allow, in one place: README's benchmark section gives the same numbers.
constexpr double receiptlimit = 1.05;     // a key's text to the daemon, over the client's
constexpr double firstaudiolimit = 1.02;  // the same to the daemon's first audio out
constexpr double windowlimitms = 2;       // the window's end of turn at any log length
constexpr double flatfactor = 1.25;       // turn 2,000 at most this times turn 100 ...
constexpr double flatnoisems = 0.1;       // ... plus this much, for noise
constexpr double squarelimit = 0.05;      // the n² part's share of the cost at 99 people
constexpr int largestboard = 99;          // the people of the largest board measured
constexpr size_t fewestsizes = 5;         // so that each fit leaving one out has four or more

// A cost as a + b·n + c·n², fitted to the measured sizes by least squares.
struct Growth {
    double a = 0, b = 0, c = 0;
    bool fitted = false;  // false with fewer than three distinct sizes, or none that fit
    double at(double n) const { return a + b * n + c * n * n; }
};

// Solves the normal equations of the fit by Gaussian elimination with the largest pivot; n is taken
// over 100 so that the sums of n⁴ stay near 1 and the system well conditioned.
inline Growth fitgrowth(const std::vector<double>& people, const std::vector<double>& cost) {
    Growth g;
    if (people.size() != cost.size() || std::set<double>(people.begin(), people.end()).size() < 3) return g;
    double m[3][4] = {};
    for (size_t i = 0; i < people.size(); i++) {
        const double x = people[i] / 100, powers[3] = {1, x, x * x};
        for (int r = 0; r < 3; r++) {
            for (int c = 0; c < 3; c++) m[r][c] += powers[r] * powers[c];
            m[r][3] += powers[r] * cost[i];
        }
    }
    for (int col = 0; col < 3; col++) {
        int pivot = col;
        for (int r = col + 1; r < 3; r++)
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
        if (std::fabs(m[pivot][col]) < 1e-12) return g;
        std::swap(m[col], m[pivot]);
        for (int r = 0; r < 3; r++) {
            if (r == col) continue;
            const double f = m[r][col] / m[col][col];
            for (int c = col; c < 4; c++) m[r][c] -= f * m[col][c];
        }
    }
    g.a = m[0][3] / m[0][0];
    g.b = m[1][3] / m[1][1] / 100;
    g.c = m[2][3] / m[2][2] / 10000;
    g.fitted = std::isfinite(g.a) && std::isfinite(g.b) && std::isfinite(g.c);
    return g;
}

// One goal: its rule as a short text, the figures it is judged on as a JSON object's members, and
// whether it holds; `held` is empty when it could not be judged, and `reason` says why (or, when
// it holds, which clause of the rule held where the rule has two).
struct Goal {
    std::string name, rule, figures, shown, reason;
    std::optional<bool> held;
};

inline std::string number(double value, int decimals = 4) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// Six significant digits, for a fit's coefficients in any unit.
inline std::string significant(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

inline std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        if (ch == '"' || ch == '\\') out += '\\';
        if (static_cast<unsigned char>(ch) >= 0x20) out += ch;
    }
    return out + "\"";
}

inline Goal unjudged(Goal goal, const std::string& reason) {
    goal.held.reset();
    goal.reason = reason;
    goal.shown = "-";
    return goal;
}

// A ratio's median at most `limit`.
inline Goal ratiogoal(const std::string& name, std::optional<double> median, double limit) {
    Goal goal{name, "median of " + name + " <= " + number(limit, 2), "", "", "", std::nullopt};
    if (!median) return unjudged(goal, "no pair of trials completed");
    goal.figures = quoted(name) + ": " + number(*median);
    goal.shown = number(*median, 3);
    goal.held = *median <= limit;
    return goal;
}

// The worst play within one buffer; or, past it, by no more than an idle thread of the mixing
// thread's real-time policy, beside it in the same trials, was woken late: that lateness is the
// system's, the program's thread being asleep until then.
inline Goal soundgoal(std::optional<double> worstframes, int bufferframes, std::optional<double> idlelateframes,
                      bool idlerealtime) {
    const std::string buffer = std::to_string(bufferframes);
    Goal goal{"sound_within_one_buffer",
              "worst of the plays <= " + buffer + " frames, or worst - " + buffer +
                  " <= an idle real-time thread's latest wake-up in the same plays",
              "", "", "", std::nullopt};
    if (!worstframes) return unjudged(goal, "no play reached the mixer's output");
    goal.figures = "\"sound_worst_frames.worst\": " + number(*worstframes, 1) + ", \"buffer_frames\": " + buffer;
    if (idlelateframes)
        goal.figures += ", \"idle_thread_latest_wakeup\": " + number(*idlelateframes, 1) +
                        ", \"idle_thread_realtime\": " + (idlerealtime ? "true" : "false");
    goal.shown = number(*worstframes, 0) + " fr";
    if (*worstframes <= bufferframes) {
        goal.held = true;
        goal.reason = "within one buffer";
    } else if (idlelateframes && idlerealtime && *worstframes - bufferframes <= *idlelateframes) {
        goal.held = true;
        goal.reason = "past the buffer by no more than the system woke an idle real-time thread late";
    } else {
        goal.held = false;
        goal.reason = idlerealtime ? "past the buffer by more than the idle real-time thread was woken late"
                                   : "past the buffer, and the idle thread could not be made real-time";
    }
    return goal;
}

// Under 2 ms at turn 100 and at turn 2,000, and turn 2,000 flat: at most 1.25 times turn 100 plus
// 0.1 ms.
inline Goal flatgoal(std::optional<double> turn100ms, std::optional<double> turn2000ms) {
    Goal goal{"window_endturn_flat",
              "median turn 100 and turn 2000 < " + number(windowlimitms, 0) + " ms, and turn2000 <= " +
                  number(flatfactor, 2) + " x turn100 + " + number(flatnoisems, 1) + " ms",
              "", "", "", std::nullopt};
    if (!turn100ms || !turn2000ms) return unjudged(goal, "the window's end of turn was not measured");
    goal.figures = "\"window_endturn_ms_turn100\": " + number(*turn100ms) + ", \"window_endturn_ms_turn2000\": " +
                   number(*turn2000ms);
    goal.shown = number(*turn100ms, 2) + " -> " + number(*turn2000ms, 2) + " ms";
    goal.held = *turn100ms < windowlimitms && *turn2000ms < windowlimitms &&
                *turn2000ms <= flatfactor * *turn100ms + flatnoisems;
    return goal;
}

// The n² part (c·99²) of a fit's share of the cost measured at 99 people.
inline double squareshare(const Growth& g, double at99) { return g.c * largestboard * largestboard / at99; }

// A cost linear in people: fitted as a + b n + c n² by least squares over at least five sizes, the
// largest 99, the n² part (c·99²) under 5 % of the cost measured at 99 people. Beside it, the same
// share from the fits that leave out each size in turn, which show how much one board's make-up
// (the smallest has no fight or plan) moves the fit. `unit` names what was counted.
inline Goal lineargoal(const std::string& name, const std::string& what, const std::vector<double>& people,
                       const std::vector<double>& cost, const std::string& unit) {
    Goal goal{name,
              what + " fitted as a + b n + c n^2 by least squares over sizes 4 to " + std::to_string(largestboard) +
                  ": c n^2 < " + number(squarelimit * 100, 0) + " % of the cost at " + std::to_string(largestboard) +
                  " people",
              "", "", "", std::nullopt};
    const auto largest = std::find(people.begin(), people.end(), static_cast<double>(largestboard));
    if (people.size() != cost.size() || std::set<double>(people.begin(), people.end()).size() < fewestsizes)
        return unjudged(goal, "fewer than " + std::to_string(fewestsizes) + " sizes were measured");
    if (largest == people.end()) return unjudged(goal, "the board of " + std::to_string(largestboard) + " was not measured");
    const double at99 = cost[static_cast<size_t>(largest - people.begin())];
    const Growth g = fitgrowth(people, cost);
    if (!g.fitted || at99 <= 0) return unjudged(goal, "the sizes could not be fitted");
    const double share = squareshare(g, at99);
    std::string leftout;
    double lowest = share, highest = share;
    for (size_t out = 0; out < people.size(); out++) {
        std::vector<double> fewer = people, fewercost = cost;
        fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(out));
        fewercost.erase(fewercost.begin() + static_cast<std::ptrdiff_t>(out));
        const Growth h = fitgrowth(fewer, fewercost);
        if (!h.fitted) continue;
        leftout += (leftout.empty() ? "\"" : ", \"") + number(people[out], 0) + "\": " + number(squareshare(h, at99));
        lowest = std::min(lowest, squareshare(h, at99));
        highest = std::max(highest, squareshare(h, at99));
    }
    std::string sizes, costs;
    for (size_t i = 0; i < people.size(); i++) {
        sizes += (i ? ", " : "") + number(people[i], 0);
        costs += (i ? ", " : "") + number(cost[i], 2);
    }
    goal.figures = "\"unit\": " + quoted(unit) + ", \"people\": [" + sizes + "], \"cost\": [" + costs +
                   "], \"fit\": {\"a\": " + significant(g.a) + ", \"b\": " + significant(g.b) + ", \"c\": " +
                   significant(g.c) + "}, \"square_share_at_99\": " + number(share) + ", \"square_share_leaving_out\": {" + leftout + "}";
    goal.shown = number(share * 100, 1) + " % (" + number(lowest * 100, 1) + " to " + number(highest * 100, 1) + ")";
    goal.held = share < squarelimit;
    return goal;
}

// The libraries only the window brings (its module, SDL_ttf and the fonts, XTest for channel 2's
// keystroke, the graphics stack) and those of a music mixer (SDL2_mixer and the decoders only it
// brings), by the start of a file's name. FLAC, mpg123, Vorbis and Opus themselves are not among
// them: PulseAudio's client library, which SDL's audio uses, brings them through libsndfile.
inline const std::vector<std::string>& unwantedlibraries() {
    static const std::vector<std::string> starts{
        "vantrel-window", "libSDL2_ttf", "libfontconfig", "libfreetype", "libharfbuzz", "libXtst", "libEGL", "libGL",
        "libSDL2_mixer", "libfluidsynth", "libmodplug", "libvorbisfile", "libopusfile", "libxmp", "libwavpack", "libgme"};
    return starts;
}

// The display's client libraries that Debian's libSDL2 itself needs (its own list of needed
// libraries), whatever part of SDL is used: with SDL's audio under the sound device they come
// with it, and are reported beside the verdict; without libSDL2 they count as the window's.
inline const std::vector<std::string>& sdldisplaylibraries() {
    static const std::vector<std::string> starts{"libX", "libxcb", "libwayland-", "libxkbcommon", "libdecor", "libdrm", "libgbm"};
    return starts;
}

// The shared objects a process has mapped, by file name, from its /proc/PID/maps.
inline std::set<std::string> mappedlibraries(const std::string& maps) {
    std::set<std::string> names;
    size_t at = 0;
    while (at < maps.size()) {
        size_t end = maps.find('\n', at);
        if (end == std::string::npos) end = maps.size();
        const std::string line = maps.substr(at, end - at);
        at = end + 1;
        const size_t slash = line.find('/');
        if (slash == std::string::npos) continue;
        const std::string path = line.substr(slash);
        const std::string file = path.substr(path.rfind('/') + 1);
        if (file.find(".so") != std::string::npos) names.insert(file);
    }
    return names;
}

// The files among `libraries` whose names start with one of `starts`.
inline std::vector<std::string> startingwith(const std::set<std::string>& libraries, const std::vector<std::string>& starts) {
    std::vector<std::string> found;
    for (const std::string& file : libraries)
        for (const std::string& start : starts)
            if (file.compare(0, start.size(), start) == 0) {
                found.push_back(file);
                break;
            }
    return found;
}

// The window's and a music mixer's libraries among those mapped: the display libraries too when
// no libSDL2 is there to have brought them.
inline std::vector<std::string> unwanted(const std::set<std::string>& libraries) {
    std::vector<std::string> found = startingwith(libraries, unwantedlibraries());
    if (startingwith(libraries, {"libSDL2-"}).empty())
        for (const std::string& file : startingwith(libraries, sdldisplaylibraries()))
            if (std::find(found.begin(), found.end(), file) == found.end()) found.push_back(file);
    std::sort(found.begin(), found.end());
    return found;
}

// The terminal's run loads no library of the window's or a music mixer's, read from the mapped
// files of the started program when its welcome reached the daemon; its start-up time and the
// client's, and the display libraries that came with libSDL2, are given beside.
inline Goal startupgoal(std::optional<std::set<std::string>> libraries, std::optional<double> startms,
                        std::optional<double> clientms) {
    Goal goal{"terminal_loads_no_window_or_mixer_library",
              "the program in the terminal has none of the window's or a music mixer's libraries mapped "
              "(vantrel-window, SDL2_ttf, fontconfig, freetype, harfbuzz, Xtst, EGL, GL, SDL2_mixer, fluidsynth, "
              "modplug, vorbisfile, opusfile, xmp, wavpack, gme; X11, xcb, Wayland, xkbcommon, decor, drm and gbm "
              "too unless libSDL2, which needs them itself, is mapped for the sound) when its welcome reaches the "
              "daemon and as it is ended",
              "", "", "", std::nullopt};
    if (!libraries) return unjudged(goal, "the started program's mapped files could not be read");
    const std::vector<std::string> found = unwanted(*libraries);
    auto jsonlist = [](const std::vector<std::string>& files) {
        std::string list;
        for (const std::string& file : files) list += (list.empty() ? "" : ", ") + quoted(file);
        return "[" + list + "]";
    };
    std::vector<std::string> withsdl;
    if (!startingwith(*libraries, {"libSDL2-"}).empty())
        for (const std::string& file : startingwith(*libraries, sdldisplaylibraries()))
            if (std::find(found.begin(), found.end(), file) == found.end()) withsdl.push_back(file);
    goal.figures = "\"libraries_mapped\": " + std::to_string(libraries->size()) + ", \"unwanted_mapped\": " + jsonlist(found) +
                   ", \"display_libraries_with_libsdl2\": " + jsonlist(withsdl);
    if (startms) goal.figures += ", \"start_to_speech_ms\": " + number(*startms);
    if (clientms) goal.figures += ", \"start_to_speech_client_ms\": " + number(*clientms);
    goal.shown = std::to_string(found.size()) + " of " + std::to_string(libraries->size()) + " libs";
    goal.held = found.empty();
    return goal;
}

// Every goal held; a goal that could not be judged does not count as held.
inline bool allheld(const std::vector<Goal>& goals) {
    return !goals.empty() && std::all_of(goals.begin(), goals.end(), [](const Goal& g) { return g.held.value_or(false); });
}

// The goals as the members of a JSON object, each line indented by `indent`.
inline std::string goalsjson(const std::vector<Goal>& goals, const std::string& indent) {
    std::string out = "{\n";
    for (size_t i = 0; i < goals.size(); i++) {
        const Goal& g = goals[i];
        out += indent + "  " + quoted(g.name) + ": {\"goal\": " + quoted(g.rule) + ", \"judged_on\": {" + g.figures +
               "}, \"held\": " + (g.held ? (*g.held ? "true" : "false") : "null");
        if (!g.reason.empty()) out += ", \"reason\": " + quoted(g.reason);
        out += i + 1 < goals.size() ? "},\n" : "}\n";
    }
    return out + indent + "}";
}

}  // namespace goals
