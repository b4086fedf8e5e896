/*
 * Draws a grid of squares numbered from 1 row by row, keeps each square's screen position and
 * letter in puzzle.Cells, and orders and numbers the placed words. DrawBox uses whatever colours
 * and fill the surface already has, so every caller sets them first. DrawCentredChar leaves the
 * fore colour black.
 */
#include "model/grid.h"

#include <utility>

namespace tg {

void DrawBox(const Puzzle& puzzle, Surface& surface, int n) {
    const GridCell& cell = puzzle.Cells[n];
    surface.Box(cell.X, cell.Y, cell.X + kSquareSide, cell.Y + kSquareSide);
}

void DrawCentredChar(const Puzzle& puzzle, Surface& surface, int n, char c) {
    const GridCell& cell = puzzle.Cells[n];
    const std::string_view text(&c, 1);
    const double w = surface.TextWidth(text);
    const double h = surface.TextHeight(text);
    surface.SetForeColor(kBlack);
    // Centring uses the measured size of the character: on each axis the offset is half the space
    // left in the square.
    surface.SetPrintPosition(cell.X + (kSquareSide - w) / 2, cell.Y + (kSquareSide - h) / 2);
    surface.Print(text);
}

void InitGrid(Puzzle& puzzle, Surface& surface) {
    surface.SetForeColor(puzzle.GridColor);
    // The grey fill is set before Clear and is still in force for the boxes drawn below, so every
    // square starts grey.
    surface.SetFillColor(kGrey);
    surface.SetFillStyle(kFillSolid);
    surface.Clear();
    int n = 1;
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column, ++n) {
            GridCell& cell = puzzle.Cells[n];
            // Columns and rows count from 1, so square 1 sits at (0, 0) and each step along a row
            // or down a column moves by kSquareSide.
            cell.X = static_cast<float>((column - 1) * kSquareSide);
            cell.Y = static_cast<float>((row - 1) * kSquareSide);
            cell.Letter = ' ';
        }
    }
    for (n = 1; n <= kSquares; ++n) DrawBox(puzzle, surface, n);
    MarkCell(puzzle, surface, 1);
    puzzle.CurCell = 1;
    puzzle.PrevCell = 1;
}

void MarkCell(const Puzzle& puzzle, Surface& surface, int n) {
    surface.SetFillStyle(kFillSolid);
    surface.SetFillColor(kCyan);
    surface.SetLineWidth(1);
    surface.SetForeColor(puzzle.GridColor);
    DrawBox(puzzle, surface, n);
    DrawCentredChar(puzzle, surface, n, puzzle.Cells[n].Letter);
}

void UnmarkCell(const Puzzle& puzzle, Surface& surface, int n) {
    surface.SetForeColor(kBlack);
    surface.SetFillStyle(kFillSolid);
    surface.SetFillColor(HoldsLetter(puzzle.Cells[n].Letter) ? kWhite : kGrey);
    DrawBox(puzzle, surface, n);
    DrawCentredChar(puzzle, surface, n, puzzle.Cells[n].Letter);
}

void RedrawWords(Puzzle& puzzle, Surface& surface) {
    surface.SetFillColor(kWhite);
    surface.SetFillStyle(kFillSolid);
    for (int i = 0; i < puzzle.WordCount; ++i) {
        const PuzzleWord& word = puzzle.Words[i];
        const int step = word.IsAcross() ? 1 : kColumns;
        const int length = static_cast<int>(word.WordText().size());
        int n = word.StartCell;
        for (int k = 0; k < length; ++k, n += step) {
            // This is set inside the loop because DrawCentredChar switches the fore colour to
            // black after each box.
            surface.SetForeColor(puzzle.GridColor);
            DrawBox(puzzle, surface, n);
            const char c = UpperCase(word.Word[k]);
            DrawCentredChar(puzzle, surface, n, c);
            // Cells take their letters from the words, in capitals; a square where two words cross
            // keeps the letter of the later word.
            puzzle.Cells[n].Letter = c;
        }
    }
    puzzle.CurCell = 1;
    MarkCell(puzzle, surface, 1);
}

void SortAndNumberWords(Puzzle& puzzle) {
    // Minima start above any column or row and maxima start at 0, so the first word in each
    // direction sets both; a direction with no words keeps 300 and 0.
    puzzle.AcrossColMin = 300;
    puzzle.DownRowMin = 300;
    puzzle.AcrossColMax = 0;
    puzzle.DownRowMax = 0;
    auto& words = puzzle.Words;
    const int count = puzzle.WordCount;
    // Exchange sort of neighbours: records with the same start square keep their order.
    for (bool exchanged = true; exchanged;) {
        exchanged = false;
        for (int i = 0; i + 1 < count; ++i) {
            if (words[i].StartCell > words[i + 1].StartCell) {
                std::swap(words[i], words[i + 1]);
                exchanged = true;
            }
        }
    }
    if (count > 0) words[0].Number = 1;
    std::int16_t next = 2;
    for (int i = 1; i < count; ++i) {
        // An across word and a down word that start on the same square share a number; other words
        // count up. Example: start squares 1, 1, 5 are numbered 1, 1, 2.
        if (words[i].StartCell == words[i - 1].StartCell) {
            words[i].Number = words[i - 1].Number;
        } else {
            words[i].Number = next++;
        }
    }
    for (int i = 0; i < count; ++i) {
        const PuzzleWord& word = words[i];
        const int length = static_cast<int>(word.WordText().size());
        int s;
        if (word.IsAcross()) {
            s = word.StartCell % kColumns;
            // e is the last column or row the word covers: a word of 5 letters starting at 3 ends
            // at 7.
            const int e = s + length - 1;
            if (e > puzzle.AcrossColMax) puzzle.AcrossColMax = e;
            if (s < puzzle.AcrossColMin) puzzle.AcrossColMin = s;
        } else {
            s = CellRow(word.StartCell);
            const int e = s + length - 1;
            if (e > puzzle.DownRowMax) puzzle.DownRowMax = e;
            if (s < puzzle.DownRowMin) puzzle.DownRowMin = s;
        }
    }
}

}  // namespace tg
