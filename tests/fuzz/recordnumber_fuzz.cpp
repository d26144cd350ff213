// The number reader of recording lines (delays, key codes, drum notes) and
// the roundings the player applies, checked against the C library: the
// reader must give the value strtod gives for the same number text.
#include "recorder/player.h"
#include "recorder/recordnumber.h"

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The longest prefix of the blank-free text that is a number in the
// recording form (sign, digits, ".", digits, exponent), read by strtod.
double reference(std::string_view text)
{
    std::string s;
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            s += c;
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    bool digits = false;
    for (; i < s.size() && isDigit(s[i]); ++i)
        digits = true;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && isDigit(s[i]); ++i)
            digits = true;
    if (!digits)
        return 0.0;
    std::string number = s.substr(0, i);
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        const size_t exponentDigits = j;
        while (j < s.size() && isDigit(s[j]))
            ++j;
        if (j > exponentDigits)
            number = s.substr(0, j);
    }
    return std::strtod(number.c_str(), nullptr);
}

[[noreturn]] void mismatch(const char* what, std::string_view text, double got, double expected)
{
    std::fprintf(stderr, "%s of \"%.*s\": %.17g, expected %.17g\n", what, static_cast<int>(text.size()),
                 text.data(), got, expected);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::setlocale(LC_ALL, "C");  // strtod's decimal point is "."
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const double value = zembrak::readNumber(text);
    const double expected = reference(text);
    // Values below the normal range may come out as zero: no wait, key or
    // note can tell them apart.
    const bool bothTiny = std::fabs(value) < DBL_MIN && std::fabs(expected) < DBL_MIN;
    if (value != expected && !bothTiny)
        mismatch("readNumber", text, value, expected);

    // Halves to even is the C library's rounding to nearest.
    const double rounded = zembrak::roundHalfEven(value);
    if (rounded != std::nearbyint(value))
        mismatch("roundHalfEven", text, rounded, std::nearbyint(value));

    if (const auto ms = zembrak::playbackWait(value)) {
        // A wait is never longer than the delay asks nor a day or more, nor
        // a midnight gap longer than its limit.
        if (value >= 0 ? *ms > value * 1000.0 + 0.5 || *ms >= 86'400'000u : *ms >= zembrak::kMidnightGapLimitMs)
            mismatch("playbackWait", text, *ms, value * 1000.0);
    }

    // Two characters make no number of 100 or more.
    const double drum = zembrak::drumLineNumber(text);
    if (!(std::fabs(drum) < 100.0))
        mismatch("drumLineNumber (two characters)", text, drum, 99);
    return 0;
}
