// The program's folder, the user's data folder, writability, the folder's hold and the standard
// streams on Windows, through the wide calls, so that folders with any letters in their names work.
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <shlobj.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "contract/system.h"
#include "state/utf8path.h"

namespace fs = std::filesystem;

std::string executablefolder() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) {
            std::error_code error;
            return textof(fs::current_path(error));
        }
        if (length < name.size()) {
            name.resize(length);
            break;
        }
        name.resize(name.size() * 2);
    }
    return textof(fs::path(name).parent_path());
}

std::string userdatafolder() {
    PWSTR folder = nullptr;
    std::string result;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder) == S_OK && folder)
        result = textof(fs::path(folder) / L"Vantrel");
    CoTaskMemFree(folder);
    return result;
}

bool folderwritable(const std::string& folder) {
    // The permissions of a Windows folder are in its access list, which only an attempt reads right.
    const fs::path probe = pathof(folder) / ("vantrel-write-test-" + std::to_string(GetCurrentProcessId()));
    const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

namespace {

// The hold is a lock on the open file's first byte, which Windows drops when the handle is closed
// or the program ends, however it ends; a second handle, in any program, is refused it.
class FileLockHold : public FolderLock {
public:
    explicit FileLockHold(HANDLE file) : file(file) {}
    ~FileLockHold() override { CloseHandle(file); }

private:
    HANDLE file;
};

}  // namespace

FolderClaim claimfolder(const std::string& folder, std::unique_ptr<FolderLock>& held) {
    const fs::path path = pathof(folder) / L"vantrel.lock";
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return FolderClaim::unavailable;
    if (GetFileType(file) != FILE_TYPE_DISK) {
        CloseHandle(file);
        return FolderClaim::unavailable;
    }
    OVERLAPPED first{};
    if (!LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &first)) {
        const DWORD error = GetLastError();
        CloseHandle(file);
        return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? FolderClaim::taken
                                                                          : FolderClaim::unavailable;
    }
    held = std::make_unique<FileLockHold>(file);
    return FolderClaim::ours;
}

void preparesignals() {}

void preparestandardstreams() {
    // The same bytes as on every other system: lines end in LF, not CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}
