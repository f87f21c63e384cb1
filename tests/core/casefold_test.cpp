// Case folding letter by letter at the edges of each range it folds: the first and last capitals,
// the small letters beside them, and the signs in between that are not letters.
#include <gtest/gtest.h>

#include "frontend/casefold.h"

TEST(Casefold, each_range_folds_from_its_first_capital_to_its_last_and_no_further) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"AZ@[`{", "az@[`{"},
        {"\u00c0", "\u00e0"},  // À, the first Latin-1 capital
        {"\u00d6", "\u00f6"},  // Ö
        {"\u00d7", "\u00d7"},  // the multiplication sign stays
        {"\u00d8", "\u00f8"},  // Ø
        {"\u00de", "\u00fe"},  // Þ, capital thorn, the last Latin-1 capital
        {"\u00df", "\u00df"},  // ß is already small
        {"\u00bf", "\u00bf"},  // ¿ stays
        {"\u00b5", "\u03bc"},  // the micro sign is a small mu
        {"\u0178", "\u00ff"},  // Ÿ
        {"\u0100\u012e\u012f", "\u0101\u012f\u012f"},
        {"\u0139\u0147\u0148", "\u013a\u0148\u0148"},
        {"\u0179\u017d", "\u017a\u017e"},
        {"\u1e9e", "\u00df"},  // capital sharp s
        {"\u0391\u03a1\u03a2\u03a3\u03ab", "\u03b1\u03c1\u03a2\u03c3\u03cb"},
        {"\u0400\u040f\u0410\u042f\u0430", "\u0450\u045f\u0430\u044f\u0430"},
    };
    for (const auto& [capital, small] : cases) EXPECT_EQ(foldcase(capital), small) << capital;
}
