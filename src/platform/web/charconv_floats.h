// The floating-point std::to_chars and std::from_chars that the game uses, for the standard library
// of the web build (libc++ 14), which has only their whole-number forms: the same texts and the same
// readings as the Linux build's, made with the C library. Put in front of every source of the web
// build by cmake/platforms/web.cmake; any other build never sees it.
#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

_LIBCPP_BEGIN_NAMESPACE_STD

namespace vantrelfloats {

inline to_chars_result put(char* first, char* last, const char* text) {
    const size_t length = std::strlen(text);
    if (static_cast<size_t>(last - first) < length) return {last, errc::value_too_large};
    std::memcpy(first, text, length);
    return {first + length, errc()};
}

// printf's exponent has at least two digits, as std::to_chars's does.
inline std::string printed(const char* format, int precision, double value) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, format, precision, value);
    return buffer;
}

}  // namespace vantrelfloats

// The shortest text that reads back as the same number, fixed or scientific, whichever is shorter
// (fixed when both are as long).
inline to_chars_result to_chars(char* first, char* last, double value) {
    if (std::isnan(value)) return vantrelfloats::put(first, last, std::signbit(value) ? "-nan" : "nan");
    if (std::isinf(value)) return vantrelfloats::put(first, last, value < 0 ? "-inf" : "inf");
    if (value == 0) return vantrelfloats::put(first, last, std::signbit(value) ? "-0" : "0");
    // The fewest significant digits that read back exactly.
    int digits = 1;
    std::string scientific;
    for (; digits <= 17; digits++) {
        scientific = vantrelfloats::printed("%.*e", digits - 1, value);
        if (std::strtod(scientific.c_str(), nullptr) == value) break;
    }
    // The same digits in fixed notation: as many decimals as the exponent leaves.
    const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
    std::string fixed = vantrelfloats::printed("%.*f", decimals, value);
    // A mantissa of one digit is written without its point ("1e+20", not "1.e+20").
    return vantrelfloats::put(first, last, (fixed.size() <= scientific.size() ? fixed : scientific).c_str());
}

// chars_format::general with a precision: as printf's %g.
inline to_chars_result to_chars(char* first, char* last, double value, chars_format, int precision) {
    if (std::isnan(value)) return vantrelfloats::put(first, last, std::signbit(value) ? "-nan" : "nan");
    if (std::isinf(value)) return vantrelfloats::put(first, last, value < 0 ? "-inf" : "inf");
    return vantrelfloats::put(first, last, vantrelfloats::printed("%.*g", precision, value).c_str());
}

// A decimal number as std::from_chars reads it: no leading blank or '+', no hexadecimal; the
// longest part that reads as a number.
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    std::string text(first, last);
    const char* start = text.c_str();
    const char* digits = start + (*start == '-' ? 1 : 0);
    if (*digits == '\0' || std::isspace(static_cast<unsigned char>(*digits)) || *digits == '+')
        return {first, errc::invalid_argument};
    // "0x1" reads as 0 and stops at the x, as std::from_chars does.
    if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        value = *start == '-' ? -0.0 : 0.0;
        return {first + (digits - start) + 1, errc()};
    }
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(start, &end);
    if (end == start) return {first, errc::invalid_argument};
    const from_chars_result result{first + (end - start), errno == ERANGE ? errc::result_out_of_range : errc()};
    if (errno != ERANGE) value = read;
    return result;
}

_LIBCPP_END_NAMESPACE_STD

#endif
