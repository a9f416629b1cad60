/*
 * Round-trips MapConverter::ToString through DecodeMapCode. The tests check the recorded width
 * byte, capped at 100, and that every cell comes back unchanged. They check that the digest is the
 * SHA-1 of the decoded board, and that PKCS#7 always adds padding. They also check that the two
 * random bytes make the same board encode differently from call to call.
 */
#include "MapCodeDecoder.h"
#include "MapConverter.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <set>
#include <vector>

namespace Brisko {
namespace {

using MapCodeTesting::DecodeMapCode;
using MapCodeTesting::DecodedMapCode;

// Every value a cell can hold, mines included, in a pattern that does not compress to nothing.
std::vector<std::int8_t> Cells(std::size_t count)
{
    std::vector<std::int8_t> cells(count);
    for (std::size_t i = 0; i < count; ++i)
        cells[i] = static_cast<std::int8_t>(i * 7 % 10) - 1;
    return cells;
}

std::vector<std::int8_t> CellsOf(const DecodedMapCode& decoded)
{
    // Drops the width byte, the first random byte and the trailing random byte.
    return {decoded.board.begin() + 2, decoded.board.end() - 1};
}

QByteArray Sha1Of(std::span<const std::uint8_t> bytes)
{
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Sha1);
}

struct Board {
    const char* label;
    std::uint32_t width;
    std::size_t cells;
    std::uint8_t widthByte;
};

TEST(MapConverter, DecodedCodeHoldsWidthCellsAndTheirDigest)
{
    // The width byte holds at most 100, while the cell count is free of the width; 101 wide still
    // keeps all 303 cells.
    const Board boards[] = {
        {"smallest board, 2 x 2", 2, 4, 2},
        {"9 x 9", 9, 81, 9},
        {"30 x 16", 30, 480, 30},
        {"100 wide is recorded as is", 100, 300, 100},
        {"101 wide is capped at 100, all cells kept", 101, 303, 100},
        {"widest unsigned width is capped too", 0xFFFFFFFFu, 6, 100},
    };
    for (const Board& board : boards) {
        SCOPED_TRACE(board.label);
        const std::vector<std::int8_t> cells = Cells(board.cells);
        const DecodedMapCode decoded = DecodeMapCode(MapConverter::ToString(board.width, cells));

        ASSERT_EQ(decoded.board.size(), board.cells + 3);
        EXPECT_EQ(decoded.board.front(), board.widthByte);
        EXPECT_EQ(CellsOf(decoded), cells);
        const auto& digest = decoded.digest;
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(digest.data()), 20), Sha1Of(decoded.board));
        // Padding adds one to sixteen bytes, so 37 compressed bytes give 48 bytes of cipher text,
        // and 32 also give 48.
        EXPECT_EQ(decoded.cipherText.size(), 16 * (decoded.compressed.size() / 16 + 1));
    }
}

TEST(MapConverter, CompressedWholeBlocksGetAFullBlockOfPadding)
{
    bool sawWholeBlocks = false;
    // Tries growing boards until one compresses to a multiple of 16 bytes, the case where a whole
    // block of padding is added.
    for (std::size_t count = 4; count < 2000 && !sawWholeBlocks; ++count) {
        const std::vector<std::int8_t> cells = Cells(count);
        const DecodedMapCode decoded = DecodeMapCode(MapConverter::ToString(9, cells));
        if (decoded.compressed.size() % 16 != 0)
            continue;
        sawWholeBlocks = true;
        EXPECT_EQ(decoded.paddingLength, 16) << count << " cells";
        EXPECT_EQ(decoded.cipherText.size(), decoded.compressed.size() + 16) << count << " cells";
        EXPECT_EQ(CellsOf(decoded), cells);
    }
    EXPECT_TRUE(sawWholeBlocks) << "no board size gave whole blocks of compressed bytes";
}

TEST(MapConverter, SameBoardEncodesDifferentlyEachTime)
{
    // Each random byte repeats by chance (1 in 256), so among twenty codes each must vary.
    const std::vector<std::int8_t> cells = Cells(81);
    std::set<QString> codes;
    std::set<std::uint8_t> firstRandom;
    std::set<std::uint8_t> secondRandom;
    for (int i = 0; i < 20; ++i) {
        const QString code = MapConverter::ToString(9, cells);
        const DecodedMapCode decoded = DecodeMapCode(code);
        EXPECT_EQ(CellsOf(decoded), cells);
        codes.insert(code);
        firstRandom.insert(decoded.board[1]);
        secondRandom.insert(decoded.board.back());
    }
    EXPECT_GT(codes.size(), 1u);
    EXPECT_GT(firstRandom.size(), 1u);
    EXPECT_GT(secondRandom.size(), 1u);
}

}
}
