// The game's one random-number generator: the same sequence for the same seed on every compiler.
#pragma once

#include <cstdint>
#include <random>

class Random {
public:
    void seed(std::uint64_t value) { engine.seed(value); }
    // Uniform in [0, 1): the top 53 bits of one 64-bit output (the standard's distributions are
    // free to differ between libraries, the engine is not).
    double draw() { return static_cast<double>(engine() >> 11) * 0x1.0p-53; }
    // A whole number from 1 to n: the integer part of one draw times n, plus 1.
    int whole(int n) { return static_cast<int>(draw() * n) + 1; }

private:
    std::mt19937_64 engine{5489u};
};
