/*
 * Checks the cell arithmetic of a 20-column, 15-row grid numbered 1 to 300 row by row, the
 * capital-letter test, blank-padded fixed fields, and Latin-1 upper-casing, both of single bytes
 * and of whole buffers.
 */
#include <gtest/gtest.h>

#include "model/puzzle.h"

namespace tg {
namespace {

// Corner and edge cells. Across is the room from the column to the right edge, and down is the
// room from the row to the bottom: for cell 21, at row 2 and column 1, across is 20 - 1 + 1 = 20
// and down is 15 - 2 + 1 = 14.
TEST(CellArithmetic, RowAndColumnAtTheEdges) {
    struct Case {
        int n, row, column, across, down;
    };
    const Case cases[] = {
        {1, 1, 1, 20, 15},  {20, 1, 20, 1, 15},  {21, 2, 1, 20, 14},
        {40, 2, 20, 1, 14}, {281, 15, 1, 20, 1}, {300, 15, 20, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(CellRow(c.n), c.row);
        EXPECT_EQ(CellColumn(c.n), c.column);
        EXPECT_EQ(RoomAcross(c.n), c.across);
        EXPECT_EQ(RoomDown(c.n), c.down);
        // SquareAt must invert CellRow and CellColumn for every case.
        EXPECT_EQ(SquareAt(c.row, c.column), c.n);
    }
}

TEST(CellArithmetic, OnlyCapitalsCountAsLetters) {
    for (char c : std::string("AMZ")) EXPECT_TRUE(HoldsLetter(c)) << c;
    // The neighbours of the capitals, '@' before 'A' and '[' after 'Z', are rejected, as are
    // lower-case letters.
    for (char c : std::string(" 09-az@[")) EXPECT_FALSE(HoldsLetter(c)) << c;
}

TEST(FixedFields, CutOrPadWithBlanks) {
    std::array<char, 5> field{};
    StoreFixed(field, "AB");
    EXPECT_EQ(std::string(field.data(), 5), "AB   ");
    StoreFixed(field, "ABCDEFG");
    EXPECT_EQ(std::string(field.data(), 5), "ABCDE");
    StoreFixed(field, "");
    EXPECT_EQ(std::string(field.data(), 5), "     ");
}

TEST(FixedFields, WordTextDropsTrailingBlanksOnly) {
    PuzzleWord word;
    EXPECT_EQ(word.WordText(), "");  // a never-used entry
    // Only trailing blanks are dropped: the leading blank and the inner blank stay.
    StoreFixed(word.Word, " ICE CREAM  ");
    EXPECT_EQ(word.WordText(), " ICE CREAM");
}

TEST(UpperCase, LatinOneLetters) {
    EXPECT_EQ(UpperCase('a'), 'A');
    EXPECT_EQ(UpperCase('Z'), 'Z');
    EXPECT_EQ(UpperCase('1'), '1');
    EXPECT_EQ(UpperCase('\xe9'), '\xc9');  // e acute
    EXPECT_EQ(UpperCase('\xf7'), '\xf7');  // division sign has no capital
}

// Every byte value at every place within an eight-byte block and in the tail after the
// last block changes as UpperCase changes it, and the bytes around it stay.
TEST(UpperCase, ToCapitalsChangesEveryByteAsUpperCase) {
    for (std::size_t offset = 0; offset < 8; ++offset) {
        for (int b = 0; b < 256; ++b) {
            for (std::size_t size : {8u, 13u}) {
                std::string text(size, 'q');
                // With size 8 the byte goes at places 0 to 7, and with size 13 at places 5 to 12,
                // so the last eight bytes of each buffer are covered.
                text[offset + (size - 8)] = static_cast<char>(b);
                std::string expected = text;
                for (char& c : expected) c = UpperCase(c);
                ToCapitals(text.data(), text.size());
                ASSERT_EQ(text, expected) << "byte " << b << " at " << offset << " of " << size;
            }
        }
    }
    std::string mixed = "zebra \xe9t\xe9 \xf7 \xfe\xff `{@[ \xdf\xe0";
    ToCapitals(mixed.data(), mixed.size());
    EXPECT_EQ(mixed, "ZEBRA \xc9T\xc9 \xf7 \xde\xff `{@[ \xdf\xc0");
}

}  // namespace
}  // namespace tg
