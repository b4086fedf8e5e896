/*
 * Drives the form through grid clicks, direction buttons, double clicks and key masks. It then
 * checks the current square, the room labels, the clue line and the last box the surface drew for
 * each square.
 */
#include "form_fixture.h"

namespace tg::test {
namespace {

using Cursor = FormTest;

TEST_F(Cursor, ClicksMoveTheCurrentSquareAndTheRoomLabels) {
    struct Case {
        double x, y;
        int square;
        std::string across, down;
    };
    // Squares are 250 units wide, 20 to a row and 15 rows deep, so x 260 is column 2 and y 260 is
    // row 2. The across label counts the squares left in the row including this one (20 - 2 + 1 =
    // 19), and the down label counts the rows left, with a leading space. Cases run in order, so a
    // click on a line or outside the grid keeps the previous case's square.
    const Case cases[] = {
        {260, 10, 2, "19", " 15"},
        {250, 10, 2, "19", " 15"},  // on a grid line: the square stays
        {4999, 3749, 300, "1", " 1"},
        {5050, 100, 300, "1", " 1"},  // outside the grid
        {10, 260, 21, "20", " 14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        form.MouseUpGrid(c.x, c.y);
        EXPECT_EQ(form.puzzle.CurCell, c.square);
        EXPECT_EQ(form.puzzle.PrevCell, c.square);
        EXPECT_EQ(form.LblAcross, c.across);
        EXPECT_EQ(form.LblDown, c.down);
        EXPECT_EQ(surface.LastBoxOfSquare(c.square).value().fill, kCyan);
    }
}

TEST_F(Cursor, LeavingASquareDrawsItPlainWithABlackOutline) {
    form.puzzle.GridColor = kRed;
    form.MouseUpGrid(260, 10);
    const auto left = surface.LastBoxOfSquare(1);
    EXPECT_EQ(left->fill, kGrey);
    EXPECT_EQ(left->fore, kBlack);
    // Only the square that was left drops to a black outline; the new current square keeps the
    // grid colour.
    EXPECT_EQ(surface.LastBoxOfSquare(2).value().fore, kRed);
}

TEST_F(Cursor, ClickOnALineRedrawsTheHighlight) {
    const auto before = surface.boxes.size();
    form.MouseUpGrid(250, 10);
    EXPECT_EQ(form.puzzle.CurCell, 1);
    EXPECT_GT(surface.boxes.size(), before);
    EXPECT_EQ(surface.LastBoxOfSquare(1).value().fill, kCyan);
}

TEST_F(Cursor, DirectionButtons) {
    form.ClickDown();
    EXPECT_TRUE(form.puzzle.DownOn);
    EXPECT_FALSE(form.puzzle.AcrossOn);
    EXPECT_EQ(form.LblDirect, "Down selected");
    form.ClickAcross();
    EXPECT_TRUE(form.puzzle.AcrossOn);
    EXPECT_FALSE(form.puzzle.DownOn);
    EXPECT_EQ(form.LblDirect, "Across selected");
}

TEST_F(Cursor, DoubleClickShowsTheClueOfTheWordStartingThere) {
    form.ClueText = "First";
    Place("CAT", 1, true);
    form.ClueText = "Second";
    Place("CAR", 41, true);
    form.ClueText = "Third";
    Place("COW", 41, true);  // clashes with CAR at square 42
    // COW is not added, as the word count of 2 shows; its clash leaves message boxes, which are
    // cleared here.
    dialogs.boxes.clear();
    form.ClueText.clear();

    ClickSquare(1);
    form.ClickAcross();
    form.DblClickGrid();
    // A found clue is padded with 45 spaces and shown in black, while a miss is a red message
    // naming the direction.
    EXPECT_EQ(form.ClueText, "First" + std::string(45, ' '));
    EXPECT_EQ(form.ClueColor, kBlack);

    form.ClickDown();
    form.DblClickGrid();
    EXPECT_EQ(form.ClueText, "No DOWN word at this position");
    EXPECT_EQ(form.ClueColor, kRed);

    form.ClickAcross();
    // Square 2 lies inside CAT, but no word starts there.
    ClickSquare(2);
    form.DblClickGrid();
    EXPECT_EQ(form.ClueText, "No ACROSS word at this position");
    EXPECT_EQ(form.puzzle.WordCount, 2);
}

TEST_F(Cursor, TwoWordsAtOneStartShowTheFirstInTheTable) {
    form.ClueText = "one";
    Place("AB", 61, true);
    form.ClueText = "two";
    Place("ABC", 61, true);
    form.DblClickGrid();
    EXPECT_EQ(Trim(form.ClueText), "one");
}

TEST_F(Cursor, ShiftAndCtrlAloneSetTheSkipFlag) {
    // Only mask 3 sets the flag, and any other mask, 7 included, clears it again.
    const std::pair<int, bool> cases[] = {{3, true},  {0, false}, {1, false}, {2, false},
                                          {7, false}, {3, true},  {5, false}};
    for (const auto& [mask, expected] : cases) {
        form.KeyDown(mask);
        EXPECT_EQ(form.SkipPuzzleCheck, expected) << mask;
    }
}

}  // namespace
}  // namespace tg::test
