// The one file operation that needs the operating system: replacing a file so that it survives a
// crash or a power cut. The game's other file work uses the standard library alone.
#pragma once

#include <string>

class Storage {
public:
    virtual ~Storage() = default;
    // Puts `content` at `path` whole or leaves the old file as it was: writes a new file beside it
    // under a name of this save's own (`temporaryname`), makes it reach the disk, renames it over
    // the old one and makes the rename reach the disk. False when any step fails, and the new file
    // is gone again.
    virtual bool replacefile(const std::string& path, const std::string& content) = 0;
};
