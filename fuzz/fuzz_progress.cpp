// Fuzz target: the settings file reader. What it accepts is within range and reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "state/savefile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ProgressData first;
    if (!parseprogress(std::string(reinterpret_cast<const char*>(data), size), first)) return 0;
    if (first.speechmode < 0 || first.speechmode > 3 || first.sapirate < 1 || first.sapirate > 10) std::abort();
    ProgressData second;
    if (!parseprogress(formatprogress(first), second) || second.speechmode != first.speechmode ||
        second.sapirate != first.sapirate || second.progress != first.progress)
        std::abort();
    return 0;
}
