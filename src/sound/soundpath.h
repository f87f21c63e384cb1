// Finding a sound file as the game names it: either separator, folder and file names in any case.
#pragma once

#include <string>

// The real path of the file, or an empty text when there is none.
std::string findsoundfile(const std::string& path);
