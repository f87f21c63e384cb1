// Fuzz target: the scripted mode's line reader, and the whole program run from what it reads.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/script/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    std::istringstream lines(content);
    for (std::string line; std::getline(lines, line);) parsescriptline(line);

    // The program folder holds no sounds; the data folder starts empty for every input.
    static const std::filesystem::path root = std::filesystem::temp_directory_path() / "vantrel-fuzz-script";
    std::error_code ignored;
    std::filesystem::remove_all(root / "data", ignored);
    std::filesystem::create_directories(root / "data");
    std::istringstream script(content);
    std::ostringstream out, errors;
    RunOptions options;
    options.apppath = (root / "app").string();
    options.datapath = (root / "data").string();
    options.seed = 1;
    runscript(script, out, errors, options);
    return 0;
}
