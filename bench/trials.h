// Each benchmark iteration's own time, for medians and p90s beside Google Benchmark's means.
#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// Each iteration's own time, so that a benchmark gives its median and p90 beside Google
// Benchmark's mean (`median_us`, `p90_us`, `trials`), which tools/bench writes to its JSON.
struct Trials {
    std::vector<double> us;
    std::chrono::steady_clock::time_point t0;
    void start() { t0 = std::chrono::steady_clock::now(); }
    void stop() { add(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count()); }
    void add(double micro) { us.push_back(micro); }
    void report(benchmark::State& state, const std::string& unit = "us", double scale = 1) {
        if (us.empty()) return;
        std::sort(us.begin(), us.end());
        state.counters["median_" + unit] = us[us.size() / 2] * scale;
        state.counters["p90_" + unit] = us[std::min(us.size() - 1, us.size() * 9 / 10)] * scale;
        state.counters["trials"] = static_cast<double>(us.size());
    }
};
