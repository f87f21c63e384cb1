// Several names in one sentence: "A, B and C were knocked to the ground".
#pragma once

#include <string>

// The k-th name found is written into a message followed by namemarker(k); joinnames then turns
// the markers of n names into ", ", " and " and the singular or plural ending.
std::string namemarker(int k);
std::string joinnames(std::string message, int n, const std::string& singular, const std::string& plural);
