// Reading the samples of a 16-bit PCM wave file, for the tests of the sounds and the mixer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct WaveFile {
    bool pcm = false;
    int channels = 0, rate = 0, bits = 0;
    std::vector<std::int16_t> samples;  // interleaved
    double seconds() const { return channels && rate ? samples.size() / double(channels) / rate : 0; }
};

inline unsigned littleendian(const std::string& bytes, size_t at, int size) {
    unsigned value = 0;
    for (int i = size - 1; i >= 0; i--) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The file's format and samples; `pcm` stays false when it is not a 16-bit PCM wave file.
inline WaveFile readwave(const std::string& bytes) {
    WaveFile wave;
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return wave;
    bool format = false;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id = bytes.substr(at, 4);
        const size_t size = littleendian(bytes, at + 4, 4);
        const size_t body = at + 8;
        if (body + size > bytes.size()) break;
        if (id == "fmt " && size >= 16) {
            format = littleendian(bytes, body, 2) == 1;
            wave.channels = static_cast<int>(littleendian(bytes, body + 2, 2));
            wave.rate = static_cast<int>(littleendian(bytes, body + 4, 4));
            wave.bits = static_cast<int>(littleendian(bytes, body + 14, 2));
        } else if (id == "data" && format && wave.bits == 16) {
            for (size_t i = body; i + 1 < body + size; i += 2)
                wave.samples.push_back(static_cast<std::int16_t>(littleendian(bytes, i, 2)));
            wave.pcm = true;
        }
        at = body + size + (size & 1);
    }
    return wave;
}

// Raw interleaved signed 16-bit samples, as SDL's disk audio driver writes them.
inline std::vector<std::int16_t> rawsamples(const std::string& bytes, size_t from = 0) {
    std::vector<std::int16_t> samples;
    for (size_t i = from; i + 1 < bytes.size(); i += 2)
        samples.push_back(static_cast<std::int16_t>(littleendian(bytes, i, 2)));
    return samples;
}
