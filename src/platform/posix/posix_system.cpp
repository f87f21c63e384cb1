// The program's folder, the user's data folder, writability and signals on Linux and other POSIX systems.
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "contract/system.h"

namespace fs = std::filesystem;

std::string executablefolder() {
    std::error_code error;
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (error) return fs::current_path(error).string();
    return exe.parent_path().string();
}

std::string userdatafolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return (fs::path(xdg) / "vantrel").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "vantrel").string();
    return "";
}

bool folderwritable(const std::string& folder) { return access(folder.c_str(), W_OK) == 0; }

void preparesignals() {
    // A file that outgrows the size limit must fail its write, which the game reports and survives,
    // instead of ending the program in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
}

void preparestandardstreams() {}
