/*
 * Checks the Base91 encoder two ways: the first test pins exact text for short hand-worked inputs,
 * and the second encodes every length from 0 to 64 bytes (all zeros, all 0xFF and random) and
 * requires the MapCodeTesting decoder to give the same bytes back.
 */
#include "Base91.h"
#include "MapCodeDecoder.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <string>
#include <vector>

namespace Brisko {
namespace {

std::vector<std::uint8_t> BytesOf(const std::string& text)
{
    // Copies the characters as bytes, so a string literal can serve as encoder input.
    return {text.begin(), text.end()};
}

struct Vector {
    const char* label;
    std::vector<std::uint8_t> input;
    const char* text;
};

// Worked by hand from the algorithm: a 13-bit group, a widened 14-bit group, and the closing
// character or pair.
TEST(Base91, EncodesKnownVectors)
{
    const Vector vectors[] = {
        {"empty", {}, ""},
        {"one zero byte: one value of 8 bits takes two characters", {0x00}, "AA"},
        {"one 0xFF byte", {0xFF}, "/C"},
        {"two zero bytes: the low 13 bits are 0, so 14 bits go", {0x00, 0x00}, "AAA"},
        {"low 13 bits of 88 still take a 14th bit", {0x58, 0x20}, "\"\"A"},
        {"low 13 bits of 89 go alone", {0x59, 0x20}, "~AB"},
        {"\"test\"", BytesOf("test"), "fPNKd"},
        {"six 0xFF bytes: three 13-bit groups, 9 bits left", std::vector<std::uint8_t>(6, 0xFF), "B\"B\"B\"4F"},
    };
    for (const Vector& v : vectors)
        EXPECT_EQ(Base91::Encode(v.input), QString::fromLatin1(v.text)) << v.label;
}

TEST(Base91, ReferenceDecoderRestoresEveryLengthAndValue)
{
    // Random bytes differ between runs, so the uniform fills keep a repeatable check at every
    // length, and each failure message names the length to reproduce.
    for (std::size_t length = 0; length <= 64; ++length) {
        for (const std::uint8_t fill : {std::uint8_t{0x00}, std::uint8_t{0xFF}}) {
            const std::vector<std::uint8_t> uniform(length, fill);
            EXPECT_EQ(MapCodeTesting::DecodeBase91(Base91::Encode(uniform)), uniform) << length << " x " << int(fill);
        }
        std::vector<std::uint8_t> random(length);
        for (std::uint8_t& b : random)
            b = static_cast<std::uint8_t>(QRandomGenerator::global()->bounded(256));
        EXPECT_EQ(MapCodeTesting::DecodeBase91(Base91::Encode(random)), random) << length << " random bytes";
    }
}

}
}
