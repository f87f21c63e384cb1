// Where the program's sounds are and where its files are written.
#pragma once

#include <string>

// The folder of the executable.
std::string programfolder();
// The program folder when it can be written, else $XDG_DATA_HOME/vantrel (~/.local/share/vantrel).
std::string datafolder(const std::string& program);
