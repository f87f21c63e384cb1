// The yardsticks' goals: the least-squares fit over the board sizes, each goal's rule, the libraries
// the terminal must not load, and the goals as JSON.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "bench/goals.h"

namespace {

// Feeds fixed numbers to the goal functions and checks each verdict, which is true, false or empty
// when the goal could not be judged. The growth tests pair these board sizes by index with costs,
// either built from a known quadratic or listed in the same order, so a change of size here means
// changing the lists of noise and counts too. The largest size has to stay 99, because the linear
// goal judges the cost there. The later tests walk tables of cases on both sides of each limit,
// then check how verdicts combine and how they are written as JSON.
const std::vector<double> sizes{4, 10, 20, 30, 50, 75, 99};

// Gives a + b·n + c·n² for each size, plus the noise of the same index. A noise list shorter than
// the sizes counts as 0 for the rest, so the default gives an exact quadratic.
std::vector<double> costs(double a, double b, double c, const std::vector<double>& noise = {}) {
    std::vector<double> y;
    for (size_t i = 0; i < sizes.size(); i++) y.push_back(a + b * sizes[i] + c * sizes[i] * sizes[i] + (i < noise.size() ? noise[i] : 0));
    return y;
}

}  // namespace

TEST(BenchGoals, TheFitGivesBackAnExactQuadratic) {
    struct Case {
        double a, b, c;
    };
    // The cases include a purely linear cost (c = 0) and one that bends down (c < 0), so the fit
    // may neither need a square part nor force it to be positive.
    for (const Case& k : {Case{58000, 3150, 8.8}, Case{66000, 10300, 64}, Case{91600, 2556, 0}, Case{1000, 50, -0.2}}) {
        const goals::Growth g = goals::fitgrowth(sizes, costs(k.a, k.b, k.c));
        ASSERT_TRUE(g.fitted);
        EXPECT_NEAR(g.a, k.a, 1e-6 * k.a) << k.a;
        EXPECT_NEAR(g.b, k.b, 1e-6 * k.b) << k.a;
        // The tolerance for c has an absolute part because one case has c = 0, where a purely
        // relative one would allow no rounding error at all.
        EXPECT_NEAR(g.c, k.c, 1e-6 + 1e-6 * std::fabs(k.c)) << k.a;
    }
}

// Least squares: what the fit leaves over is orthogonal to 1, n and n², so no other a, b, c comes
// nearer the measured costs.
TEST(BenchGoals, TheFitOfNoisyCostsLeavesResidualsOrthogonalToEachTerm) {
    // One deviation for each of the seven sizes, of mixed sign, so that no quadratic is known in
    // advance and only the residuals can be checked.
    const std::vector<double> y = costs(90000, 13000, 16, {3000, -2500, 1800, -4000, 2200, -900, 1500});
    const goals::Growth g = goals::fitgrowth(sizes, y);
    ASSERT_TRUE(g.fitted);
    for (int power = 0; power <= 2; power++) {
        double sum = 0;
        for (size_t i = 0; i < sizes.size(); i++) sum += (y[i] - g.at(sizes[i])) * std::pow(sizes[i], power);
        // The sum is 0 only up to rounding, and its terms grow with the power of n, so the
        // tolerance grows too: 0.001, 0.099 and about 9.8.
        EXPECT_NEAR(sum, 0, 1e-3 * std::pow(99, power)) << power;
    }
}

TEST(BenchGoals, NoFitWithFewerThanThreeSizesOrUnevenLists) {
    EXPECT_FALSE(goals::fitgrowth({4, 99}, {10, 20}).fitted);
    // Four points but only two different sizes: three unknowns need three distinct sizes, however
    // many costs there are.
    EXPECT_FALSE(goals::fitgrowth({4, 4, 99, 99}, {10, 11, 20, 21}).fitted);
    // Three sizes with two costs: lists of unequal length are refused, not cut to the shorter one.
    EXPECT_FALSE(goals::fitgrowth({4, 10, 99}, {10, 20}).fitted);
    EXPECT_TRUE(goals::fitgrowth({4, 10, 99}, {10, 20, 30}).fitted);
}

