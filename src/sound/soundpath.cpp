// The game writes "\sounds\menu\..." and "/sounds/Menu/..." for one folder; this finds it on a
// file system where names are case-sensitive and only "/" separates folders.
#include "sound/soundpath.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <vector>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool sameletters(const std::string& x, const std::string& y) {
    return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](char p, char q) {
               return std::tolower(static_cast<unsigned char>(p)) == std::tolower(static_cast<unsigned char>(q));
           });
}

// Walks the remaining names from `folder`; where several entries match a name in some letter case
// ("menu" and "Menu"), each is tried, the exact spelling first.
std::string walk(const fs::path& folder, const std::vector<std::string>& names, size_t next) {
    std::error_code error;
    if (next == names.size()) return fs::is_regular_file(folder, error) ? folder.string() : "";
    const std::string& name = names[next];
    std::vector<fs::path> candidates;
    if (fs::exists(folder / name, error)) candidates.push_back(folder / name);
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string entry = it->path().filename().string();
        if (entry != name && sameletters(entry, name)) candidates.push_back(it->path());
    }
    for (const fs::path& candidate : candidates) {
        std::string found = walk(candidate, names, next + 1);
        if (!found.empty()) return found;
    }
    return "";
}

std::string lookup(const std::string& path) {
    std::error_code error;
    if (fs::is_regular_file(path, error)) return path;
    std::vector<std::string> names;
    for (const fs::path& part : fs::path(path).relative_path()) {
        const std::string name = part.string();
        if (!name.empty() && name != ".") names.push_back(name);
    }
    return walk(!path.empty() && path[0] == '/' ? fs::path("/") : fs::path("."), names, 0);
}

}  // namespace

std::string findsoundfile(const std::string& path) {
    std::string slashed = path;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    // Found paths are kept, since the same few files are played on every key.
    static std::map<std::string, std::string> known;
    auto hit = known.find(slashed);
    std::error_code error;
    if (hit != known.end() && fs::is_regular_file(hit->second, error)) return hit->second;
    std::string real = lookup(slashed);
    if (!real.empty()) known[slashed] = real;
    return real;
}
