// The reply number reader: blanks, sign, digits, fraction and exponent, never
// past the end of the buffer.
#include "song/replynumber.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace zembrak {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

float replyNumber(const char* buffer, std::size_t size)
{
    if (buffer == nullptr) {
        return 0.0f;
    }
    std::size_t at = 0;
    while (at < size && (buffer[at] == ' ' || buffer[at] == '\t')) {
        ++at;
    }
    auto digitsFrom = [&](std::size_t from) {
        while (from < size && isDigit(buffer[from])) {
            ++from;
        }
        return from;
    };

    // Find the longest prefix that is a number, then convert only that:
    // from_chars would accept forms (inf, nan, hex) that are no reply of ours.
    std::size_t start = at;
    if (at < size && (buffer[at] == '+' || buffer[at] == '-')) {
        ++at;
    }
    std::size_t integerEnd = digitsFrom(at);
    bool hasDigits = integerEnd > at;
    std::size_t end = integerEnd;
    if (end < size && buffer[end] == '.') {
        std::size_t fractionEnd = digitsFrom(end + 1);
        if (hasDigits || fractionEnd > end + 1) {
            hasDigits = true;
            end = fractionEnd;
        }
    }
    if (!hasDigits) {
        return 0.0f;
    }
    if (end < size && (buffer[end] == 'e' || buffer[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < size && (buffer[exponent] == '+' || buffer[exponent] == '-')) {
            ++exponent;
        }
        std::size_t exponentEnd = digitsFrom(exponent);
        if (exponentEnd > exponent) {
            end = exponentEnd;
        }
    }

    // from_chars takes no leading '+'.
    std::string text(buffer + start, end - start);
    if (text.front() == '+') {
        text.erase(0, 1);
    }
    double value = 0.0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc()) {
        return 0.0f; // beyond double precision: no reply of a sequencer
    }
    double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -largest, largest));
}

} // namespace zembrak