// The n² part at 99 people against 5 % of the cost measured there.
TEST(BenchGoals, LinearMeansTheSquarePartUnderFivePercentAt99) {
    struct Case {
        double a, b, c;
        bool held;
    };
    // At 99 people: 100000 + 1000·99 = 199000 and c·9801; 5 % of the whole is c = 1.072.
    for (const Case& k : {Case{100000, 1000, 0, true}, Case{100000, 1000, -3, true}, Case{100000, 1000, 1.0, true},
                          Case{100000, 1000, 1.2, false}, Case{58000, 3150, 8.8, false}, Case{66000, 10300, 64, false}}) {
        // With c = 1.0 the square part is 9801 of 208801, or 4.7 %, and holds; with c = 1.2 it is
        // 11761 of 210761, or 5.6 %, and does not. A negative c holds, as only growth faster than
        // linear counts against the goal.
        const goals::Goal goal = goals::lineargoal("key_linear_in_people", "a key", sizes, costs(k.a, k.b, k.c), "instructions");
        // Stops here when the goal was not judged, since the next line reads the optional's value.
        ASSERT_TRUE(goal.held.has_value()) << goal.reason;
        EXPECT_EQ(*goal.held, k.held) << k.c << " " << goal.figures;
    }
}

// Counts of an end of turn whose smallest board has no fight or plan: over all seven sizes its
// steep first step bends the fit down to 1 % of n², without that board the fit gives 6.8 %; the
// verdict is the whole fit's, the fits leaving one out are given beside it.
TEST(BenchGoals, TheFitsLeavingOneSizeOutAreGivenBesideTheVerdict) {
    // One count for each size, in order. From 4 to 10 people the cost rises by about 22200 a
    // person, from 10 to 20 by only about 12800: this is the steep first step.
    const std::vector<double> turn{96494.0, 229662.1, 357359.4, 505507.8, 809471.7, 1176653.3, 1556643.7};
    const goals::Goal goal = goals::lineargoal("endturn_linear_in_people", "an end of turn", sizes, turn, "instructions");
    EXPECT_EQ(goal.held, std::optional<bool>(true)) << goal.figures;
    EXPECT_NE(goal.figures.find("\"square_share_at_99\": 0.0114"), std::string::npos) << goal.figures;
    // The share without the smallest board is over 5 %, yet the goal above still holds. The text
    // searched for stops after the key "10", so the shares of the other fits are not pinned.
    EXPECT_NE(goal.figures.find("\"square_share_leaving_out\": {\"4\": 0.0679, \"10\": "), std::string::npos)
        << goal.figures;
}

TEST(BenchGoals, GrowthIsNotJudgedFromTooFewSizesOrWithoutTheLargestBoard) {
    // The largest board is there, so the number of sizes alone is the reason; the next case has
    // five sizes but ends at 50.
    const goals::Goal few = goals::lineargoal("k", "a key", {4, 10, 30, 99}, {1, 2, 3, 4}, "us");
    EXPECT_FALSE(few.held.has_value());
    EXPECT_NE(few.reason.find("fewer than 5 sizes"), std::string::npos);
    const goals::Goal no99 = goals::lineargoal("k", "a key", {4, 10, 20, 30, 50}, {1, 2, 3, 4, 5}, "us");
    EXPECT_FALSE(no99.held.has_value());
    EXPECT_NE(no99.reason.find("99"), std::string::npos);
    // Costs of 0 throughout give a whole of 0 at 99 people, of which no share can be taken, so
    // there is no verdict.
    const goals::Goal zero = goals::lineargoal("k", "a key", sizes, std::vector<double>(sizes.size(), 0), "us");
    EXPECT_FALSE(zero.held.has_value());
}

TEST(BenchGoals, ARatioHoldsUpToItsLimit) {
    struct Case {
        std::optional<double> median;
        double limit;
        std::optional<bool> held;
    };
    // The limit itself still holds, and a median that was not measured gives an empty verdict, not
    // a failed one.
    for (const Case& k : {Case{0.79, 1.05, true}, Case{1.05, 1.05, true}, Case{1.06, 1.05, false},
                          Case{1.02, 1.02, true}, Case{1.03, 1.02, false}, Case{std::nullopt, 1.02, std::nullopt}}) {
        const goals::Goal goal = goals::ratiogoal("receipt_ratio", k.median, k.limit);
        EXPECT_EQ(goal.held, k.held) << k.median.value_or(-1);
    }
}

