// The sizes past which a file, a name or a story is refused or cut, so that no file or typed name
// can make the game slow or its memory large. Each limit is far beyond anything the game writes.
#pragma once

#include <cstddef>
#include <string>

// A game.sav is a few kilobytes; anything larger is not one of ours.
constexpr std::size_t savelimit = 1 << 20;
// A text line of game.sav (a name, the story text, a tag list).
constexpr std::size_t savelinelimit = 4096;
// The characters a name typed in the Creation menu keeps.
constexpr std::size_t namelimit = 100;
// What one story paragraph or log line may grow to once its placeholders are filled in.
constexpr std::size_t storylimit = 64 * 1024;

// The text cut to at most `bytes` bytes, never inside a UTF-8 character.
inline std::string cuttext(std::string text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) end--;
    text.resize(end);
    return text;
}
