// Choosing the folder of the game's sounds and a writable folder for the game's files.
#include "app/folders.h"

#include <filesystem>
#include <system_error>

#include "contract/system.h"
#include "state/utf8path.h"

std::string programfolder() {
    const std::string executable = executablefolder();
    std::error_code error;
    const bool beside = std::filesystem::is_directory(pathof(executable) / "sounds", error);
    const std::string shared = sharedprogramfolder(executable);
    return chooseprogramfolder(executable, shared, beside, std::filesystem::is_directory(pathof(shared) / "sounds", error));
}

std::string sharedprogramfolder(const std::string& executable) {
    return textof((pathof(executable) / ".." / "share" / "games" / "vantrel").lexically_normal());
}

std::string chooseprogramfolder(const std::string& executable, const std::string& shared, bool soundsbeside,
                                bool soundsshared) {
    return soundsbeside || !soundsshared ? executable : shared;
}

std::string datafolder(const std::string& program) {
    // An installed game's share folder is never written, even by root, who may write there: the
    // package manager owns it.
    const bool own = program == executablefolder();
    return choosedatafolder(program, own && folderwritable(program), userdatafolder());
}

std::string choosedatafolder(const std::string& program, bool programwritable, const std::string& userfolder) {
    if (programwritable || userfolder.empty()) return program;
    std::error_code error;
    std::filesystem::create_directories(pathof(userfolder), error);
    return userfolder;
}
