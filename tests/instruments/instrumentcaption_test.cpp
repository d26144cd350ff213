// The instrument label's caption rule.
#include "instruments/instrumentcaption.h"

#include <gtest/gtest.h>

namespace zembrak {
namespace {

TEST(InstrumentCaption, PutsThreeBlanksAfterTheFirstTab)
{
    struct Case {
        const char* item;
        const char* caption;
    };
    const Case cases[] = {
        {"41\tViolin", "41\t   Violin"},
        {"1\tGrand Piano", "1\t   Grand Piano"},
        {"128\tGunshot", "128\t   Gunshot"},
        {"a\tb\tc", "a\t   b\tc"},  // only the first TAB counts
        {"\tName", "\t   Name"},
        {"47\t", "47\t   "},
        {"Violin", "   Violin"},  // no TAB: blanks in front
        {"", "   "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(instrumentCaption(c.item), c.caption) << "item \"" << c.item << '"';
}

} // namespace
} // namespace zembrak
