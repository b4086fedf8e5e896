#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fakes.h"
#include "form_fixture.h"
#include "print/grid_picture.h"

namespace tg::test {
namespace {

// The picture of a small grid, drawn on a recording surface:
//   C A T      CAT across and COW down from row 3, column 5 (square 45), TOE down from
//   O # O      square 47; the used rectangle is columns 5 to 7 and rows 3 to 5.
//   W # E
class GridPicture : public FormTest {
  protected:
    GridPicture() {
        form.GridSize = 350;
        form.BackgroundStyle = kFillHorizontalLines;
        // Placed out of reading order: the picture numbers a copy, the form keeps its order.
        PlaceWithClue("TOE", "Part of a foot", 47, false);
        PlaceWithClue("CAT", "Small pet", 45, true);
        PlaceWithClue("COW", "Gives milk", 45, false);
        form.PuzzleName = "Sunday";
        form.DesignerName = "Ann Lee";
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& call : picture.texts) texts.push_back(call.text);
        return texts;
    }
    RecordingSurface picture;
};

TEST_F(GridPicture, TheSizeIsTheUsedRectangleAtThePrintoutsSquareSize) {
    const auto size = GridPictureSize(form);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 1050);
    EXPECT_EQ(size->height, 1050);
    form.GridSize = 400;
    Place("OWL", 107, true);  // row 6, columns 7 to 9
    const auto wider = GridPictureSize(form);
    ASSERT_TRUE(wider);
    EXPECT_EQ(wider->width, 5 * 400);
    EXPECT_EQ(wider->height, 4 * 400);
    form.NewPuzzle();
    EXPECT_FALSE(GridPictureSize(form));
}

// The used rectangle stands at the picture's corner: the background box fills the picture in
// the printout's style, and each square of a word is a white box at its place with its number;
// a square that two words share, and the number of two words, are drawn once. No word, clue or
// heading is drawn.
TEST_F(GridPicture, BlankSquaresWithNumbersOnTheBackground) {
    DrawGridPicture(form, picture, false);
    ASSERT_EQ(picture.boxes.size(), 1u + 7u);
    const auto& background = picture.boxes[0];
    EXPECT_EQ(background.x1, 0);
    EXPECT_EQ(background.y1, 0);
    EXPECT_EQ(background.x2, 1050);
    EXPECT_EQ(background.y2, 1050);
    EXPECT_EQ(background.fillStyle, kFillHorizontalLines);
    EXPECT_EQ(background.fore, kBlack);
    // The words in number order: CAT, then what COW and TOE add below it.
    const double squares[][2] = {{0, 0},   {350, 0},   {700, 0},  {0, 350},
                                 {0, 700}, {700, 350}, {700, 700}};
    for (std::size_t i = 0; i < 7; ++i) {
        const auto& box = picture.boxes[i + 1];
        EXPECT_EQ(box.x1, squares[i][0]) << i;
        EXPECT_EQ(box.y1, squares[i][1]) << i;
        EXPECT_EQ(box.x2, squares[i][0] + 350) << i;
        EXPECT_EQ(box.y2, squares[i][1] + 350) << i;
        EXPECT_EQ(box.fill, kWhite) << i;
        EXPECT_EQ(box.fillStyle, kFillSolid) << i;
        EXPECT_EQ(box.fore, kBlack) << i;
    }
    EXPECT_EQ(Texts(), (std::vector<std::string>{" 1 ", " 2 "}));
    EXPECT_EQ(picture.texts[0].x, 15);
    EXPECT_EQ(picture.texts[0].y, 10);
    EXPECT_EQ(picture.texts[1].x, 715);
    EXPECT_EQ(picture.fontName, "MS Sans Serif");
    EXPECT_EQ(picture.documentsEnded, 1);
    EXPECT_EQ(picture.page, 0);
    EXPECT_EQ(form.puzzle.Words[0].WordText(), "TOE");
}

// The answer key: each square of a word holds its letter from the grid, once, half a square
// high, in the middle across and at the bottom of the square.
TEST_F(GridPicture, TheAnswersFillTheSquares) {
    form.BackgroundStyle = kFillSolid;
    DrawGridPicture(form, picture, true);
    EXPECT_EQ(picture.boxes[0].fillStyle, kFillSolid);
    // CAT's squares, then those of COW and TOE that CAT has not lettered.
    const std::vector<std::string> expected = {" 1 ", " 2 ", "C", "A", "T", "O", "W", "O", "E"};
    ASSERT_EQ(Texts(), expected);
    // The recording surface's letters are 120 twips wide and 240 high.
    const RecordingSurface::TextCall& a = picture.texts[3];
    EXPECT_EQ(a.x, 350 + (350 - 120) / 2.0);
    EXPECT_EQ(a.y, 350 - 240);
    const RecordingSurface::TextCall& e = picture.texts[8];
    EXPECT_EQ(e.x, 700 + (350 - 120) / 2.0);
    EXPECT_EQ(e.y, 700 + 350 - 240);
    EXPECT_EQ(a.fontSize, 350 * 0.5 / 20);
    EXPECT_EQ(picture.documentsEnded, 1);
}

}  // namespace
}  // namespace tg::test
