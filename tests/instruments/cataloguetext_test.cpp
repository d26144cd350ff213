// The embedded catalogue text: the exact bytes, and its line layout.
#include "instruments/cataloguetext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zembrak {
namespace {

std::uint64_t fnv1a64(std::string_view bytes)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// Splits on CR LF only; a stray CR or LF stays inside its line.
std::vector<std::string> crLfLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string_view::npos; start = end + 2)
        lines.emplace_back(text.substr(start, end - start));
    if (start != text.size())
        lines.emplace_back(text.substr(start));  // unterminated tail
    return lines;
}

TEST(CatalogueText, IsTheFixedBytes)
{
    const std::string_view text = catalogueText();
    EXPECT_EQ(text.size(), 2536u);
    // FNV-1a 64 of the committed resources/catalogue/PianoInstruments.txt.
    // A change here means the names or the line ends changed.
    EXPECT_EQ(fnv1a64(text), 0xd2c264740ca72f05ULL);
}

TEST(CatalogueText, HasTheLineLayout)
{
    const std::string_view text = catalogueText();
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");

    const std::vector<std::string> lines = crLfLines(text);
    ASSERT_EQ(lines.size(), 161u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + line);
        for (const char c : line)
            EXPECT_TRUE(c == '\t' || (c >= 0x20 && c < 0x7f)) << "byte " << int(c);
        if (i == 128) {
            EXPECT_EQ(line, "");  // between the instruments and the drums
            continue;
        }
        const int number = i < 128 ? int(i) + 1 : int(i) - 129 + 35;
        const std::string prefix = std::to_string(number) + "\t";
        EXPECT_EQ(line.substr(0, prefix.size()), prefix);
        EXPECT_GT(line.size(), prefix.size());
        EXPECT_NE(line.back(), ' ');
    }
}

} // namespace
} // namespace zembrak
