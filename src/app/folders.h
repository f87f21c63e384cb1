// Where the program's sounds are and where its files are read and written.
#pragma once

#include <string>

// The folder the sounds are read from: the executable's own when it holds sounds/ (a build, the
// Windows folder), else the installed share folder <prefix>/share/games/vantrel beside <prefix>/games
// (or <prefix>/bin) when that holds them, else the executable's all the same.
std::string programfolder();
// The installed share folder for an executable in `executable`.
std::string sharedprogramfolder(const std::string& executable);
// The same choice with what the system would say given: the executable's folder, the share folder,
// whether sounds/ is beside the executable and whether it is in the share folder.
std::string chooseprogramfolder(const std::string& executable, const std::string& shared, bool soundsbeside,
                                bool soundsshared);
// The folder the game writes its files to: the program folder when it can be written and is the
// executable's own (not an installed share folder), else the user's data folder (created), else the
// program folder all the same. Each file is still read from
// the program folder while the data folder does not hold it.
std::string datafolder(const std::string& program);
// The same choice with what the system would say given: whether the program folder can be written,
// and the user's data folder ("" for none).
std::string choosedatafolder(const std::string& program, bool programwritable, const std::string& userfolder);
