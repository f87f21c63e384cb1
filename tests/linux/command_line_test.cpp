// The command line: --help lists every option and ends at once; a wrong option says so and fails.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

// Runs the program with `arguments` and no input; its output and exit status.
std::pair<std::string, int> run(const std::string& arguments) {
    const std::string command = std::string("'") + VANTREL_BINARY + "' " + arguments + " 2>&1 </dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    if (!pipe) return {out, -1};
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    return {out, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

}  // namespace

TEST(CommandLine, HelpListsEveryOptionAndEndsAtOnce) {
    const auto [out, status] = run("--help");
    EXPECT_EQ(status, 0);
    for (const char* option : {"--script FILE", "--seed N", "--dir DIR", "--no-voice", "--no-screen-reader",
                               "--key-test", "--help", "readme.txt"})
        EXPECT_NE(out.find(option), std::string::npos) << option;
}

TEST(CommandLine, AWrongOptionIsNamedAndFails) {
    for (const char* wrong : {"--bogus", "--seed", "--seed 12x", "--script"}) {
        const auto [out, status] = run(wrong);
        EXPECT_EQ(status, 2) << wrong;
        EXPECT_NE(out.find("vantrel: "), std::string::npos) << wrong;
        EXPECT_NE(out.find("Usage: vantrel"), std::string::npos) << wrong;
    }
}
