// Implements Storage on Windows: a saved file is flushed to the disk before it replaces the old one,
// and the replacement is written through, so that a power cut just after a save leaves the old file
// or the new one. Paths are UTF-8 and go through the wide calls.
#include <windows.h>

#include <algorithm>
#include <string>

#include "contract/system.h"
#include "state/temporary_name.h"
#include "state/utf8path.h"

namespace {

class DurableStorage : public Storage {
public:
    bool replacefile(const std::string& path, const std::string& content) override {
        const std::wstring target = pathof(path).wstring();
        // A new file of this save's own: another save of the same file never writes into it.
        const std::wstring temporary = pathof(temporaryname(path)).wstring();
        // The one new file of earlier versions, which nothing writes now.
        DeleteFileW(pathof(path + ".new").wstring().c_str());
        HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                  nullptr);
        if (file == INVALID_HANDLE_VALUE) return false;
        bool written = true;
        size_t done = 0;
        while (written && done < content.size()) {
            const DWORD chunk = static_cast<DWORD>(std::min<size_t>(content.size() - done, 1u << 30));
            DWORD wrote = 0;
            written = WriteFile(file, content.data() + done, chunk, &wrote, nullptr) && wrote > 0;
            done += wrote;
        }
        written = written && FlushFileBuffers(file);
        const bool closed = CloseHandle(file);
        if (!written || !closed ||
            !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            DeleteFileW(temporary.c_str());
            return false;
        }
        return true;
    }
};

}  // namespace

std::unique_ptr<Storage> makedurablestorage() { return std::make_unique<DurableStorage>(); }
