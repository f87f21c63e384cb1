// Small letters for capitals: the case folding of the alphabets a vigilante's name is likely to use.
#include "frontend/casefold.h"

namespace {

// In these ranges capitals and small letters alternate, the capital first (on an even or odd code).
struct Pairs {
    char32_t first, last;
};
constexpr Pairs evenpairs[] = {
    {0x0100, 0x012F}, {0x0132, 0x0137}, {0x014A, 0x0177},  // Latin Extended-A
    {0x0460, 0x0481}, {0x048A, 0x04BF}, {0x04D0, 0x052F},  // Cyrillic
    {0x1E00, 0x1E95}, {0x1EA0, 0x1EFF},                    // Latin Extended Additional
};
constexpr Pairs oddpairs[] = {{0x0139, 0x0148}, {0x0179, 0x017E}, {0x04C1, 0x04CE}};

char32_t fold(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c < 0x80) return c;
    if (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) return c + 32;  // Latin-1, not the multiplication sign
    if (c == 0x00B5) return 0x03BC;                                   // the micro sign is a small mu
    if (c == 0x0178) return 0x00FF;
    if (c == 0x017F) return U's';                                     // long s
    if (c == 0x1E9E) return 0x00DF;                                   // capital sharp s
    for (const Pairs& p : evenpairs)
        if (c >= p.first && c <= p.last) return (c - p.first) % 2 == 0 ? c + 1 : c;
    for (const Pairs& p : oddpairs)
        if (c >= p.first && c <= p.last) return (c - p.first) % 2 == 0 ? c + 1 : c;
    // Greek.
    if (c == 0x0386) return 0x03AC;
    if (c >= 0x0388 && c <= 0x038A) return c + 37;
    if (c == 0x038C) return 0x03CC;
    if (c == 0x038E || c == 0x038F) return c + 63;
    if ((c >= 0x0391 && c <= 0x03A1) || (c >= 0x03A3 && c <= 0x03AB)) return c + 32;
    if (c == 0x03C2) return 0x03C3;  // final sigma is a sigma
    // Cyrillic.
    if (c >= 0x0400 && c <= 0x040F) return c + 80;
    if (c >= 0x0410 && c <= 0x042F) return c + 32;
    if (c == 0x04C0) return 0x04CF;
    return c;
}

void append(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string foldcase(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        bool valid = length > 0 && i + static_cast<size_t>(length) <= text.size();
        char32_t c = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        for (int k = 1; valid && k < length; k++) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // An overlong or out-of-range sequence is not a letter; its bytes are kept as they are.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid && (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) valid = false;
        if (!valid) {
            out += text[i];
            i++;
            continue;
        }
        append(out, fold(c));
        i += static_cast<size_t>(length);
    }
    return out;
}
