// The number reader of recording lines: ignored blanks, the number text
// rounded to the nearest double, and rounding half to even.
#include "recorder/recordnumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace zembrak {

namespace {

bool isIgnored(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Enough significant digits to round any decimal to the nearest double
// (the worst case needs 767); a trailing "1" keeps the rounding of a
// longer, truncated tail.
constexpr size_t kMaxSignificantDigits = 800;

// Beyond these decimal magnitudes a double is infinite or zero, so the
// exponent is clamped rather than allowed to overflow an integer.
constexpr long long kExponentClamp = 1'000'000'000;
constexpr long long kOverflowMagnitude = 400;

} // namespace

double readNumber(std::string_view text)
{
    std::string s;
    s.reserve(text.size());
    for (const char c : text)
        if (!isIgnored(c))
            s += c;

    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }

    // value = 0.<significant> x 10^pointExponent
    std::string significant;
    long long pointExponent = 0;
    bool truncatedNonZero = false;
    const auto addDigit = [&](char d) {
        if (significant.empty() && d == '0')
            return false;
        if (significant.size() < kMaxSignificantDigits)
            significant += d;
        else if (d != '0')
            truncatedNonZero = true;
        return true;
    };

    for (; i < s.size() && isDigit(s[i]); ++i)
        if (addDigit(s[i]) && pointExponent < kExponentClamp)
            ++pointExponent;
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isDigit(s[i]); ++i)
            if (!addDigit(s[i]) && pointExponent > -kExponentClamp)
                --pointExponent;  // a leading zero of the fraction
    }

    long long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        size_t j = i + 1;
        bool exponentNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            exponentNegative = s[j] == '-';
            ++j;
        }
        for (; j < s.size() && isDigit(s[j]); ++j)
            if (exponent < kExponentClamp)
                exponent = exponent * 10 + (s[j] - '0');
        if (exponentNegative)
            exponent = -exponent;
    }

    const double zero = negative ? -0.0 : 0.0;
    if (significant.empty())
        return zero;
    if (truncatedNonZero)
        significant += '1';

    const double infinity = negative ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
    const long long magnitude = pointExponent + exponent;
    if (magnitude > kOverflowMagnitude)
        return infinity;
    if (magnitude < -kOverflowMagnitude)
        return zero;

    const std::string normal = "0." + significant + "e" + std::to_string(magnitude);
    double value = 0.0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return magnitude > 0 ? infinity : zero;
    return negative ? -value : value;
}

double drumLineNumber(std::string_view line)
{
    return readNumber(line.size() > 2 ? line.substr(line.size() - 2) : line);
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double lower = std::floor(value);
    const double fraction = value - lower;
    if (fraction > 0.5)
        return lower + 1.0;
    if (fraction < 0.5)
        return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

} // namespace zembrak
