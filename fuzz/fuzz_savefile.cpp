// Fuzz target: the game file reader. Whatever it accepts must write back and read again the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "state/savefile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    SaveData first;
    if (!parsesave(content, first)) return 0;
    const std::string written = formatsave(first);
    SaveData second;
    if (!parsesave(written, second) || formatsave(second) != written) std::abort();
    return 0;
}
