#pragma once

#include <optional>

#include "model/main_form.h"
#include "platform/surface.h"

namespace tg {

inline constexpr int kDefaultPictureDotsPerInch = 300;
inline constexpr int kMinPictureDotsPerInch = 72;
inline constexpr int kMaxPictureDotsPerInch = 1200;

// How a picture of the grid is made.
struct PictureOptions {
    bool answers = false;  // the squares filled with the answers, for an answer key
    int dotsPerInch = kDefaultPictureDotsPerInch;
    bool transparent = false;  // no white behind the grid
};

// A picture's size in twips.
struct PictureSize {
    double width = 0;
    double height = 0;
};

// The size of the picture of the grid: the used rectangle of squares at the printout's square
// size; nothing for a puzzle without words.
std::optional<PictureSize> GridPictureSize(const MainForm& form);

// Draws the solver's grid on a picture of GridPictureSize, as the puzzle page prints it: the
// used rectangle in the printout's background style, the squares of the words white with their
// numbers, each square and number once, and with answers the letters of the grid in them; then
// ends the picture. No word or
// clue is drawn. The words are numbered as printing numbers them, on a copy of the puzzle.
void DrawGridPicture(const MainForm& form, Surface& picture, bool answers);

}  // namespace tg