// Within one buffer, or past it by no more than an idle real-time thread beside it was woken late.
TEST(BenchGoals, SoundHoldsWithinABufferOrPastItByTheSystemsOwnLateness) {
    struct Case {
        std::optional<double> worst, late;
        bool realtime;
        std::optional<bool> held;
    };
    // At 270 the sound is 14 past the buffer of 256: a lateness of 20 covers that, 10 does not,
    // and 20 counts for nothing without real time. With no lateness measured, even 257 fails.
    for (const Case& k : {Case{244, 10, true, true}, Case{256, std::nullopt, false, true}, Case{270, 20, true, true},
                          Case{270, 10, true, false}, Case{270, 20, false, false}, Case{257, std::nullopt, true, false},
                          Case{std::nullopt, 10, true, std::nullopt}}) {
        const goals::Goal goal = goals::soundgoal(k.worst, 256, k.late, k.realtime);
        EXPECT_EQ(goal.held, k.held) << k.worst.value_or(-1) << " " << k.late.value_or(-1);
    }
}

TEST(BenchGoals, TheWindowsEndOfTurnIsFlatAndUnderTwoMilliseconds) {
    struct Case {
        std::optional<double> turn100, turn2000;
        std::optional<bool> held;
    };
    // From 0.40 ms the limit for turn 2000 is 1.25 · 0.40 + 0.1 = 0.60, so 0.59 holds and 0.61
    // does not. The pair 1.90 and 2.10 keeps within its growth limit of 2.475 and fails only by
    // reaching 2 ms.
    for (const Case& k : {Case{0.44, 0.47, true}, Case{0.40, 0.59, true}, Case{0.40, 0.61, false},
                          Case{1.50, 1.90, true}, Case{1.90, 2.10, false}, Case{2.10, 1.90, false},
                          Case{0.02, 0.20, false}, Case{7.9, 174, false}, Case{std::nullopt, 0.4, std::nullopt}}) {
        const goals::Goal goal = goals::flatgoal(k.turn100, k.turn2000);
        EXPECT_EQ(goal.held, k.held) << k.turn100.value_or(-1) << " " << k.turn2000.value_or(-1);
    }
}

