// Writing test tones as the game's wave format (22050 Hz 16-bit PCM), for the sound tests.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Writes the lowest byte first whatever the machine's own order, as RIFF requires: 22050 is 0x5622
// and goes out as 22 56 00 00.
inline void put32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; i++) out.put(static_cast<char>(v >> (8 * i)));
}
inline void put16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v));
    out.put(static_cast<char>(v >> 8));
}

// A wave file of the given format holding `data` as it is.
inline void writewave(const std::filesystem::path& path, int channels, int rate, int bits,
                      const std::vector<unsigned char>& data) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write("RIFF", 4);
    // Counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's header, then the data.
    put32(out, static_cast<std::uint32_t>(36 + data.size()));
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    // Format 1 is uncompressed PCM, whose format chunk is the 16 bytes announced above.
    put16(out, 1);
    put16(out, static_cast<std::uint16_t>(channels));
    put32(out, static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame: 16-bit stereo at 22050 Hz gives 88200 and 4.
    put32(out, static_cast<std::uint32_t>(rate * channels * bits / 8));
    put16(out, static_cast<std::uint16_t>(channels * bits / 8));
    put16(out, static_cast<std::uint16_t>(bits));
    out.write("data", 4);
    put32(out, static_cast<std::uint32_t>(data.size()));
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

// A 1000 Hz sine on both sides, 22050 Hz 16-bit stereo.
inline void writetone(const std::filesystem::path& path, double seconds, int amplitude) {
    // A part of a frame is dropped: 0.5 seconds gives 11025 frames, or 44100 bytes.
    const size_t frames = static_cast<size_t>(seconds * 22050);
    std::vector<unsigned char> data;
    for (size_t f = 0; f < frames; f++) {
        // The amplitude must stay within 32767 to fit a 16-bit sample.
        const auto v = static_cast<std::int16_t>(std::lround(amplitude * std::sin(2 * 3.14159265358979 * 1000 * f / 22050.0)));
        for (int side = 0; side < 2; side++) {
            data.push_back(static_cast<unsigned char>(v & 0xFF));
            data.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
        }
    }
    writewave(path, 2, 22050, 16, data);
}
