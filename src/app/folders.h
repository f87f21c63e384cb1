// Where the program's sounds are and where its files are read and written.
#pragma once

#include <string>

// The folder of the executable.
std::string programfolder();
// The folder the game writes its files to: the program folder when it can be written, else the
// user's data folder (created), else the program folder all the same. Each file is still read from
// the program folder while the data folder does not hold it.
std::string datafolder(const std::string& program);
// The same choice with what the system would say given: whether the program folder can be written,
// and the user's data folder ("" for none).
std::string choosedatafolder(const std::string& program, bool programwritable, const std::string& userfolder);
