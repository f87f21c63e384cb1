// Reading a PCM wave file into the sound device's one format: 22050 Hz, 16-bit, stereo.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int soundrate = 22050;

// The file's sound as interleaved left/right samples at `soundrate`: 8- or 16-bit PCM, mono or
// stereo, at any rate, is converted. False with a description for anything else.
bool readwave(const std::string& path, std::vector<std::int16_t>& samples, std::string& error);
