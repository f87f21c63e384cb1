// The game's paths are UTF-8 text; these turn them into file-system paths and back, so that a
// folder named with any letters works on every system (a plain std::string path is read in the
// system's narrow code page on Windows).
#pragma once

#include <filesystem>
#include <string>

inline std::filesystem::path pathof(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string textof(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}
