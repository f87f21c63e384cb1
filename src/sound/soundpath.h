// Finding a sound file as the game names it: either separator, folder and file names in any case.
#pragma once

#include <string>

// The real path of the file, or an empty text when there is none. Names below `within` (the program
// folder) are matched in any letter case; without it, names below the deepest folder that exists.
std::string findsoundfile(const std::string& path, const std::string& within = "");
