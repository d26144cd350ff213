// Writing recording lines: the delay's seven significant digits in plain or
// exponent form, whatever the locale, and the key and drum lines.
#include "recorder/recordlines.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace zembrak {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Decimal exponents outside [kPlainMinExponent, kPlainMaxExponent] use the
// exponent form, the same switch points as printf's %G with 7 digits.
constexpr int kPlainMinExponent = -4;
constexpr int kPlainMaxExponent = 6;

// The magnitude with 7 significant digits, without sign. std::to_chars is
// used rather than printf because the window's process runs under the
// user's locale, which may make the decimal point a comma.
std::string magnitudeText(float value)
{
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<double>(value)),
                      std::chars_format::scientific, 6);
    // buffer holds "d.dddddde+XX"
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    std::string digits;
    digits += text[0];
    digits += text.substr(2, e - 2);
    const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out;
    if (exponent < kPlainMinExponent || exponent > kPlainMaxExponent) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10)
            out += '0';
        out += std::to_string(magnitude);
    } else if (exponent < 0) {
        out += '.';
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        const size_t integerDigits = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            out = digits;
            out.append(integerDigits - digits.size(), '0');
        } else {
            out = digits.substr(0, integerDigits);
            out += '.';
            out += digits.substr(integerDigits);
        }
    }
    return out;
}

} // namespace

std::string delayLine(float seconds)
{
    if (!std::isfinite(seconds) || seconds == 0.0f)
        return std::string(" 0 ") + std::string(kLineEnd);
    std::string line(1, seconds < 0.0f ? '-' : ' ');
    line += magnitudeText(seconds);
    line += ' ';
    line += kLineEnd;
    return line;
}

std::string keyLine(int keyCode)
{
    std::string line(1, keyCode < 0 ? '-' : ' ');
    line += std::to_string(std::abs(static_cast<long long>(keyCode)));
    line += ' ';
    line += kLineEnd;
    return line;
}

std::string drumLine(int note)
{
    return "*" + std::to_string(note) + std::string(kLineEnd);
}

} // namespace zembrak
