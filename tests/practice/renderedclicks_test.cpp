// Clicks added to the output's buffers as they render: on their beat's own
// frame whatever the buffer sizes, the bar line louder, at the loudness set,
// and the beat told for the take.
#include "practice/renderedclicks.h"

#include "practice/metronomesettings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

namespace zembrak {
namespace {

// A click whose first frame is 1 (accent) or 0.5, then a short tail.
ClickSamples testClicks()
{
    ClickSamples s;
    s.accent = {1, 1, 0.2f, 0.2f, 0.1f, 0.1f};
    s.beat = {0.5f, 0.5f, 0.1f, 0.1f};
    return s;
}

MetronomeSettings running(int bpm, int beats, int loudness = 100)
{
    MetronomeSettings s;
    s.on = true;
    s.bpm = bpm;
    s.beatsPerBar = beats;
    s.loudness = loudness;
    return s;
}

// Renders `frames` of silence in buffers of the sizes given in turn, as an
// output would: the left channel of all of it.
std::vector<float> render(RenderedClicks& clicks, std::int64_t frames, const std::vector<int>& sizes,
                          double rate = 48000)
{
    std::vector<float> left;
    std::vector<float> buffer;
    std::size_t next = 0;
    while (static_cast<std::int64_t>(left.size()) < frames) {
        const int size = sizes[next++ % sizes.size()];
        buffer.assign(static_cast<std::size_t>(size) * 2, 0.0f);
        clicks.mixInto(buffer.data(), size, rate);
        for (int i = 0; i < size; ++i)
            left.push_back(buffer[2 * static_cast<std::size_t>(i)]);
    }
    return left;
}

// Frames where a click starts (the sample before is silent), and its level.
std::vector<std::pair<std::int64_t, float>> onsets(const std::vector<float>& left)
{
    std::vector<std::pair<std::int64_t, float>> out;
    for (std::size_t i = 0; i < left.size(); ++i)
        if (left[i] >= 0.3f * 0.5f && (i == 0 || left[i - 1] < 0.15f))
            out.emplace_back(static_cast<std::int64_t>(i), left[i]);
    return out;
}

TEST(RenderedClicks, EachClickOnItsFrameTheBarLineLouder)
{
    for (const std::vector<int>& sizes : std::vector<std::vector<int>>{{256}, {1, 333, 4096, 17}, {1024}}) {
        BeatBoard board;
        RenderedClicks clicks(board);
        const ClickSamples samples = testClicks();
        clicks.useSamples(&samples);
        clicks.control(packMetronome(running(120, 3, 80), 0));
        const auto found = onsets(render(clicks, 48000 * 5, sizes));
        ASSERT_GE(found.size(), 10u);
        for (std::size_t i = 0; i < 10; ++i) {
            EXPECT_EQ(found[i].first, 24000 * static_cast<std::int64_t>(i));
            EXPECT_FLOAT_EQ(found[i].second, i % 3 == 0 ? 0.8f : 0.4f) << "click " << i;
        }
    }
}

TEST(RenderedClicks, ChangesComeFromAnyThreadAndTakeEffectAtTheNextBeat)
{
    BeatBoard board;
    RenderedClicks clicks(board);
    const ClickSamples samples = testClicks();
    clicks.useSamples(&samples);
    clicks.control(packMetronome(running(120, 4), 0));
    render(clicks, 30000, {480});  // beats at 0 and 24000
    const std::optional<BeatGrid> first = board.grid();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->beatIndex, 1);
    EXPECT_EQ(first->bpm, 120);

    // Another thread turns it faster while the output renders.
    std::thread gui([&clicks] { clicks.control(packMetronome(running(240, 4), 0)); });
    gui.join();
    const std::int64_t at = clicks.position();
    const auto after = onsets(render(clicks, 40000, {480}));
    ASSERT_GE(after.size(), 2u);
    // The next beat a new beat (12000 frames) after the last one (24000).
    EXPECT_EQ(after[0].first + at, 36000);
    EXPECT_EQ(after[1].first - after[0].first, 12000);
    const std::optional<BeatGrid> faster = board.grid();
    ASSERT_TRUE(faster);
    EXPECT_EQ(faster->bpm, 240);
    EXPECT_NE(faster->epoch, first->epoch);

    // A bar line asked for: the next buffer starts a bar.
    clicks.control(packMetronome(running(240, 4), 1));
    const auto bar = onsets(render(clicks, 480, {480}));
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(bar[0].first, 0);
    EXPECT_FLOAT_EQ(bar[0].second, 1.0f);

    // Off: silent, and no grid.
    clicks.control(packMetronome(MetronomeSettings{}, 1));
    const std::vector<float> silent = render(clicks, 48000, {480});
    // The tail of the bar line's click may ring into the first buffer only.
    EXPECT_TRUE(std::all_of(silent.begin() + 480, silent.end(), [](float s) { return s == 0; }));
    EXPECT_FALSE(board.grid());
}

// The output's rate changes under a running metronome (the server comes
// back at another rate, the graph is switched): the clicks go on at the
// tempo, the next one a beat after the last, however long it has run.
TEST(RenderedClicks, RateChangedAfterLongRunningKeepsTheBeat)
{
    for (const auto& [before, after] : {std::pair{44100.0, 48000.0}, std::pair{48000.0, 44100.0}}) {
        SCOPED_TRACE(std::to_string(before) + " to " + std::to_string(after));
        BeatBoard board;
        RenderedClicks clicks(board);
        const ClickSamples samples = testClicks();
        clicks.useSamples(&samples);
        clicks.control(packMetronome(running(120, 4), 0));
        // A minute and a tenth of a second, in buffers of 10 ms.
        const auto tenth = static_cast<std::int64_t>(before / 10);
        render(clicks, tenth * 601, {static_cast<int>(tenth / 10)}, before);
        const auto found = onsets(render(clicks, static_cast<std::int64_t>(after * 2), {64}, after));
        ASSERT_GE(found.size(), 3u) << "clicks in the two seconds after the change";
        const auto beat = static_cast<std::int64_t>(after / 2);
        // The next beat was due 0.4 s on.
        EXPECT_NEAR(static_cast<double>(found[0].first), static_cast<double>(beat * 4 / 5), 64);
        EXPECT_EQ(found[1].first - found[0].first, beat);
    }
}

TEST(RenderedClicks, GridIsReadWhileTheRenderTellsIt)
{
    BeatBoard board;
    RenderedClicks clicks(board);
    clicks.control(packMetronome(running(300, 4), 0));
    std::atomic<bool> stop{false};
    std::thread output([&] {
        std::vector<float> buffer(2 * 64);
        while (!stop)
            clicks.mixInto(buffer.data(), 64, 48000);
    });
    while (!board.grid())
        std::this_thread::yield();
    int seen = 0;
    for (int i = 0; i < 20000; ++i) {
        if (const auto grid = board.grid()) {
            EXPECT_EQ(grid->bpm, 300);
            EXPECT_LT(grid->beatIndex, 4);
            ++seen;
        }
    }
    stop = true;
    output.join();
    EXPECT_GT(seen, 0);
}

} // namespace
} // namespace zembrak
