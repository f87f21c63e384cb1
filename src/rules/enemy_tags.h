// Small text operations on tag texts ("[Dazed][Dazed]", "[Shoot,3,4]") for the enemies' turn.
#pragma once

#include <string>

namespace enemytags {

// A tag is present when the text holds it exactly.
inline bool has(const std::string& text, const std::string& tag) { return text.find(tag) != std::string::npos; }

// Every occurrence of `from`, scanning from the left; a replacement is never scanned again.
inline std::string replaceall(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Removes the first copy of a tag; one copy wears off at a time.
inline std::string removeone(std::string text, const std::string& tag) {
    const size_t at = text.find(tag);
    if (at != std::string::npos) text.erase(at, tag.size());
    return text;
}

inline bool startswith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

}  // namespace enemytags
