// The game writes "\sounds\menu\..." and "/sounds/Menu/..." for one folder; this finds it on a
// file system where names are case-sensitive and only "/" separates folders.
#include "sound/soundpath.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <vector>
#include <system_error>

#include "state/utf8path.h"

namespace fs = std::filesystem;

namespace {

bool sameletters(const std::string& x, const std::string& y) {
    return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](char p, char q) {
               return std::tolower(static_cast<unsigned char>(p)) == std::tolower(static_cast<unsigned char>(q));
           });
}

// Walks the remaining names from `folder`: the exact spelling first, and only where that fails,
// every entry that matches in another letter case ("menu" and "Menu").
std::string walk(const fs::path& folder, const std::vector<std::string>& names, size_t next) {
    std::error_code error;
    if (next == names.size()) return fs::is_regular_file(folder, error) ? textof(folder) : "";
    const std::string& name = names[next];
    if (fs::exists(folder / pathof(name), error)) {
        std::string found = walk(folder / pathof(name), names, next + 1);
        if (!found.empty()) return found;
    }
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string entry = textof(it->path().filename());
        if (entry == name || !sameletters(entry, name)) continue;
        std::string found = walk(it->path(), names, next + 1);
        if (!found.empty()) return found;
    }
    return "";
}

std::string lookup(const std::string& path, const std::string& within) {
    std::error_code error;
    if (fs::is_regular_file(pathof(path), error)) return path;
    // The search starts in the given folder, or below the deepest folder that exists as written.
    fs::path base = pathof(path).parent_path();
    if (!within.empty() && path.compare(0, within.size(), within) == 0) base = pathof(within);
    else
        while (!base.empty() && base != base.root_path() && !fs::is_directory(base, error)) base = base.parent_path();
    if (base.empty()) base = ".";
    std::vector<std::string> names;
    for (const fs::path& part : pathof(path).lexically_relative(base)) {
        const std::string name = textof(part);
        if (!name.empty() && name != ".") names.push_back(name);
    }
    return walk(base, names, 0);
}

}  // namespace

std::string findsoundfile(const std::string& path, const std::string& within) {
    std::string slashed = path;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    // The same few files are played on every key: where each one was found, or that it was not,
    // is kept for the run. Even a look at the file costs a key tens of microseconds after a pause,
    // and the sound device keeps what it read.
    static std::map<std::string, std::string> known;
    if (auto hit = known.find(slashed); hit != known.end()) return hit->second;
    std::string real = lookup(slashed, within);
    known[slashed] = real;
    return real;
}
