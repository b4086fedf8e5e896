/*
 * Drives the printout setup window. The grid size and background style are written into the main
 * form as soon as the user changes them, and Load records the form's values first so that
 * ClickCancel can put them back. The preview size moves in steps of 5 between 55 and 120, and the
 * printed grid size follows as PreviewSize times 4.75 twips, so the label shows the form's current
 * size. DrawPreview lays out and draws the small page. DrawPreviewShadow frames it on the window
 * surface and then redraws the background sample, which ClickOption also redraws. ClickOk only
 * stores the trimmed designer name, and both ClickOk and ClickCancel end by setting Unloaded.
 */
#include "print/printout_setup.h"

#include <cmath>

namespace tg {
namespace {

constexpr float kPreviewToGrid = 4.75f;
constexpr float kPreviewMax = 120;
constexpr float kPreviewMin = 55;
constexpr double kTwipsPerMillimetre = 56.7;
constexpr const char* kPreviewClueLine =
    "xxxxxxxxxxxxxxxx                            xxxxxxxxxxxxxxx";

}  // namespace

std::string GridSizeText(float gridSize, char decimalPoint) {
    // Twips are turned into millimetres rounded to hundredths: the default 350 gives 350 / 56.7 =
    // 6.1728, so hundredths is 617, whole is 6 and fraction is 17, written as "6.17".
    const long long hundredths =
        std::llround(static_cast<double>(gridSize) / kTwipsPerMillimetre * 100.0);
    const long long whole = hundredths / 100;
    long long fraction = hundredths % 100;
    // A size under 1 mm leaves the whole part empty, so 0.5 mm reads ".5".
    std::string number = whole == 0 ? std::string() : std::to_string(whole);
    number += decimalPoint;
    if (fraction != 0) {
        // Padding comes before trimming: fraction 5 becomes "05", while 70 becomes "7" and gives
        // "6.7". A zero fraction writes nothing after the point, as in "10.".
        if (fraction < 10) number += '0';
        if (fraction % 10 == 0) fraction /= 10;
        number += std::to_string(fraction);
    }
    return "Grid size = " + number + "mm";
}

PrintoutSetup::PrintoutSetup(MainForm& form, Surface& window, Surface& preview, Surface& sample)
    : form_(form), window_(window), preview_(preview), sample_(sample) {}

void PrintoutSetup::Load() {
    // The settings reader keeps the style in range; anything else shows as Lines.
    if (form_.BackgroundStyle < kFillSolid || form_.BackgroundStyle > kFillHorizontalLines) {
        form_.BackgroundStyle = kFillHorizontalLines;
    }
    // The saved size is a whole number, which Cancel restores as it is; the integer division makes
    // 350 give a preview size of 70.
    SavedGridSize = RoundHalfEven(form_.GridSize);
    PreviewSize = static_cast<float>(SavedGridSize / 5);
    SavedBackgroundStyle = form_.BackgroundStyle;
    // Selecting a button that was not selected runs its Click.
    if (SelectedOption != form_.BackgroundStyle) ClickOption(form_.BackgroundStyle);
    ShowGridSize();
    Text1 = form_.DesignerName;
}

void PrintoutSetup::Paint() {
    DrawPreview();
    DrawPreviewShadow();
}

void PrintoutSetup::ClickOption(int index) {
    SelectedOption = index;
    form_.BackgroundStyle = index;
    DrawBackgroundSample();
}

void PrintoutSetup::ClickIncrease() {
    if (PreviewSize >= kPreviewMax) return;
    // From 70, one step gives 75 and a grid size of 75 × 4.75 = 356.25 twips; the checks stop at
    // 120 (570 twips) and at 55 (261.25 twips).
    PreviewSize += 5;
    form_.GridSize = PreviewSize * kPreviewToGrid;
    DrawPreview();
    ShowGridSize();
}

void PrintoutSetup::ClickDecrease() {
    if (PreviewSize <= kPreviewMin) return;
    PreviewSize -= 5;
    form_.GridSize = PreviewSize * kPreviewToGrid;
    DrawPreview();
    ShowGridSize();
}

void PrintoutSetup::ClickNormal() {
    form_.GridSize = kDefaultGridSize;
    PreviewSize = kDefaultGridSize / 5;
    DrawPreview();
    ShowGridSize();
    // Unlike the step buttons, this also redraws the shadow, and with it the background sample.
    DrawPreviewShadow();
}

void PrintoutSetup::ClickOk() {
    form_.DesignerName = std::string(Trim(Text1));
    Unloaded = true;
}

void PrintoutSetup::ClickCancel() {
    // Each click already wrote the style and size into the form, so Cancel must restore both from
    // the values Load kept.
    form_.GridSize = static_cast<float>(SavedGridSize);
    form_.BackgroundStyle = SavedBackgroundStyle;
    form_.PrintConfirmed = false;
    Unloaded = true;
}

void PrintoutSetup::DrawPreview() {
    preview_.SetForeColor(kBlack);
    preview_.SetFillColor(kGrey);
    preview_.SetFillStyle(kFillSolid);
    preview_.Clear();
    int n = 1;
    float y = 100;
    // Cells are numbered row by row from 1, starting at (20, 100) and PreviewSize apart, and all
    // of PreviewCells is filled before any box is drawn.
    for (int row = 1; row <= kRows; ++row, y += PreviewSize) {
        float x = 20;
        for (int column = 1; column <= kColumns; ++column, ++n, x += PreviewSize) {
            PreviewCells[n] = {x, y};
        }
    }
    for (n = 1; n <= kSquares; ++n) {
        const PreviewCell& cell = PreviewCells[n];
        preview_.Box(cell.X, cell.Y, cell.X + PreviewSize, cell.Y + PreviewSize);
    }
    preview_.SetFont(kPreviewFont, 3, false);
    preview_.SetPrintPosition(0, 5);
    preview_.Print("Puzzle...Sample");
    preview_.EndLine();
    // The lists start 200 twips below fifteen preview squares, so they move down as the preview
    // grows.
    const double listTop = 15 * static_cast<double>(PreviewSize) + 200;
    preview_.SetPrintPosition(0, listTop);
    preview_.Print("   ACROSS");
    preview_.EndLine();
    preview_.SetPrintPosition(1520 - 2 * preview_.TextWidth("DOWN"), listTop);
    preview_.Print("DOWN ");
    preview_.EndLine();
    // The second EndLine leaves a blank line before the fifteen placeholder clue lines.
    preview_.EndLine();
    for (int line = 0; line < 15; ++line) {
        preview_.Print(kPreviewClueLine);
        preview_.EndLine();
    }
}

void PrintoutSetup::DrawPreviewShadow() {
    constexpr double l = kPreviewLeft, t = kPreviewTop, w = kPreviewWidth, h = kPreviewHeight;
    window_.SetForeColor(kBlack);
    window_.SetFillColor(kBlack);
    window_.SetFillStyle(kFillSolid);
    // The two 50-twip strips, shifted down and right, make the drop shadow; the 15-twip strips
    // above and to the left of the preview make its thin border.
    window_.Box(l + w, t + 50, l + w + 50, t + h + 50);
    window_.Box(l + 50, t + h, l + w, t + h + 50);
    window_.Box(l, t - 15, l + w, t);
    window_.Box(l - 15, t, l, t + h);
    DrawBackgroundSample();
}

void PrintoutSetup::DrawBackgroundSample() {
    sample_.SetForeColor(kBlack);
    sample_.SetFillColor(kBlack);
    // The whole sample is first filled in the chosen style, and the squares are then painted over
    // it in solid white, each b = 1644 / 5 = 328 twips a side by integer division.
    sample_.SetFillStyle(form_.BackgroundStyle);
    sample_.Clear();
    sample_.Box(0, 0, kSampleWidth, kSampleHeight);
    const int b = kSampleHeight / 5;
    sample_.SetFillStyle(kFillSolid);
    sample_.SetFillColor(kWhite);
    // A Down word of four squares, an Across word of three and a Down word of three.
    static constexpr int kSquaresAt[10][2] = {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 2},
                                              {3, 2}, {4, 2}, {4, 1}, {4, 2}, {4, 3}};
    for (const auto& at : kSquaresAt) {
        const double x = at[0] * b;
        const double y = at[1] * b;
        sample_.Box(x, y, x + b, y + b);
    }
}

void PrintoutSetup::ShowGridSize() {
    Label1 = GridSizeText(form_.GridSize, DecimalPoint);
}

}  // namespace tg
