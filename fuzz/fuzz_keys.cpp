// Fuzz target: the terminal's key reader. Any bytes, whole or cut in two, read without trouble.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "key_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first byte also chooses where the bytes are cut.
    const size_t cut = size > 1 ? 1 + data[0] % (size - 1) : 0;
    if (!keyreaderfault(bytes, cut).empty()) std::abort();
    return 0;
}
