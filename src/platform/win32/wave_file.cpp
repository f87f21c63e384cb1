// Reading a PCM wave file into the sound device's one format: 22050 Hz, 16-bit, stereo.
#include "platform/win32/wave_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Loads the whole file into memory, walks its chunks to find the format and the first sound data,
// then writes converted frames. The walk only notes numbers and a pointer into the loaded bytes,
// and the checks after it judge them, so format and data may come in either order. The caller's
// samples are touched only once every check has passed.
std::uint32_t word32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24; }
std::uint16_t word16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

}  // namespace

bool readwave(const std::string& path, std::vector<std::int16_t>& samples, std::string& error) {
    // The path is UTF-8; a plain std::string path would be read in the ANSI code page.
    std::ifstream file(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary);
    if (!file) {
        error = "the file cannot be read";
        return false;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a wave file";
        return false;
    }
    int channels = 0, bits = 0;
    std::uint32_t rate = 0;
    const unsigned char* data = nullptr;
    size_t datalength = 0;
    // Chunks are padded to an even length; a chunk that claims more than the file holds is cut.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const unsigned char* chunk = bytes.data() + at;
        // The loop's condition guarantees the 8 header bytes, so this subtraction cannot wrap
        // below zero.
        const size_t length = std::min<size_t>(word32(chunk + 4), bytes.size() - at - 8);
        if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= 16) {
            if (word16(chunk + 8) != 1) {
                error = "the wave file is not PCM";
                return false;
            }
            channels = word16(chunk + 10);
            rate = word32(chunk + 12);
            bits = word16(chunk + 22);
        } else if (std::memcmp(chunk, "data", 4) == 0 && !data) {
            data = chunk + 8;
            datalength = length;
        }
        // The padding byte is not counted in the chunk's length: 5 bytes of content move on by 8 +
        // 5 + 1 = 14.
        at += 8 + length + (length & 1);
    }
    // With no format chunk the zeros set above remain and are refused here.
    if (channels < 1 || channels > 2 || (bits != 8 && bits != 16) || rate < 1000 || rate > 384000) {
        error = "the wave file's format is not 8- or 16-bit PCM, mono or stereo";
        return false;
    }
    if (!data) {
        error = "the wave file has no sound data";
        return false;
    }
    const size_t framebytes = static_cast<size_t>(channels) * (bits / 8);
    const size_t frames = datalength / framebytes;
    const auto sample = [&](size_t frame, int channel) -> int {
        // For mono the remainder is 0 for both sides, so left and right get the same sample.
        const unsigned char* p = data + frame * framebytes + static_cast<size_t>(channel % channels) * (bits / 8);
        // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        return bits == 8 ? (p[0] - 128) * 256 : static_cast<std::int16_t>(word16(p));
    };
    // Other rates are resampled by straight lines between neighbouring frames.
    const size_t outframes = rate == soundrate ? frames : static_cast<size_t>(double(frames) * soundrate / rate);
    samples.assign(outframes * 2, 0);
    for (size_t i = 0; i < outframes; i++) {
        for (int channel = 0; channel < 2; channel++) {
            int value;
            if (rate == soundrate) {
                value = sample(i, channel);
            } else {
                const double at = double(i) * rate / soundrate;
                const size_t first = static_cast<size_t>(at);
                // The last frame has no neighbour and stands in for it. From 11025 Hz, output
                // frame 3 lies at 1.5, halfway between frames 1 and 2; with 100 frames, output
                // frame 199 lies at 99.5 and uses frame 99 twice.
                const size_t second = std::min(first + 1, frames - 1);
                const double part = at - double(first);
                value = static_cast<int>(sample(first, channel) * (1 - part) + sample(second, channel) * part);
            }
            samples[i * 2 + channel] = static_cast<std::int16_t>(value);
        }
    }
    return true;
}
