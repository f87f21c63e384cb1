// The web build's floating-point conversions write and read numbers as the Linux build's standard
// library does: the scripted mode's pans, the game's numbers and the files' numbers depend on it.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

// Pins the exact text and stopping points of std::to_chars and std::from_chars for doubles, so
// that a build with different conversions shows up here. Two small helpers write a number in its
// shortest form and with fifteen digits; the tests compare their output with fixed tables, then
// read texts back, including ones that must be refused.
std::string shortest(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// to_chars writes no terminating zero, so the string is built up to result.ptr.
std::string fifteen(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

TEST(WebFloats, ShortestTextReadsBackAsTheSameNumber) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},          {-1, "-1"},         {1, "1"},           {0.5, "0.5"},
        {-0.5, "-0.5"},    {-0.3333, "-0.3333"}, {0.8571, "0.8571"}, {0.1 + 0.2, "0.30000000000000004"},
        {1e-4, "1e-04"},   {0.001, "0.001"},   {123456, "123456"}, {1e20, "1e+20"},
        {1e22, "1e+22"},   {2.5e-7, "2.5e-07"}, {-0.0714, "-0.0714"}, {100, "100"},
    };
    // The shorter notation wins and a tie goes to the plain one: 1e-4 becomes "1e-04" (5
    // characters against 6), while 0.001 stays as it is (5 against 5).
    for (const auto& c : cases) EXPECT_EQ(shortest(c.value), c.text) << c.value;
}

TEST(WebFloats, FifteenDigitsAsTheGameWritesNumbers) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1 + 0.2, "0.3"}, {2.5, "2.5"}, {-7, "-7"}, {1.0 / 3, "0.333333333333333"}, {1e16, "1e+16"}, {12, "12"},
    };
    // Fifteen digits round away the binary remainder, so 0.1 + 0.2 gives "0.3". An exponent of 15
    // or more switches to scientific form, as with 1e16.
    for (const auto& c : cases) EXPECT_EQ(fifteen(c.value), c.text) << c.value;
}

TEST(WebFloats, ReadingStopsWhereTheStandardLibraryStops) {
    const struct {
        const char* text;
        bool read;
        double value;
        size_t used;
    } cases[] = {
        {"12", true, 12, 2},     {"-2.5", true, -2.5, 4}, {"1e3", true, 1000, 3}, {"0x10", true, 0, 1},
        {"7 ", true, 7, 1},      {" 7", false, 0, 0},     {"+7", false, 0, 0},    {"abc", false, 0, 0},
        {"", false, 0, 0},       {"3.", true, 3, 2},      {".5", true, 0.5, 2},   {"-", false, 0, 0},
    };
    // Leading blanks and a plus sign are refused, while trailing text merely ends the number:
    // "0x10" reads as 0 and stops at the x.
    for (const auto& c : cases) {
        const std::string text = c.text;
        double value = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(result.ec == std::errc(), c.read) << c.text;
        // After a refusal there is no number to compare, so value and length are checked only for
        // texts that read.
        if (c.read) {
            EXPECT_EQ(value, c.value) << c.text;
            EXPECT_EQ(static_cast<size_t>(result.ptr - text.data()), c.used) << c.text;
        }
    }
}

TEST(WebFloats, ANumberTooLargeIsOutOfRange) {
    const std::string text = "1e999";
    double value = 4;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The text is a well-formed number, so the error must differ from the one for "abc".
    EXPECT_EQ(result.ec, std::errc::result_out_of_range);
}

}  // namespace
