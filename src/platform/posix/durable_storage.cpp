// Implements Storage on POSIX: a saved file and its rename are flushed to the disk, so that a power
// cut just after a save leaves the old file or the new one, never neither.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "contract/system.h"
#include "state/temporary_name.h"

namespace {

bool writeall(int fd, const std::string& content) {
    size_t done = 0;
    while (done < content.size()) {
        const ssize_t wrote = ::write(fd, content.data() + done, content.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// Removes a regular file; anything else of that name stays.
void removestale(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) ::unlink(path.c_str());
}

// The folder that holds `path`, so that the rename in it can be flushed too.
std::string folderof(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

class DurableStorage : public Storage {
public:
    bool replacefile(const std::string& path, const std::string& content) override {
        // A new file of this save's own: another save of the same file never writes into it.
        const std::string temporary = temporaryname(path);
        removestale(path + ".new");  // the one new file of earlier versions, which nothing writes now
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        const bool written = writeall(fd, content) && ::fsync(fd) == 0;
        const bool closed = ::close(fd) == 0;
        if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
            ::unlink(temporary.c_str());
            return false;
        }
        // The new file is in place; a folder that cannot be flushed (some file systems refuse)
        // still holds it, so this step's failure does not make the save a failure.
        const int folder = ::open(folderof(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<Storage> makedurablestorage() { return std::make_unique<DurableStorage>(); }
