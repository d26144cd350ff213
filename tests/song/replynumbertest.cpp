// Reading a sequencer reply's number, inside buffers with or without a NUL.
#include "song/replynumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace zembrak {
namespace {

TEST(ReplyNumber, ReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        float value;
    };
    const Case cases[] = {
        {"656", 656.0f},
        {"   12", 12.0f},
        {"\t7", 7.0f},
        {"0", 0.0f},
        {"12abc", 12.0f},
        {"12 34", 12.0f},
        {"-3", -3.0f},
        {"+4", 4.0f},
        {"2.5", 2.5f},
        {".5", 0.5f},
        {"5.", 5.0f},
        {"1.2.3", 1.2f},
        {"1e2", 100.0f},
        {"1E+1x", 10.0f},
        {"3e", 3.0f},
        {"3e-", 3.0f},
        {"", 0.0f},
        {"   ", 0.0f},
        {"abc", 0.0f},
        {"-", 0.0f},
        {".", 0.0f},
        {"-.", 0.0f},
        {"inf", 0.0f},
        {"nan", 0.0f},
        {"0x10", 0.0f},
        {"1e999", 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(replyNumber(c.text, std::strlen(c.text)), c.value) << '"' << c.text << '"';
    }
}

TEST(ReplyNumber, StopsAtTheNulOfAShorterReplyInAReusedBuffer)
{
    // The timer reads the position from the buffer that has just held the
    // length: "8" over "656" leaves "8\0" followed by "6\0".
    char buffer[128];
    std::memset(buffer, ' ', sizeof buffer);
    std::memcpy(buffer, "656", 4);
    std::memcpy(buffer, "8", 2);
    EXPECT_FLOAT_EQ(replyNumber(buffer, sizeof buffer), 8.0f);
}

TEST(ReplyNumber, StaysInsideABufferWithoutNul)
{
    // A buffer of blanks that got no reply holds no NUL; the digits beyond
    // its end must not be read.
    std::string memory(8, ' ');
    memory += "99";
    EXPECT_FLOAT_EQ(replyNumber(memory.data(), 8), 0.0f);

    std::string digits = "12345";
    EXPECT_FLOAT_EQ(replyNumber(digits.data(), 3), 123.0f);
    EXPECT_FLOAT_EQ(replyNumber(nullptr, 10), 0.0f);
}

TEST(ReplyNumber, HugeValuesStayFiniteInSinglePrecision)
{
    const char* text = "1e300";
    float value = replyNumber(text, std::strlen(text));
    EXPECT_GT(value, 1e38f);
    EXPECT_FALSE(std::isinf(value));
}

} // namespace
} // namespace zembrak
