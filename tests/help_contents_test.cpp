/*
 * Tests the help model without widgets: the help entries, and HelpForm, which lays its labels and
 * lines out in twips, tracks which label is under the pointer and shows an entry in a FakeDialogs
 * box when its label is clicked. The layout tests call Load and then read LabelRect, Lines and
 * OuterHeight; Load gives the same result when run twice. The pointer change around a click is
 * watched through the SetLabelPointer callback, which the test replaces to log each call.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "model/help_contents.h"

namespace tg::test {
namespace {

TEST(HelpEntries, EachLabelHasItsCaptionTitleAndLines) {
    struct Case {
        const char* caption;
        const char* title;
        const char* text;
    };
    // Lines joined by LF CR, the way the messages are shown.
    const Case cases[kHelpEntryCount] = {
        {"New", "Clear Puzzle",
         "Clears the current puzzle.\n\rUse this option to begin a new puzzle. "},
        {"Open Word File", "Open Word File",
         "Opens a file containing words and clues.\n\rDefault type is .TGL\n\r"
         "You can also create a new file by typing the name\n\rin the file name box."},
        {"Open Crossword", "Open CrossWord File",
         "Opens an existing Cross Word file.\n\rDefault type is .TGP"},
        {"Save Puzzle", "Save",
         "Saves the current CrossWord file.\n\rIf not yet named, then the \n\r"
         "SaveAs dialog box is displayed."},
        {"Save Puzzle As", "Save As", "Saves the current CrossWord file with a new name."},
        {"Save Word List", "Save Word List",
         "Saves the list of words and their clues to a file.\n\r"
         "If the list has not previously been saved\n\ryou will be prompted for a file name."},
        {"Save Word List As", "Save Word List As",
         "Saves the current words list (and clues) with a new name"},
        {"Print", "Print",
         "Prints the current CrossWord Puzzle.\n\rPrints the puzzle and clues on one page, \n\r"
         "the answers on another."},
        {"Delete Word", "Delete Word",
         "Deletes a word from puzzle.\n\rFirst select the begining of the word,\n\r"
         "then click this menu item.\n\rNOTE:Check that ACROSS or DOWN is selected\n\r"
         "     to match the direction of word to delete."},
        {"Edit Word List", "Edit Word List",
         "Allows you to add, delete or edit a word in a word list\n\r"
         "To add a word simply type in the word (Max. 20 Chars.)\n\r"
         "Press the TAB key (or click in the clue box)\n\r"
         "Then type the clue (Max. 50 Chars.)\n\r"
         "Then click the Add button. \n\r"
         "Continue in this manner for as many words as desired.\n\r"
         "To delete a word, highlight that word in the list\n\r"
         "and click the Delete button.\n\r"
         "To edit a word or clue, double click the word in the list\n\r"
         "the word and clue will be displayed ready for editing\n\r"
         "(Click the Add button when finished editing)\n\r"
         "Note, as you add or delete words here, the words list\n\r"
         "in the main puzzle window is automatically updated.\n\r"
         "\n\r"
         "The Edit window may remain open while you work on your puzzle\n\r"
         "allowing you to easily add more words as you go."},
        {"Printout Setup", "Printout",
         "Choose settings for the puzzle print out.\n\rSuch as puzzle background,\n\r"
         "The size of the grid and the\n\rname of the puzzle designer (you!)"},
    };
    // HelpEntries() is indexed in label order, so entry i belongs to label i; the title can differ
    // from the caption, as New shows Clear Puzzle.
    for (int i = 0; i < kHelpEntryCount; ++i) {
        const HelpEntry& entry = HelpEntries()[i];
        EXPECT_EQ(entry.caption, cases[i].caption) << i;
        EXPECT_EQ(entry.title, cases[i].title) << i;
        EXPECT_EQ(entry.text, cases[i].text) << i;
    }
}

class HelpFormTest : public ::testing::Test {
  protected:
    HelpFormTest() : form(dialogs) {}

    // The indexes of the black labels.
    std::vector<int> Black() const {
        std::vector<int> black;
        for (int i = 0; i < kHelpEntryCount; ++i) {
            if (form.LabelColor[i] == kBlack) {
                black.push_back(i);
            } else {
                EXPECT_EQ(form.LabelColor[i], kBlue) << i;
            }
        }
        return black;
    }
    TwipsLine Line(std::string_view name) const {
        for (const TwipsLine& line : form.Lines) {
            // The first line with the name wins; a missing name records a failure and yields a
            // default line so the test goes on.
            if (line.name == name) return line;
        }
        ADD_FAILURE() << name;
        return {};
    }

    FakeDialogs dialogs;
    HelpForm form;
};

TEST_F(HelpFormTest, LoadStacksTheFileColumnAndSizesTheWindow) {
    form.Load();
    // Each label starts 50 twips below the bottom of the one above; with 260-twip labels that is
    // 600 + 260 + 50 = 910, and so on down the File column.
    const int tops[] = {600, 910, 1220, 1530, 1840, 2150, 2460, 2770};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(form.LabelRect[i].top, tops[i]) << i;
        EXPECT_EQ(form.LabelRect[i].left, 360) << i;
    }
    // The Edit column starts at 600 like the File column, and label 9 goes 50 under label 8's
    // bottom, 600 + 260 + 50 = 910; label 10 heads the Options column alone.
    EXPECT_EQ(form.LabelRect[8], (TwipsRect{2040, 600, 1092, 260}));
    EXPECT_EQ(form.LabelRect[9], (TwipsRect{2040, 910, 1095, 255}));
    EXPECT_EQ(form.LabelRect[10], (TwipsRect{3600, 600, 1215, 260}));
    // The outer height is 1000 twips below the File column's bottom line at 3180.
    EXPECT_EQ(form.OuterHeight, 4180);
    struct Expected {
        const char* name;
        int x1, y1, x2, y2;
    };
    // Line4 runs along the top; Line5, Line1, Line2 and Line3 are the column sides; Line6, Line7
    // and Line8 close the File, Edit and Options columns at their bottoms.
    const Expected lines[] = {
        {"Line4", 195, 480, 4965, 480},   {"Line5", 195, 480, 195, 3180},
        {"Line1", 1950, 480, 1950, 3180}, {"Line6", 195, 3180, 1950, 3180},
        {"Line2", 3510, 480, 3510, 1485}, {"Line7", 1950, 1485, 3510, 1485},
        {"Line3", 4965, 480, 4965, 960},  {"Line8", 3545, 960, 4965, 960},
    };
    for (const Expected& e : lines) {
        const TwipsLine line = Line(e.name);
        EXPECT_EQ(line.x1, e.x1) << e.name;
        EXPECT_EQ(line.y1, e.y1) << e.name;
        EXPECT_EQ(line.x2, e.x2) << e.name;
        EXPECT_EQ(line.y2, e.y2) << e.name;
    }
}

TEST_F(HelpFormTest, LoadFollowsTheLabelHeights) {
    form.LabelRect[2].height = 400;  // 140 more
    form.LabelRect[8].height = 300;  // 40 more
    form.Load();
    EXPECT_EQ(form.LabelRect[2].top, 1220);
    // Label 3 moves down by label 2's extra 140: 1220 + 400 + 50 = 1670, and each File label below
    // moves as much, so label 7 goes from 2770 to 2910.
    EXPECT_EQ(form.LabelRect[3].top, 1670);
    EXPECT_EQ(form.LabelRect[7].top, 2910);
    // The File column's side lines and bottom line, and the outer height, follow the column down
    // by the same 140.
    EXPECT_EQ(Line("Line5").y2, 3320);
    EXPECT_EQ(Line("Line1").y2, 3320);
    EXPECT_EQ(Line("Line6").y1, 3320);
    EXPECT_EQ(Line("Line6").y2, 3320);
    EXPECT_EQ(form.OuterHeight, 4320);
    // The Edit column follows its own heights: label 9 sits 50 under label 8's new bottom, 600 +
    // 300 + 50 = 950.
    EXPECT_EQ(form.LabelRect[9].top, 950);
    // Loading twice gives the same layout.
    form.Load();
    // The tops are worked out afresh, not added to the previous layout, so a second Load does not
    // drift.
    EXPECT_EQ(form.LabelRect[7].top, 2910);
    EXPECT_EQ(form.OuterHeight, 4320);
}

TEST_F(HelpFormTest, OnlyTheLabelUnderThePointerIsBlack) {
    form.Load();
    EXPECT_EQ(Black(), std::vector<int>{});
    form.MouseMoveLabel(3);
    EXPECT_EQ(Black(), std::vector<int>{3});
    form.MouseMoveLabel(10);
    EXPECT_EQ(Black(), std::vector<int>{10});
    // Hovering the label that is already black changes nothing.
    form.MouseMoveLabel(10);
    EXPECT_EQ(Black(), std::vector<int>{10});
    form.MouseMoveLabel(0);
    EXPECT_EQ(Black(), std::vector<int>{0});
    // MouseMove over the form itself, off every label, turns them all blue.
    form.MouseMove();
    EXPECT_EQ(Black(), std::vector<int>{});
    form.MouseMoveLabel(6);
    form.MouseMoveLabel(11);  // no such label: nothing changes
    EXPECT_EQ(Black(), std::vector<int>{6});
}

TEST_F(HelpFormTest, AClickShowsTheEntryWithTheArrowMeanwhile) {
    std::vector<std::string> pointers;
    // Each pointer change is logged with how many boxes had been shown by then, which gives its
    // order relative to the message box.
    form.SetLabelPointer = [&](int index, bool hand) {
        pointers.push_back(std::to_string(index) + (hand ? " hand" : " arrow") + " after " +
                           std::to_string(dialogs.boxes.size()) + " boxes");
    };
    // Label 9 gets the arrow before its box is shown and the hand back after.
    form.ClickLabel(9);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].title, "Edit Word List");
    EXPECT_EQ(dialogs.boxes[0].style, kOkOnly);
    EXPECT_EQ(dialogs.boxes[0].text, HelpEntries()[9].text);
    // Label 5 has no hand pointer, so it gets the arrow both before and after its box.
    form.ClickLabel(5);
    EXPECT_EQ(dialogs.boxes[1].title, "Save Word List");
    // Indexes outside the labels show no box and leave the pointer alone, so the log gains no
    // entries for them.
    form.ClickLabel(-1);
    form.ClickLabel(kHelpEntryCount);
    EXPECT_EQ(dialogs.boxes.size(), 2u);
    const std::vector<std::string> expected = {
        "9 arrow after 0 boxes",
        "9 hand after 1 boxes",
        "5 arrow after 1 boxes",
        "5 arrow after 2 boxes",
    };
    EXPECT_EQ(pointers, expected);
}

TEST(HelpForm, PointingHandOnAllLabelsButTheWordListSaves) {
    for (int i = 0; i < kHelpEntryCount; ++i) {
        // Labels 5 and 6, Save Word List and Save Word List As, are the only ones without the
        // hand; HasHandPointer is static, so no form is needed.
        EXPECT_EQ(HelpForm::HasHandPointer(i), i != 5 && i != 6) << i;
    }
}

}  // namespace
}  // namespace tg::test
