// Hearing the sound device on SDL's audio in tests: SDL's disk audio driver, a test tone and its peaks.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "services.h"
#include "wavefiles.h"

// SDL's disk driver, capturing to a file in a folder of the test's own.
struct DiskAudio {
    TempFolder folder;
    ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
    ScopedEnv file{"SDL_DISKAUDIOFILE", folder.path + "/mix.raw"};
    std::string captured() const { return readfile(folder.path + "/mix.raw"); }
};

// A steady tone at `level` (half of full scale unless told) on both sides, a quarter of a second long.
inline std::string tonefile(int level = 16384) {
    std::string bytes = "RIFF";
    auto put = [&bytes](unsigned v, int size) {
        for (int i = 0; i < size; i++) bytes += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const unsigned frames = 22050 / 4;
    put(36 + frames * 4, 4);
    bytes += "WAVEfmt ";
    put(16, 4), put(1, 2), put(2, 2), put(22050, 4), put(88200, 4), put(4, 2), put(16, 2);
    bytes += "data";
    put(frames * 4, 4);
    for (unsigned i = 0; i < frames; i++) {
        const auto s = static_cast<std::int16_t>(std::lround(level * std::sin(2 * 3.14159265 * 441 * i / 22050.0)));
        put(static_cast<std::uint16_t>(s), 2);
        put(static_cast<std::uint16_t>(s), 2);
    }
    return bytes;
}

// The loudest left and right samples from byte `from` of a capture on (up to byte `to`).
inline std::pair<int, int> peaks(const std::string& capture, size_t from, size_t to = std::string::npos) {
    int left = 0, right = 0;
    const std::vector<std::int16_t> samples = rawsamples(capture.substr(0, to), from);
    for (size_t i = 0; i + 1 < samples.size(); i += 2) {
        left = std::max(left, std::abs(static_cast<int>(samples[i])));
        right = std::max(right, std::abs(static_cast<int>(samples[i + 1])));
    }
    return {left, right};
}
