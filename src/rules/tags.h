// Small text operations on tag texts ("[Dazed][Dazed]", "[Shoot,3,4]"), for heroes and enemies alike.
#pragma once

#include <string>
#include <string_view>

namespace tags {

// A tag is present when the text holds it exactly.
inline bool has(std::string_view text, std::string_view tag) { return text.find(tag) != std::string_view::npos; }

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

inline bool startswith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

inline bool endswith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace tags
