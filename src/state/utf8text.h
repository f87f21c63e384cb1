// Well-formed UTF-8: what a speech service is handed, and what a typed name is made of first.
#pragma once

#include <string>

// The text with each byte that does not belong to a well-formed UTF-8 sequence replaced by U+FFFD.
inline std::string validutf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = byte(i);
        size_t length = 0;
        unsigned long low = 0;  // smallest code point of that length, against overlong forms
        if (lead < 0x80) length = 1;
        else if (lead >= 0xC2 && lead < 0xE0) length = 2, low = 0x80;
        else if (lead >= 0xE0 && lead < 0xF0) length = 3, low = 0x800;
        else if (lead >= 0xF0 && lead < 0xF5) length = 4, low = 0x10000;
        bool good = length > 0 && i + length <= text.size();
        // A byte that starts no character (length 0) has no bits to take.
        unsigned long code = length <= 1 ? lead : lead & (0x3F >> (length - 1));
        for (size_t k = 1; good && k < length; k++) {
            good = (byte(i + k) & 0xC0) == 0x80;
            code = (code << 6) | (byte(i + k) & 0x3F);
        }
        if (good && length > 1) good = code >= low && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (good) {
            out.append(text, i, length);
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            i += 1;
        }
    }
    return out;
}
