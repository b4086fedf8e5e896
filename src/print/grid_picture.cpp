#include "print/grid_picture.h"

#include <array>

#include "model/grid.h"
#include "print/printed_pages.h"

namespace tg {
namespace {

// An answer's letter is half a square high, in twips, and stands at the bottom of its square,
// below the number, in the middle across.
constexpr double kLetterShare = 0.5;
constexpr double kTwipsPerPoint = 20;

void DrawLetters(const Puzzle& puzzle, Surface& picture, float size, double left, double top) {
    picture.SetFont(kPrintFont, size * kLetterShare / kTwipsPerPoint, false);
    const double height = picture.TextHeight("");
    // A square that two words share gets its letter once.
    std::array<bool, kSquares + 1> lettered{};
    ForEachWordSquare(puzzle, size, [&](const PuzzleWord& word, int k, int x, int y) {
        const int n = word.StartCell + k * (word.IsAcross() ? 1 : kColumns);
        const char letter = puzzle.Cells[n].Letter;
        if (letter == ' ' || lettered[n]) return;
        lettered[n] = true;
        const std::string text(1, letter);
        picture.SetPrintPosition(left + x + (size - picture.TextWidth(text)) / 2,
                                 top + y + size - height);
        picture.Print(text);
    });
}

}  // namespace

std::optional<PictureSize> GridPictureSize(const MainForm& form) {
    const auto span = UsedSquares(form.puzzle);
    if (!span) return std::nullopt;
    return PictureSize{(span->maxColumn - span->minColumn + 1) * form.GridSize,
                       (span->maxRow - span->minRow + 1) * form.GridSize};
}

void DrawGridPicture(const MainForm& form, Surface& picture, bool answers) {
    Puzzle puzzle = form.puzzle;
    SortAndNumberWords(puzzle);
    const auto span = UsedSquares(puzzle);
    if (span) {
        const float size = form.GridSize;
        // The grid's corner lies up and to the left of the picture by the unused squares.
        const double left = -(span->minColumn - 1) * static_cast<double>(size);
        const double top = -(span->minRow - 1) * static_cast<double>(size);
        picture.SetFont(kPrintFont, kPrintPoints, false);
        DrawGrid(puzzle, picture, *span, size, form.BackgroundStyle, left, top, true);
        if (answers) DrawLetters(puzzle, picture, size, left, top);
    }
    picture.EndDoc();
}

}  // namespace tg
