// The drum pad layout and the loudness slider's arithmetic.
#include "play/drumpads.h"
#include "play/volumeslider.h"

#include <gtest/gtest.h>

namespace zembrak {
namespace {

TEST(DrumPads, TwoRowsOfTwentySixWithTheGaps)
{
    const auto pads = drumPadLayout();
    ASSERT_EQ(pads.size(), 52u);
    int top = 0, bottom = 0;
    for (const auto& p : pads) {
        EXPECT_TRUE(hasDrumPad(p.note)) << p.note;
        // Notes up to 61 sit in the top row at 570 and notes above it in the bottom row at 1600,
        // so the counts below split 26 and 26.
        EXPECT_EQ(p.top, p.note <= 61 ? 570 : 1600) << p.note;
        EXPECT_EQ(p.width, 200);
        EXPECT_EQ(p.height, 180);
        (p.note <= 61 ? top : bottom)++;
    }
    EXPECT_EQ(top, 26);
    EXPECT_EQ(bottom, 26);
    // 26 and 88 lie just outside the 27 to 87 range of the first and last pads; the rest are holes
    // inside it.
    for (int gap : {30, 36, 37, 43, 44, 45, 47, 48, 50, 26, 88})
        EXPECT_FALSE(hasDrumPad(gap)) << gap;

    EXPECT_EQ(pads.front().note, 27);
    EXPECT_EQ(pads.front().left, 800);
    // The layout lists the top row first, so index 25 is its last pad and index 26 starts the
    // bottom row.
    const auto& last61 = pads[25];
    EXPECT_EQ(last61.note, 61);
    EXPECT_EQ(last61.left + last61.width, 6000);
    EXPECT_EQ(pads[26].note, 62);
    EXPECT_EQ(pads[26].left, 800);
    EXPECT_EQ(pads.back().note, 87);
    EXPECT_EQ(pads.back().left + pads.back().width, 6000);
}

struct SliderCase {
    float x;
    float pointerLeft;
    int velocity;
};

class SliderPress : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderPress, CentresClampsAndRoundsHalfToEven)
{
    VolumeSlider slider;
    const auto c = GetParam();
    EXPECT_EQ(slider.mouseDown(c.x), c.velocity);
    EXPECT_FLOAT_EQ(slider.pointerLeft, c.pointerLeft);
    // A press leaves the tag at "1"; the release in the last test sets it to "0".
    EXPECT_EQ(slider.tag, "1");
}

// The offset is x minus 90, clamped to 0..675, and the pointer sits at 5025 plus it: 427.5 gives
// 337.5, so 5362.5 and 337.5 * 127 / 675 = 63.5, rounded to 64.
INSTANTIATE_TEST_SUITE_P(VolumeSlider, SliderPress,
                         ::testing::Values(SliderCase{427.5f, 5362.5f, 64},  // 63.5 rounds to 64
                                           SliderCase{800.0f, 5700.0f, 127}, SliderCase{765.0f, 5700.0f, 127},
                                           SliderCase{90.0f, 5025.0f, 0}, SliderCase{0.0f, 5025.0f, 0},
                                           SliderCase{-300.0f, 5025.0f, 0}));

TEST(VolumeSlider, HalvesGoToTheEvenNeighbour)
{
    // x * 127 / 675 = 0.5 exactly when x = 675 / 254: not representable, so
    // check the rounding rule on the velocity function's exact halves instead.
    EXPECT_EQ(velocityForOffset(337.5f), 64);  // 63.5 -> 64
    EXPECT_EQ(velocityForOffset(675.0f), 127);
}

TEST(VolumeSlider, MovesWithoutAPressChangeNothing)
{
    VolumeSlider slider;
    // A move with no press down returns -1 and leaves the pointer at its resting 5700.
    EXPECT_EQ(slider.mouseMove(100.0f), -1);
    EXPECT_FLOAT_EQ(slider.pointerLeft, 5700.0f);
    slider.mouseDown(400.0f);
    slider.mouseUp();
    EXPECT_EQ(slider.tag, "0");
    EXPECT_EQ(slider.mouseMove(100.0f), -1);
}

} // namespace
} // namespace zembrak
