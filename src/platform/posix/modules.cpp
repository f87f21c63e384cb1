// Loading the program's modules on POSIX systems: a back end's shared object, opened when the
// program chooses that back end. Of app/modules.h it implements moduleentry.
#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "platform/modules.h"
#include "contract/system.h"

namespace fs = std::filesystem;

void* moduleentry(const std::string& file, const char* entry, std::string& error) {
    const fs::path folder = executablefolder();
    // Beside the program in a build; an installed program in games/ has them in lib/games/vantrel/.
    const fs::path places[] = {folder / file, (folder / ".." / "lib" / "games" / "vantrel" / file).lexically_normal()};
    for (const fs::path& path : places) {
        std::error_code missing;
        if (!fs::exists(path, missing)) continue;
        // Every symbol is bound now: a library that is missing shows here, not in mid-game.
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char* why = dlerror();
            error = why ? why : "cannot load " + path.string();
            return nullptr;
        }
        void* found = dlsym(module, entry);
        if (!found) error = path.string() + " has no " + entry;
        return found;
    }
    error = "no " + file + " in " + places[0].parent_path().string() + " or " + places[1].parent_path().string();
    return nullptr;
}