// The mapped files of a process: SDL for sound and the mixer's module are allowed, X11, Wayland
// and SDL2_mixer are not.
TEST(BenchGoals, TheTerminalsMappedLibrariesAreCheckedByName) {
    const std::string maps =
        "55d0c000-55d0d000 r--p 00000000 08:01 123 /work/build/vantrel\n"
        "7f00a000-7f00b000 r-xp 00000000 08:01 124 /work/build/vantrel-mixer.so\n"
        "7f00b000-7f00c000 r-xp 00000000 08:01 125 /usr/lib/x86_64-linux-gnu/libSDL2-2.0.so.0.2600.5\n"
        "7f00c000-7f00d000 r-xp 00000000 08:01 126 /usr/lib/x86_64-linux-gnu/libasound.so.2.0.0\n"
        "7f00d000-7f00e000 r-xp 00000000 08:01 127 /usr/lib/x86_64-linux-gnu/libc.so.6\n"
        "7f00e000-7f00f000 r--p 00001000 08:01 127 /usr/lib/x86_64-linux-gnu/libc.so.6\n"
        "7f00f000-7f010000 rw-p 00000000 00:00 0 [heap]\n"
        "7f010000-7f011000 r--s 00000000 00:05 9 /dev/shm/pulse-shm-1\n";
    const std::set<std::string> mapped = goals::mappedlibraries(maps);
    // The program itself, the heap and the shared memory file are left out, and libc, mapped
    // twice, appears once. Names lose their folder but keep their version.
    EXPECT_EQ(mapped, (std::set<std::string>{"vantrel-mixer.so", "libSDL2-2.0.so.0.2600.5", "libasound.so.2.0.0", "libc.so.6"}));
    EXPECT_TRUE(goals::startupgoal(mapped, 9.1, 2.5).held.value_or(false));

    // With libSDL2 mapped for the sound, the display libraries it needs itself are reported beside
    // the verdict; without it, they are the window's.
    struct Case {
        const char* file;
        // The verdict expected with libSDL2 mapped, then without it. Files with true and false
        // reversed between the two are the display libraries; the others are judged alike either
        // way.
        bool unwanted, unwantedwithoutsdl;
    };
    for (const Case& k : {Case{"libX11.so.6.4.0", false, true}, Case{"libxcb.so.1.1.0", false, true},
                          Case{"libwayland-client.so.0.21.0", false, true}, Case{"libxkbcommon.so.0.0.0", false, true},
                          Case{"libdecor-0.so.0.100.1", false, true}, Case{"libXtst.so.6.1.0", true, true},
                          Case{"libSDL2_mixer-2.0.so.0.600.3", true, true}, Case{"libSDL2_ttf-2.0.so.0.2000.1", true, true},
                          Case{"vantrel-window.so", true, true}, Case{"libfontconfig.so.1.12.0", true, true},
                          Case{"libpulse.so.0.24.2", false, false}, Case{"libspeechd.so.2.6.0", false, false},
                          Case{"libvorbisfile.so.3.3.8", true, true}, Case{"libFLAC.so.12.0.0", false, false}}) {
        for (const bool sdl : {true, false}) {
            // Each case starts from a fresh copy of the accepted set and adds one file, so a
            // failed verdict can only come from that file.
            std::set<std::string> with = mapped;
            if (!sdl) with.erase("libSDL2-2.0.so.0.2600.5");
            with.insert(k.file);
            const goals::Goal goal = goals::startupgoal(with, 9.1, 2.5);
            const bool unwanted = sdl ? k.unwanted : k.unwantedwithoutsdl;
            EXPECT_EQ(goal.held, std::optional<bool>(!unwanted)) << k.file << (sdl ? " with" : " without") << " libSDL2";
            // The closing bracket right after the name makes this match only when the file is the
            // list's sole entry.
            const std::string listed = std::string("\"unwanted_mapped\": [\"") + k.file + "\"]";
            EXPECT_EQ(goal.figures.find(listed) != std::string::npos, unwanted) << goal.figures;
            const std::string beside = std::string("\"display_libraries_with_libsdl2\": [\"") + k.file + "\"]";
            // Listed here only when libSDL2 is what excuses the file: libX11 is with it, while
            // libXtst stays unwanted and libpulse is in neither list.
            EXPECT_EQ(goal.figures.find(beside) != std::string::npos, sdl && !k.unwanted && k.unwantedwithoutsdl)
                << goal.figures;
        }
    }
    EXPECT_FALSE(goals::startupgoal(std::nullopt, 9.1, 2.5).held.has_value());
}

TEST(BenchGoals, AllHeldOnlyWhenEveryGoalWasJudgedAndHeld) {
    const goals::Goal yes = goals::ratiogoal("r", 1.0, 1.05), no = goals::ratiogoal("r", 1.1, 1.05),
                      unknown = goals::ratiogoal("r", std::nullopt, 1.05);
    EXPECT_TRUE(goals::allheld({yes, yes}));
    EXPECT_FALSE(goals::allheld({yes, no}));
    EXPECT_FALSE(goals::allheld({yes, unknown}));
    // No goals at all must not pass as all held.
    EXPECT_FALSE(goals::allheld({}));
}

TEST(BenchGoals, TheGoalsJsonHasEachGoalsRuleFiguresAndVerdict) {
    // One judged goal and one unjudged show both shapes: only the unjudged has a reason, and its
    // figures stay empty although turn 2000 was given. The indent goes before the closing brace,
    // and the entries stand two spaces deeper.
    const std::string json = goals::goalsjson(
        {goals::ratiogoal("receipt_ratio", 0.79, 1.05), goals::flatgoal(std::nullopt, 0.4)}, "  ");
    EXPECT_EQ(json,
              "{\n"
              "    \"receipt_ratio\": {\"goal\": \"median of receipt_ratio <= 1.05\", \"judged_on\": {\"receipt_ratio\": "
              "0.7900}, \"held\": true},\n"
              "    \"window_endturn_flat\": {\"goal\": \"median turn 100 and turn 2000 < 2 ms, and turn2000 <= 1.25 x "
              "turn100 + 0.1 ms\", \"judged_on\": {}, \"held\": null, \"reason\": \"the window's end of turn was not "
              "measured\"}\n"
              "  }");
    // Quotes and backslashes are escaped, while the line break at the end is dropped.
    EXPECT_EQ(goals::quoted("say \"hi\" \\ now\n"), "\"say \\\"hi\\\" \\\\ now\"");
}
