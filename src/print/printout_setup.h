#pragma once

#include <array>
#include <string>

#include "model/main_form.h"
#include "platform/surface.h"

namespace tg {

// Places and sizes, in twips, that the drawing of the printout setup window relies on.
inline constexpr int kSetupClientWidth = 6375;
inline constexpr int kSetupClientHeight = 5340;
inline constexpr int kPreviewLeft = 3168;  // pictscale, the page preview
inline constexpr int kPreviewTop = 672;
inline constexpr int kPreviewWidth = 2650;
inline constexpr int kPreviewHeight = 3750;
inline constexpr int kSampleWidth = 2124;  // pictbgrd, the background sample
inline constexpr int kSampleHeight = 1644;

inline constexpr int kDefaultGridSize = 350;
inline constexpr const char* kPreviewFont = "Small Fonts";

// "Grid size = ", the grid size in millimetres written as "##.##", then "mm". "##.##" rounds to
// two decimals and drops the trailing zeros, writes no zero before the point, and always
// writes the point (decimalPoint, the user's separator): 6.17, 6.7, 10. and .5.
std::string GridSizeText(float gridSize, char decimalPoint = '.');

// The printout setup window Frmscale without its widgets: the grid size, background and
// designer's name of the printed puzzle, a preview of the page and a sample of the background.
// The window shows Label1, Text1 and SelectedOption, writes the user's edits of the name box
// back to Text1, turns clicks into the handlers below, and closes once Unloaded is set.
class PrintoutSetup {
  public:
    // window is the window's own surface (for the preview's shadow), preview is pictscale and
    // sample is pictbgrd.
    PrintoutSetup(MainForm& form, Surface& window, Surface& preview, Surface& sample);

    struct PreviewCell {
        float X = 0;
        float Y = 0;
    };

    int SavedGridSize = 0;
    int SavedBackgroundStyle = 0;
    float PreviewSize = 0;
    std::array<PreviewCell, kSquares + 1> PreviewCells{};  // index 0 unused
    int SelectedOption = 1;  // the option button shown selected: Clear until Load
    std::string Label1;      // the grid size text
    std::string Text1;       // the designer's name box, Latin-1
    bool Unloaded = false;
    char DecimalPoint = '.';

    void Load();
    void Paint();
    void ClickOption(int index);
    void ClickIncrease();
    void ClickDecrease();
    void ClickNormal();
    void ClickOk();
    void ClickCancel();

    void DrawPreview();
    void DrawPreviewShadow();
    void DrawBackgroundSample();

  private:
    void ShowGridSize();

    MainForm& form_;
    Surface& window_;
    Surface& preview_;
    Surface& sample_;
};

}  // namespace tg
