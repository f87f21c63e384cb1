// The key reader's fuzz properties, on its corpus and on every input the fuzzer found a fault with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fuzz/key_properties.h"

namespace {

std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void everycut(const std::string& bytes, const std::string& name) {
    EXPECT_EQ(keyreaderfault(bytes, 0), "") << name;
    for (size_t cut = 1; cut < bytes.size(); cut++) EXPECT_EQ(keyreaderfault(bytes, cut), "") << name;
}

}  // namespace

TEST(KeyReaderFuzz, TheCorpusHoldsEveryPropertyCutAnywhere) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VANTREL_SOURCE_DIR "/fuzz/corpus/keys")) {
        everycut(contents(entry.path()), entry.path().filename().string());
        files++;
    }
    EXPECT_GT(files, 0);
}

TEST(KeyReaderFuzz, FoundFaultsStayMended) {
    const struct {
        const char* what;
        std::string bytes;
    } found[] = {
        // A sequence longer than any key's, cut while it arrived: its start was dropped and the
        // rest typed as keys.
        {"a long sequence cut in two",
         "\xffY\x1b[-\x1b[" + std::string(85, ';') + "\x10\x9f\x1b"},
        {"a long sequence with a final byte", "\x1b[" + std::string(100, '1') + "u" + "a"},
    };
    for (const auto& f : found) everycut(f.bytes, f.what);
    // The long sequence, cut anywhere, names no key and types nothing.
    const std::string noise = "\x1b[" + std::string(100, '1') + "u";
    for (size_t cut = 1; cut < noise.size(); cut++) {
        std::string pending = noise.substr(0, cut);
        const KeyRead first = readkeys(pending, false);
        pending.erase(0, first.used);
        pending += noise.substr(cut);
        EXPECT_TRUE(first.keys.empty() && readkeys(pending, true).keys.empty()) << "cut after " << cut;
    }
}
