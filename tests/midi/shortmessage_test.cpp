// Unpacking short messages into the bytes that go on the wire.
#include "midi/shortmessage.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace zembrak {
namespace {

struct UnpackCase {
    std::uint32_t message;
    std::vector<std::uint8_t> bytes;  // empty: not sent at all
};

std::vector<std::uint8_t> wire(const std::optional<ShortMessageBytes>& m)
{
    if (!m)
        return {};
    return {m->bytes.begin(), m->bytes.begin() + static_cast<std::ptrdiff_t>(m->size)};
}

class Unpack : public ::testing::TestWithParam<UnpackCase> {};

TEST_P(Unpack, BytesOnTheWire)
{
    EXPECT_EQ(wire(unpackShortMessage(GetParam().message)), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    ShortMessage, Unpack,
    ::testing::Values(
        UnpackCase{0x007F3C90, {0x90, 0x3C, 0x7F}},     // note-on
        UnpackCase{0x00002689, {0x89, 0x26, 0x00}},     // note-off, channel 9
        UnpackCase{0x00003C90, {0x90, 0x3C, 0x00}},     // velocity 0 stays a note-on
        UnpackCase{0x000020B0, {0xB0, 0x20, 0x00}},     // bank select fine
        UnpackCase{0x000028C0, {0xC0, 0x28}},           // program change: two bytes
        UnpackCase{0x00FF28C0, {0xC0, 0x28}},           // ... whatever is in the unused byte
        UnpackCase{0x000040D3, {0xD3, 0x40}},           // channel pressure
        UnpackCase{0x00407FE0, {0xE0, 0x7F, 0x40}},     // pitch bend
        UnpackCase{0x12007F90, {0x90, 0x7F, 0x00}},     // top byte ignored
        UnpackCase{0x000000F8, {0xF8}},                 // timing clock
        UnpackCase{0x000000FF, {0xFF}},                 // system reset
        UnpackCase{0x000005F3, {0xF3, 0x05}},           // song select
        UnpackCase{0x00102AF2, {0xF2, 0x2A, 0x10}},     // song position
        UnpackCase{0xFFFFFF80, {}},                     // note-off of note -1
        UnpackCase{0x0063FF90, {}},                     // note-on of note -1
        UnpackCase{0x00803C90, {}},                     // velocity 128
        UnpackCase{0x00007F3C, {}},                     // no status byte
        UnpackCase{0x000000F0, {}},                     // system exclusive
        UnpackCase{0x000000F7, {}},
        UnpackCase{0x000000F5, {}}));                   // undefined

} // namespace
} // namespace zembrak
