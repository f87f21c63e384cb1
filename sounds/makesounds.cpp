// Writes the game's sound effects as 22050 Hz 16-bit stereo PCM wave files into a folder.
// Usage: vantrel_makesounds FOLDER
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "effects.h"

namespace {

// Turns each entry of the effects table into a wave file. `main` walks the table, `render` mixes
// the notes of one effect into mono samples scaled to its peak, and `wave` packs them into a
// complete file image in memory, which `main` writes below the given folder. `put` lays down the
// header numbers and the samples low byte first, as RIFF requires. The first failed write ends the
// run with status 1; files written before it stay.
constexpr int rate = 22050;
constexpr double pi = 3.14159265358979323846;
constexpr double attackms = 4, releasems = 6;  // soft edges, so no note clicks

std::vector<double> render(const Effect& effect) {
    double endms = 0;
    for (const Note& n : effect.notes) endms = std::max(endms, n.startms + n.lengthms);
    std::vector<double> mix(static_cast<size_t>(std::ceil(endms / 1000 * rate)), 0.0);
    for (const Note& n : effect.notes) {
        const size_t first = static_cast<size_t>(n.startms / 1000 * rate);
        const size_t count = static_cast<size_t>(n.lengthms / 1000 * rate);
        double phase = 0;
        for (size_t i = 0; i < count && first + i < mix.size(); i++) {
            const double ms = i * 1000.0 / rate;
            const double hz = n.hz + (n.tohz - n.hz) * ms / n.lengthms;
            // The phase is summed sample by sample because the pitch may glide; a sine taken from
            // hz times elapsed time would overshoot the target pitch. Harmonics use multiples of
            // this same phase, so they glide along with the fundamental.
            phase += 2 * pi * hz / rate;
            double tone = std::sin(phase);
            // Entry 0 is harmonic 2, hence h + 2.
            for (size_t h = 0; h < n.overtones.size(); h++) {
                // Overtones above the hearing of a small loudspeaker are left out.
                if (hz * (h + 2) < rate / 2.5) tone += n.overtones[h] * std::sin(phase * (h + 2));
            }
            double envelope = std::exp(-ms / n.decayms);
            envelope *= std::min(1.0, ms / attackms) * std::min(1.0, (n.lengthms - ms) / releasems);
            mix[first + i] += n.level * envelope * tone;
        }
    }
    double loudest = 0;
    for (double s : mix) loudest = std::max(loudest, std::abs(s));
    // An effect without notes, or with only silent ones, has no peak to scale by, and dividing by
    // zero would spoil its samples.
    if (loudest > 0)
        for (double& s : mix) s *= effect.peak / loudest;
    return mix;
}

void put(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; i++) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string wave(const std::vector<double>& samples) {
    const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 4);
    std::string bytes = "RIFF";
    // The RIFF size counts all that follows it: 4 bytes of "WAVE", 24 of the format chunk, 8 of
    // the data chunk's header, then the samples.
    put(bytes, 36 + data, 4);
    bytes += "WAVEfmt ";
    put(bytes, 16, 4);
    put(bytes, 1, 2);         // PCM
    put(bytes, 2, 2);         // stereo
    put(bytes, rate, 4);
    put(bytes, rate * 4, 4);  // bytes a second
    put(bytes, 4, 2);         // bytes a frame
    put(bytes, 16, 2);        // bits a sample
    bytes += "data";
    put(bytes, data, 4);
    for (double s : samples) {
        // Full scale is 32767 both ways, so -1.0 becomes -32767 and 0.5 becomes 16384.
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
        put(bytes, static_cast<std::uint16_t>(value), 2);  // left
        put(bytes, static_cast<std::uint16_t>(value), 2);  // right: centred, the game pans
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vantrel_makesounds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const Effect& effect : effects()) {
        const std::filesystem::path file = folder / effect.file;
        // A failure here is not tested; without the folder the file cannot open, and the check
        // after the write reports that.
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        const std::string bytes = wave(render(effect));
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::cerr << "vantrel_makesounds: cannot write " << file.string() << "\n";
            return 1;
        }
    }
    return 0;
}
