/*
 * Checks the grid drawing and word bookkeeping functions on a bare Puzzle with a RecordingSurface,
 * without the form. The grid is 20 squares wide and 15 high, 300 in all, each square 250 twips;
 * square n sits at column (n - 1) % 20 and row (n - 1) / 20, counted from zero. The drawing tests
 * call InitGrid first, because it gives the cells the coordinates and blank letters that MarkCell,
 * UnmarkCell and RedrawWords then read.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "form_fixture.h"
#include "model/grid.h"

namespace tg::test {
namespace {

TEST(InitGrid, DrawsGreySquaresAndHighlightsSquareOne) {
    Puzzle puzzle;
    puzzle.GridColor = kRed;
    // A stale current square, so the test can see InitGrid reset it to 1.
    puzzle.CurCell = 77;
    RecordingSurface surface;
    InitGrid(puzzle, surface);
    EXPECT_EQ(surface.clears, 1);
    EXPECT_EQ(puzzle.CurCell, 1);
    EXPECT_EQ(puzzle.PrevCell, 1);
    const auto first = surface.LastBoxOfSquare(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->fill, kCyan);
    EXPECT_EQ(first->fore, kRed);
    for (int n = 2; n <= 300; ++n) {
        const auto box = surface.LastBoxOfSquare(n);
        ASSERT_TRUE(box) << n;
        EXPECT_EQ(box->fill, kGrey) << n;
        EXPECT_EQ(box->fore, kRed) << n;
        EXPECT_EQ(box->fillStyle, kFillSolid) << n;
        EXPECT_EQ(puzzle.Cells[n].Letter, ' ');
    }
    // Square 300 is column 19 and row 14 counted from zero: 19 * 250 = 4750 and 14 * 250 = 3500;
    // square 21 starts the second row.
    EXPECT_EQ(puzzle.Cells[300].X, 4750);
    EXPECT_EQ(puzzle.Cells[300].Y, 3500);
    EXPECT_EQ(puzzle.Cells[21].X, 0);
    EXPECT_EQ(puzzle.Cells[21].Y, 250);
}

TEST(MarkCell, CentresTheLetterInBlack) {
    Puzzle puzzle;
    RecordingSurface surface;
    InitGrid(puzzle, surface);
    puzzle.Cells[2].Letter = 'Q';
    MarkCell(puzzle, surface, 2);
    ASSERT_FALSE(surface.texts.empty());
    const auto& text = surface.texts.back();
    EXPECT_EQ(text.text, "Q");
    EXPECT_EQ(text.fore, kBlack);
    // The fake font is 120 wide and 240 high: (250 + (250 - 120) / 2, (250 - 240) / 2).
    EXPECT_DOUBLE_EQ(text.x, 315);
    EXPECT_DOUBLE_EQ(text.y, 5);
    // MarkCell leaves the surface's foreground black, not the grid colour.
    EXPECT_EQ(surface.ForeColor(), kBlack);
}

TEST(UnmarkCell, WhiteWithALetterGreyWithoutAlwaysBlackOutline) {
    Puzzle puzzle;
    puzzle.GridColor = kBlue;
    RecordingSurface surface;
    InitGrid(puzzle, surface);
    puzzle.Cells[5].Letter = 'A';
    // '7' is not a letter, so square 6 is drawn as though blank.
    puzzle.Cells[6].Letter = '7';
    UnmarkCell(puzzle, surface, 5);
    UnmarkCell(puzzle, surface, 6);
    EXPECT_EQ(surface.LastBoxOfSquare(5).value().fill, kWhite);
    EXPECT_EQ(surface.LastBoxOfSquare(6).value().fill, kGrey);
    // The outline is black whatever GridColor holds, unlike InitGrid, which outlines in the grid
    // colour.
    EXPECT_EQ(surface.LastBoxOfSquare(5).value().fore, kBlack);
    EXPECT_EQ(surface.LastBoxOfSquare(6).value().fore, kBlack);
}

// Builds a word as the model stores it: text in the fixed-size Word field, a 16-bit start square
// and Across as kTrue or kFalse rather than a bool.
PuzzleWord MakeWord(const char* text, int start, bool across) {
    PuzzleWord word;
    StoreFixed(word.Word, text);
    word.StartCell = static_cast<std::int16_t>(start);
    word.Across = across ? kTrue : kFalse;
    return word;
}

TEST(SortAndNumberWords, SharedStartsShareANumberInPlacingOrder) {
    Puzzle puzzle;
    puzzle.Words[0] = MakeWord("DOWNA", 45, false);
    puzzle.Words[1] = MakeWord("ACRB", 3, true);
    puzzle.Words[2] = MakeWord("ACRC", 45, true);
    puzzle.Words[3] = MakeWord("DOWND", 3, false);
    puzzle.Words[4] = MakeWord("LAST", 100, true);
    puzzle.WordCount = 5;
    // Words sort by start square, and words sharing a start keep the order they were placed in: at
    // square 3, ACRB (placed second) comes before DOWND (placed fourth). Each distinct start
    // square takes the next number, so both words at 3 get 1 and both at 45 get 2.
    SortAndNumberWords(puzzle);
    const char* order[] = {"ACRB", "DOWND", "DOWNA", "ACRC", "LAST"};
    const int numbers[] = {1, 1, 2, 2, 3};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(puzzle.Words[i].WordText(), order[i]) << i;
        EXPECT_EQ(puzzle.Words[i].Number, numbers[i]) << i;
    }
}

TEST(SortAndNumberWords, Extents) {
    Puzzle puzzle;
    // With no words the extents keep their empty values, minimum 300 and maximum 0, so any real
    // word lowers the one and raises the other.
    SortAndNumberWords(puzzle);
    EXPECT_EQ(puzzle.AcrossColMin, 300);
    EXPECT_EQ(puzzle.DownRowMin, 300);
    EXPECT_EQ(puzzle.AcrossColMax, 0);
    EXPECT_EQ(puzzle.DownRowMax, 0);

    puzzle.Words[0] = MakeWord("ABC", 23, true);     // columns 3 to 5
    puzzle.Words[1] = MakeWord("ABCDE", 66, false);  // rows 4 to 8
    puzzle.Words[2] = MakeWord("XY", 8, false);      // rows 1 to 2
    puzzle.WordCount = 3;
    SortAndNumberWords(puzzle);
    // Column extents come only from Across words and row extents only from Down words: the Down
    // words sit in columns 6 and 8, yet AcrossColMax stays 5.
    EXPECT_EQ(puzzle.AcrossColMin, 3);
    EXPECT_EQ(puzzle.AcrossColMax, 5);
    EXPECT_EQ(puzzle.DownRowMin, 1);
    EXPECT_EQ(puzzle.DownRowMax, 8);

    // A one-letter Across word in column 20 starts and ends in column 0.
    puzzle.Words[0] = MakeWord("A", 40, true);
    // Only the first WordCount words count, so the two words left in slots 1 and 2 take no part.
    puzzle.WordCount = 1;
    SortAndNumberWords(puzzle);
    EXPECT_EQ(puzzle.AcrossColMin, 0);
    EXPECT_EQ(puzzle.AcrossColMax, 0);
}

TEST(RedrawWords, RestoresLettersUpperCasedAndHighlightsSquareOne) {
    Puzzle puzzle;
    RecordingSurface surface;
    InitGrid(puzzle, surface);
    puzzle.Words[0] = MakeWord("cat", 42, true);
    puzzle.WordCount = 1;
    puzzle.CurCell = 50;
    puzzle.PrevCell = 50;
    // The word is given in lower case; RedrawWords stores its letters in the cells upper-cased,
    // from square 42 rightwards.
    RedrawWords(puzzle, surface);
    EXPECT_EQ(puzzle.Cells[42].Letter, 'C');
    EXPECT_EQ(puzzle.Cells[44].Letter, 'T');
    EXPECT_EQ(surface.LastBoxOfSquare(43).value().fill, kWhite);
    EXPECT_EQ(surface.LastBoxOfSquare(1).value().fill, kCyan);
    EXPECT_EQ(puzzle.CurCell, 1);
    // RedrawWords moves the current square back to 1 but leaves PrevCell as it was.
    EXPECT_EQ(puzzle.PrevCell, 50);
}

}  // namespace
}  // namespace tg::test
