// The program's folder, the user's data folder, writability, the folder's hold and signals on Linux
// and other POSIX systems.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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
    // A relative XDG_DATA_HOME is not to be used (it would name a folder under wherever the program
    // was started); the default takes its place, as for an empty one.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return (fs::path(xdg) / "vantrel").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "vantrel").string();
    return "";
}

bool folderwritable(const std::string& folder) { return access(folder.c_str(), W_OK) == 0; }

namespace {

// flock's hold belongs to the open file, so the system drops it when the program ends, even when
// it is killed, and a second open of the same file, in any program, is refused the hold.
class FlockHold : public FolderLock {
public:
    explicit FlockHold(int fd) : fd(fd) {}
    ~FlockHold() override { ::close(fd); }

private:
    int fd;
};

}  // namespace

FolderClaim claimfolder(const std::string& folder, std::unique_ptr<FolderLock>& held) {
    const std::string path = folder + "/vantrel.lock";
    // Not through a link, and never waiting on something that is not a file.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (fd < 0) return FolderClaim::unavailable;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return FolderClaim::unavailable;
    }
    int locked;
    do locked = ::flock(fd, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const bool taken = errno == EWOULDBLOCK;
        ::close(fd);
        return taken ? FolderClaim::taken : FolderClaim::unavailable;
    }
    held = std::make_unique<FlockHold>(fd);
    return FolderClaim::ours;
}

void preparesignals() {
    // A file that outgrows the size limit must fail its write, which the game reports and survives,
    // instead of ending the program in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
}

void preparestandardstreams() {}
