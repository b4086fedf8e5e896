/*
 * Checks PrintoutSetup, the setup window's logic, without widgets. A FormTest fixture's form
 * supplies the settings, and three RecordingSurface fakes record what is drawn on the window, the
 * preview and the background sample. Load copies the grid size, background style and designer name
 * from the form. The plus, minus, default and option clicks change the form at once and redraw,
 * Cancel puts back the values saved at Load, and Ok keeps them and trims the name. The last test
 * runs a setup through PrintoutSetupCommand to pin down when the puzzle counts as changed.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "form_fixture.h"
#include "print/print_command.h"
#include "print/printout_setup.h"

namespace tg::test {
namespace {

// The setup window's state over a started main form, with its three surfaces recorded.
class PrintoutSetupTest : public FormTest {
  protected:
    // Sets the form before Load, because Load reads the settings only then. Calling Open again on
    // the same setup reloads it, which later tests use to restart from a new size. The style
    // defaults to 2, the Lines option.
    void Open(float gridSize, int style = 2) {
        form.GridSize = gridSize;
        form.BackgroundStyle = style;
        setup.Load();
    }
    // The number part of the grid size text.
    std::string NumberPart() const {
        const std::string& text = setup.Label1;
        EXPECT_EQ(text.rfind("Grid size = ", 0), 0u) << text;
        EXPECT_EQ(text.substr(text.size() - 2), "mm") << text;
        // Cuts the 12-character prefix and the 2-character unit, so "Grid size = 6.17mm" gives
        // "6.17". The checks above only report a bad shape; the substr runs anyway.
        return text.substr(12, text.size() - 14);
    }

    RecordingSurface window;
    RecordingSurface preview;
    RecordingSurface sample;
    // Declared after the three surfaces, and it follows the inherited form, because members
    // initialise in order and it takes references to all four.
    PrintoutSetup setup{form, window, preview, sample};
};

TEST(GridSizeText, WritesTheSizeInMillimetresAsHashHashPointHashHash) {
    struct Case {
        float gridSize;
        const char* text;
    };
    // Sizes are in twips, 567 to the centimetre, so 350 gives 6.17mm and 567 gives exactly 10mm.
    // The text drops a leading zero (.5mm) and trailing zeros but keeps the point (10.mm).
    const Case cases[] = {
        {350, "Grid size = 6.17mm"},  {380, "Grid size = 6.7mm"},    {498.75f, "Grid size = 8.8mm"},
        {567, "Grid size = 10.mm"},   {28.35f, "Grid size = .5mm"},  {56, "Grid size = .99mm"},
        {570, "Grid size = 10.05mm"}, {1600, "Grid size = 28.22mm"},
    };
    for (const Case& c : cases) EXPECT_EQ(GridSizeText(c.gridSize), c.text) << c.gridSize;
    // The second argument is the decimal separator written between the whole and fractional parts.
    EXPECT_EQ(GridSizeText(350, ','), "Grid size = 6,17mm");
}

TEST_F(PrintoutSetupTest, LoadTakesTheSettingsAndRoundsHalfToEven) {
    struct Case {
        float gridSize;
        int saved;
        float preview;
        const char* label;
    };
    // SavedGridSize rounds half to even: 332.5 goes to 332, 356.25 to 356 and 308.75 to 309.
    // PreviewSize is the grid size over 5 with the fraction dropped, so 308.75 / 5 = 61.75 gives
    // 61 and 274 / 5 = 54.8 gives 54. Load does not raise it to the 55 where minus stops.
    const Case cases[] = {
        {350, 350, 70, "Grid size = 6.17mm"},    {356.25f, 356, 71, "Grid size = 6.28mm"},
        {332.5f, 332, 66, "Grid size = 5.86mm"}, {308.75f, 309, 61, "Grid size = 5.45mm"},
        {274, 274, 54, "Grid size = 4.83mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gridSize);
        form.DesignerName = "Ann Lee";
        Open(c.gridSize, 0);
        EXPECT_EQ(setup.SavedGridSize, c.saved);
        EXPECT_EQ(setup.PreviewSize, c.preview);
        EXPECT_EQ(setup.SavedBackgroundStyle, 0);
        EXPECT_EQ(setup.Text1, "Ann Lee");
        EXPECT_EQ(setup.Label1, c.label);
        EXPECT_EQ(form.GridSize, c.gridSize);  // opening changes no setting
    }
}

// Default sets 350 and preview 70. Each plus or minus moves the preview by 5 and sets the grid
// size to preview × 4.75. So 75 gives 356.25, and going back to 70 gives 332.5, not 350.
TEST_F(PrintoutSetupTest, DefaultThenPlusThenMinusGives332Point5) {
    Open(400);
    setup.ClickNormal();
    EXPECT_EQ(form.GridSize, 350);
    EXPECT_EQ(NumberPart(), "6.17");
    setup.ClickIncrease();
    EXPECT_EQ(form.GridSize, 356.25f);
    setup.ClickDecrease();
    EXPECT_EQ(form.GridSize, 332.5f);
    EXPECT_EQ(NumberPart(), "5.86");
}

// From 71 the steps stay off the multiples of 5: 76 gives 76 × 4.75 = 361. Plus keeps going while
// the preview is under 120, so 116 steps to 121 (574.75), and the remaining clicks do nothing.
TEST_F(PrintoutSetupTest, PlusFromAnOddStartStopsAbove120) {
    Open(356.25f);
    EXPECT_EQ(setup.PreviewSize, 71);
    setup.ClickIncrease();
    EXPECT_EQ(setup.PreviewSize, 76);
    EXPECT_EQ(form.GridSize, 361);
    for (int i = 0; i < 20; ++i) setup.ClickIncrease();
    EXPECT_EQ(setup.PreviewSize, 121);
    EXPECT_EQ(form.GridSize, 574.75f);
}

// Plus acts only below 120 and minus only above 55; a refused click changes nothing and draws
// nothing. Opening at 300 gives preview 60, and one minus reaches 55 × 4.75 = 261.25.
TEST_F(PrintoutSetupTest, PlusDoesNothingFrom120AndMinusNothingFrom55) {
    Open(600);  // 600 / 5 = 120
    setup.ClickIncrease();
    EXPECT_EQ(setup.PreviewSize, 120);
    EXPECT_EQ(form.GridSize, 600);
    EXPECT_EQ(preview.clears, 0);  // nothing redrawn
    Open(275);                     // 55
    setup.ClickDecrease();
    EXPECT_EQ(setup.PreviewSize, 55);
    EXPECT_EQ(form.GridSize, 275);
    Open(300);  // 60: one step down, then no further
    setup.ClickDecrease();
    setup.ClickDecrease();
    EXPECT_EQ(setup.PreviewSize, 55);
    EXPECT_EQ(form.GridSize, 261.25f);
}

TEST_F(PrintoutSetupTest, PlusAndMinusWalkTheTableOfSizes) {
    struct Row {
        float preview, gridSize;
        const char* number;
    };
    const Row table[] = {
        {55, 261.25f, "4.61"},  {60, 285, "5.03"},   {65, 308.75f, "5.45"}, {70, 332.5f, "5.86"},
        {75, 356.25f, "6.28"},  {80, 380, "6.7"},    {85, 403.75f, "7.12"}, {90, 427.5f, "7.54"},
        {95, 451.25f, "7.96"},  {100, 475, "8.38"},  {105, 498.75f, "8.8"}, {110, 522.5f, "9.22"},
        {115, 546.25f, "9.63"}, {120, 570, "10.05"},
    };
    // Three minuses take 70 to 55, the table's first row. The last plus, at 120, is refused, so
    // the walk back starts on the last row.
    Open(350);
    for (int i = 0; i < 3; ++i) setup.ClickDecrease();
    for (const Row& row : table) {
        SCOPED_TRACE(row.preview);
        EXPECT_EQ(setup.PreviewSize, row.preview);
        EXPECT_EQ(form.GridSize, row.gridSize);
        EXPECT_EQ(NumberPart(), row.number);
        setup.ClickIncrease();
    }
    for (auto it = std::rbegin(table); it != std::rend(table); ++it) {
        EXPECT_EQ(form.GridSize, it->gridSize);
        EXPECT_EQ(NumberPart(), it->number);
        setup.ClickDecrease();
    }
}

// Cancel writes back the rounded SavedGridSize rather than the 356.25 the form held, and restores
// the style saved at Load. The name typed in Text1 never reaches the form, and PrintConfirmed is
// cleared. The second open shows half-to-even again: after a plus, 332.5 comes back as 332.
TEST_F(PrintoutSetupTest, CancelRestoresTheRoundedSizeAndTheBackground) {
    form.DesignerName = "Ann";
    form.PrintConfirmed = true;
    Open(356.25f, 2);
    setup.ClickOption(0);
    setup.Text1 = "Bob";
    setup.ClickCancel();
    EXPECT_EQ(form.GridSize, 356);
    EXPECT_EQ(form.BackgroundStyle, 2);
    EXPECT_EQ(form.DesignerName, "Ann");
    EXPECT_FALSE(form.PrintConfirmed);
    EXPECT_TRUE(setup.Unloaded);
    Open(332.5f);
    setup.ClickIncrease();
    setup.ClickCancel();
    EXPECT_EQ(form.GridSize, 332);
}

// Ok takes Text1 trimmed at both ends, keeps the plus and the option already applied, and leaves
// PrintConfirmed set. A name of spaces only becomes empty.
TEST_F(PrintoutSetupTest, OkKeepsTheChangesAndTrimsTheName) {
    form.PrintConfirmed = true;
    Open(350, 2);
    setup.ClickIncrease();
    setup.ClickOption(1);
    setup.Text1 = "  Ann Lee ";
    setup.ClickOk();
    EXPECT_EQ(form.GridSize, 356.25f);
    EXPECT_EQ(form.BackgroundStyle, 1);
    EXPECT_EQ(form.DesignerName, "Ann Lee");
    EXPECT_TRUE(form.PrintConfirmed);
    EXPECT_TRUE(setup.Unloaded);
    Open(350);
    setup.Text1 = "   ";
    setup.ClickOk();
    EXPECT_EQ(form.DesignerName, "");
}

// Load checks the saved style's option. Clear is already checked beforehand, so choosing it fires
// no click and the sample stays undrawn. Black fires one click, which clears the sample and draws
// it once with a solid background.
TEST_F(PrintoutSetupTest, LoadSelectsTheBackgroundAndDrawsTheSampleOnlyOnAChange) {
    Open(350, 1);  // Clear is selected in the design: no Click, no drawing
    EXPECT_EQ(setup.SelectedOption, 1);
    EXPECT_EQ(sample.clears, 0);
    Open(350, 0);
    EXPECT_EQ(setup.SelectedOption, 0);
    EXPECT_EQ(sample.clears, 1);
    ASSERT_FALSE(sample.boxes.empty());
    EXPECT_EQ(sample.boxes[0].fillStyle, kFillSolid);
    EXPECT_EQ(form.BackgroundStyle, 0);
}

// A style outside 0 to 2 selects Lines and writes 2 to the form, so a later Cancel restores 2, not
// 7.
TEST_F(PrintoutSetupTest, AStyleOutOfRangeShowsAsLines) {
    Open(350, 7);
    EXPECT_EQ(setup.SelectedOption, 2);
    EXPECT_EQ(form.BackgroundStyle, 2);
    setup.ClickCancel();
    EXPECT_EQ(form.BackgroundStyle, 2);
}

// 71 is 356.25 / 5 truncated. The preview is 20 columns by 15 rows of squares starting at (20,
// 100) twips, recorded row by row, so box 21 is the second square of the second row. PreviewCells
// counts from 1, and cell 300 holds the last square's top-left corner.
TEST_F(PrintoutSetupTest, PreviewDrawsThreeHundredGreySquaresAndTheSampleText) {
    Open(356.25f);  // PreviewSize 71
    setup.DrawPreview();
    EXPECT_EQ(preview.clears, 1);
    ASSERT_EQ(preview.boxes.size(), 300u);
    for (const auto& box : preview.boxes) {
        EXPECT_EQ(box.fill, kGrey);
        EXPECT_EQ(box.fore, kBlack);
        EXPECT_EQ(box.fillStyle, kFillSolid);
        EXPECT_EQ(box.x2 - box.x1, 71);
    }
    EXPECT_EQ(preview.boxes[0].x1, 20);
    EXPECT_EQ(preview.boxes[0].y1, 100);
    EXPECT_EQ(preview.boxes[21].x1, 91);  // row 2, column 2
    EXPECT_EQ(preview.boxes[21].y1, 171);
    EXPECT_EQ(preview.boxes[299].x1, 20 + 19 * 71);
    EXPECT_EQ(preview.boxes[299].y2, 100 + 15 * 71);
    EXPECT_EQ(setup.PreviewCells[300].X, 20 + 19 * 71);
    EXPECT_EQ(setup.PreviewCells[300].Y, 100 + 14 * 71);
    EXPECT_EQ(preview.fontName, "Small Fonts");
    EXPECT_EQ(preview.fontSize, 3);
    // The title, the two headings, then 15 lines each made of 16 x's, 28 spaces and 15 x's.
    ASSERT_EQ(preview.texts.size(), 18u);
    // The fake font: 120 twips a character, 240 a line. 15 x 71 + 200 = 1265.
    EXPECT_EQ(preview.texts[0].text, "Puzzle...Sample");
    EXPECT_EQ(preview.texts[0].y, 5);
    EXPECT_EQ(preview.texts[1].text, "   ACROSS");
    EXPECT_EQ(preview.texts[1].x, 0);
    EXPECT_EQ(preview.texts[1].y, 1265);
    EXPECT_EQ(preview.texts[2].text, "DOWN ");
    EXPECT_EQ(preview.texts[2].x, 1520 - 2 * 480);
    EXPECT_EQ(preview.texts[2].y, 1265);
    for (int i = 0; i < 15; ++i) {
        const auto& line = preview.texts[3 + i];
        EXPECT_EQ(line.text, std::string(16, 'x') + std::string(28, ' ') + std::string(15, 'x'));
        EXPECT_EQ(line.x, 0);
        EXPECT_EQ(line.y, 1265 + 2 * 240 + i * 240);  // below DOWN and one empty line
    }
}

// The preview frame's right edge is 3168 + 2650 = 5818 and its bottom is 672 + 3750 = 4422. The
// first two boxes are a 50-twip shadow to the right and below, set in 50 from the top and left.
// The last two are 15-twip strips along the top and left. Drawing the shadow also redraws the
// sample, which adds its 11 boxes.
TEST_F(PrintoutSetupTest, ShadowIsFourBlackBoxesAroundThePreviewThenTheSample) {
    Open(350, 2);
    setup.DrawPreviewShadow();
    struct Expected {
        double x1, y1, x2, y2;
    };
    // pictscale: left 3168, top 672, width 2650, height 3750.
    const Expected expected[] = {{5818, 722, 5868, 4472},
                                 {3218, 4422, 5818, 4472},
                                 {3168, 657, 5818, 672},
                                 {3153, 672, 3168, 4422}};
    ASSERT_EQ(window.boxes.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const auto& box = window.boxes[i];
        EXPECT_EQ(box.x1, expected[i].x1) << i;
        EXPECT_EQ(box.y1, expected[i].y1) << i;
        EXPECT_EQ(box.x2, expected[i].x2) << i;
        EXPECT_EQ(box.y2, expected[i].y2) << i;
        EXPECT_EQ(box.fill, kBlack);
        EXPECT_EQ(box.fore, kBlack);
        EXPECT_EQ(box.fillStyle, kFillSolid);
    }
    EXPECT_EQ(sample.boxes.size(), 11u);
}

TEST_F(PrintoutSetupTest, SampleShowsTheBackgroundBehindThreeWords) {
    for (int style = 0; style <= 2; ++style) {
        SCOPED_TRACE(style);
        Open(350, style);
        // The option click during Open has already drawn the sample for style 0, so the boxes are
        // dropped to count only this call.
        sample.boxes.clear();
        setup.DrawBackgroundSample();
        ASSERT_EQ(sample.boxes.size(), 11u);
        const auto& back = sample.boxes[0];
        EXPECT_EQ(back.x1, 0);
        EXPECT_EQ(back.y1, 0);
        EXPECT_EQ(back.x2, 2124);
        EXPECT_EQ(back.y2, 1644);
        // The background's fill style is the style number itself, drawn in black. The white
        // squares on top are the same for every style.
        EXPECT_EQ(back.fillStyle, style);
        EXPECT_EQ(back.fill, kBlack);
    }
    // 1644 / 5 = 328 twips a square, corners in squares.
    const int corners[10][2] = {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 2},
                                {3, 2}, {4, 2}, {4, 1}, {4, 2}, {4, 3}};
    for (int i = 0; i < 10; ++i) {
        const auto& box = sample.boxes[1 + i];
        EXPECT_EQ(box.x1, corners[i][0] * 328) << i;
        EXPECT_EQ(box.y1, corners[i][1] * 328) << i;
        EXPECT_EQ(box.x2, corners[i][0] * 328 + 328) << i;
        EXPECT_EQ(box.y2, corners[i][1] * 328 + 328) << i;
        EXPECT_EQ(box.fill, kWhite);
        EXPECT_EQ(box.fillStyle, kFillSolid);
        EXPECT_EQ(box.fore, kBlack);
    }
}

// The option changes the form's style at once and redraws only the sample. Default resets the grid
// size and preview and redraws the preview, whose first square now ends at 20 + 70 = 90, and the
// shadow. It leaves the style, the form's name and the typed text alone.
TEST_F(PrintoutSetupTest, OptionsAndDefaultRedrawWhatTheyChange) {
    form.DesignerName = "Ann";
    Open(500, 2);
    setup.Text1 = "Bob";
    sample.clears = 0;
    setup.ClickOption(0);
    EXPECT_EQ(form.BackgroundStyle, 0);
    EXPECT_EQ(sample.clears, 1);
    // Cleared so that the count after Default holds only the shadow's four boxes.
    window.boxes.clear();
    setup.ClickNormal();
    EXPECT_EQ(form.GridSize, 350);
    EXPECT_EQ(setup.PreviewSize, 70);
    EXPECT_EQ(preview.boxes[0].x2, 90);
    EXPECT_EQ(window.boxes.size(), 4u);  // the shadow again
    EXPECT_EQ(form.BackgroundStyle, 0);
    EXPECT_EQ(form.DesignerName, "Ann");
    EXPECT_EQ(setup.Text1, "Bob");
}

TEST_F(PrintoutSetupTest, ADesignerNameChangedByOkMarksThePuzzleChanged) {
    struct Case {
        const char* before;
        const char* typed;
        float gridSize;
        bool changed;
    };
    // Names are compared with spaces trimmed, so " Ann" against "Ann" is no change. The grid size
    // never marks the puzzle changed.
    const Case cases[] = {
        {"Ann", "Bob", 350, true},  {"Ann", "  Ann  ", 350, false}, {" Ann", "Ann", 350, false},
        {"Ann", "Ann", 500, false},  // the grid size is a setting, not the puzzle
        {"", "ann", 350, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        form.PuzzleChanged = false;
        form.DesignerName = c.before;
        // The lambda plays the modal window: it loads a fresh setup, types a name, sets the grid
        // size directly and presses Ok, and PuzzleChanged is read once the command returns. The
        // local window hides the fixture's member, hence this->window for the surface.
        PrintoutSetupCommand(form, [&] {
            PrintoutSetup window(form, this->window, preview, sample);
            window.Load();
            window.Text1 = c.typed;
            form.GridSize = c.gridSize;
            window.ClickOk();
        });
        EXPECT_EQ(form.PuzzleChanged, c.changed);
    }
}

}  // namespace
}  // namespace tg::test
