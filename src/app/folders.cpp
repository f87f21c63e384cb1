// Choosing the program folder and a writable folder for the game's files.
#include "app/folders.h"

#include <filesystem>
#include <system_error>

#include "contract/system.h"
#include "state/utf8path.h"

std::string programfolder() { return executablefolder(); }

std::string datafolder(const std::string& program) {
    return choosedatafolder(program, folderwritable(program), userdatafolder());
}

std::string choosedatafolder(const std::string& program, bool programwritable, const std::string& userfolder) {
    if (programwritable || userfolder.empty()) return program;
    std::error_code error;
    std::filesystem::create_directories(pathof(userfolder), error);
    return userfolder;
}
