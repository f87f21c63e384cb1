// Names compared without regard to case, for every letter that has a capital, in UTF-8.
#pragma once

#include <string>

// The text with each capital letter turned into its small letter (ASCII, Latin-1 Supplement, Latin
// Extended-A and Additional, Greek, Cyrillic); other characters and bytes that are not UTF-8 stay.
std::string foldcase(const std::string& text);
