#pragma once

#include "model/puzzle.h"
#include "platform/surface.h"

namespace tg {

// Draws the grid of a puzzle on a surface and numbers its words.

// Sets every square's position, blanks every letter, draws 300 grey squares outlined in
// GridColor and highlights square 1, which becomes the current square.
void InitGrid(Puzzle& puzzle, Surface& surface);
// Draws square n as the current square: cyan, outlined in GridColor, with its letter.
void MarkCell(const Puzzle& puzzle, Surface& surface, int n);
// Draws square n plain: white with a letter, grey without, outlined in black.
void UnmarkCell(const Puzzle& puzzle, Surface& surface, int n);
// Draws a square's box with the surface's current colours.
void DrawBox(const Puzzle& puzzle, Surface& surface, int n);
// Draws one character centred in square n, in black.
void DrawCentredChar(const Puzzle& puzzle, Surface& surface, int n, char c);
// Draws every placed word again and highlights square 1, which becomes current.
void RedrawWords(Puzzle& puzzle, Surface& surface);
// Orders the words by start square (stable), numbers them and computes the four extents.
void SortAndNumberWords(Puzzle& puzzle);

}  // namespace tg
