/*
 * Holds the help texts for the help window and the layout of its labels and lines in twips. Entry
 * joins each text's lines, HelpEntries builds the table once, and a label's index selects its
 * entry. Load must run before the layout is read: it stacks the labels of the File and Edit
 * columns and stretches three lines down to the foot of the File column. Hovering recolours the
 * labels, and clicking one shows its text in a message box.
 */
#include "model/help_contents.h"

#include <initializer_list>
#include <string_view>

namespace tg {
namespace {

constexpr int kLabelGap = 50;          // between two labels of a column
constexpr int kColumnBottomGap = 150;  // from the last File label to the bottom line
constexpr int kOuterBelowColumn = 1000;

// Lines are joined with kHelpLineBreak between them, with none before the first or after the last;
// an empty line gives two breaks in a row, which makes a blank line in the text.
HelpEntry Entry(const char* caption, const char* title, std::initializer_list<const char*> lines) {
    HelpEntry entry{caption, title, {}};
    bool first = true;
    for (const char* line : lines) {
        if (!first) entry.text += kHelpLineBreak;
        entry.text += line;
        first = false;
    }
    return entry;
}

std::array<HelpEntry, kHelpEntryCount> MakeEntries() {
    // The order of the entries is the label index that ClickLabel uses to look them up.
    return {{
        Entry("New", "Clear Puzzle",
              {"Clears the current puzzle.", "Use this option to begin a new puzzle. "}),
        Entry("Open Word File", "Open Word File",
              {"Opens a file containing words and clues.", "Default type is .TGL",
               "You can also create a new file by typing the name", "in the file name box."}),
        Entry("Open Crossword", "Open CrossWord File",
              {"Opens an existing Cross Word file.", "Default type is .TGP"}),
        Entry("Save Puzzle", "Save",
              {"Saves the current CrossWord file.", "If not yet named, then the ",
               "SaveAs dialog box is displayed."}),
        Entry("Save Puzzle As", "Save As", {"Saves the current CrossWord file with a new name."}),
        Entry(
            "Save Word List", "Save Word List",
            {"Saves the list of words and their clues to a file.",
             "If the list has not previously been saved", "you will be prompted for a file name."}),
        Entry("Save Word List As", "Save Word List As",
              {"Saves the current words list (and clues) with a new name"}),
        Entry("Print", "Print",
              {"Prints the current CrossWord Puzzle.", "Prints the puzzle and clues on one page, ",
               "the answers on another."}),
        Entry("Delete Word", "Delete Word",
              {"Deletes a word from puzzle.", "First select the begining of the word,",
               "then click this menu item.", "NOTE:Check that ACROSS or DOWN is selected",
               "     to match the direction of word to delete."}),
        Entry(
            "Edit Word List", "Edit Word List",
            {"Allows you to add, delete or edit a word in a word list",
             "To add a word simply type in the word (Max. 20 Chars.)",
             "Press the TAB key (or click in the clue box)", "Then type the clue (Max. 50 Chars.)",
             "Then click the Add button. ", "Continue in this manner for as many words as desired.",
             "To delete a word, highlight that word in the list", "and click the Delete button.",
             "To edit a word or clue, double click the word in the list",
             "the word and clue will be displayed ready for editing",
             "(Click the Add button when finished editing)",
             "Note, as you add or delete words here, the words list",
             "in the main puzzle window is automatically updated.", "",
             "The Edit window may remain open while you work on your puzzle",
             "allowing you to easily add more words as you go."}),
        Entry("Printout Setup", "Printout",
              {"Choose settings for the puzzle print out.", "Such as puzzle background,",
               "The size of the grid and the", "name of the puzzle designer (you!)"}),
    }};
}

bool ValidIndex(int index) {
    return index >= 0 && index < kHelpEntryCount;
}

}  // namespace

const std::array<HelpEntry, kHelpEntryCount>& HelpEntries() {
    // The table is built on the first call and reused after that; C++ runs this initialisation
    // once, even across threads.
    static const std::array<HelpEntry, kHelpEntryCount> entries = MakeEntries();
    return entries;
}

HelpForm::HelpForm(Dialogs& dialogs)
    : dialogs(dialogs),
      // The File column, the Edit column and the Options column; Load sets the tops given
      // here as 0.
      LabelRect{{
          {360, 600, 1212, 260},
          {360, 0, 1332, 260},
          {360, 0, 1332, 260},
          {360, 0, 1332, 260},
          {360, 0, 1335, 260},
          {360, 0, 1335, 260},
          {360, 0, 1455, 260},
          {360, 0, 1215, 260},
          {2040, 600, 1092, 260},
          {2040, 0, 1095, 255},
          {3600, 600, 1215, 260},
      }},
      Lines{{
          {"Line4", 195, 480, 4965, 480},
          {"Line5", 195, 480, 195, 0},
          {"Line1", 1950, 480, 1950, 0},
          {"Line6", 195, 0, 1950, 0},
          {"Line2", 3510, 480, 3510, 1485},
          {"Line7", 1950, 1485, 3510, 1485},
          {"Line3", 4965, 480, 4965, 960},
          {"Line8", 3545, 960, 4965, 960},
      }} {
    LabelColor.fill(kBlue);
}

void HelpForm::Load() {
    // Each File label is placed kLabelGap below the bottom of the one above it. Example: a label
    // at top 600 with height 260 puts the next one at 910.
    for (int i = 1; i <= 7; ++i) {
        const TwipsRect& above = LabelRect[i - 1];
        LabelRect[i].top = above.top + above.height + kLabelGap;
    }
    // This point is kColumnBottomGap below the last File label; both vertical lines of the File
    // column end here, and Line6 runs along it.
    const int bottom = LabelRect[7].top + LabelRect[7].height + kColumnBottomGap;
    // Lines are matched by name, so their order in Lines does not matter here.
    for (TwipsLine& line : Lines) {
        const std::string_view name = line.name;
        if (name == "Line5" || name == "Line1") line.y2 = bottom;
        if (name == "Line6") line.y1 = line.y2 = bottom;
    }
    OuterHeight = bottom + kOuterBelowColumn;
    // Only the second Edit label is stacked; label 10, in the Options column, keeps the top set in
    // the constructor.
    LabelRect[9].top = LabelRect[8].top + LabelRect[8].height + kLabelGap;
}

void HelpForm::MouseMove() {
    LabelColor.fill(kBlue);
}

// Only the label under the pointer turns black; all the others go back to blue.
void HelpForm::MouseMoveLabel(int index) {
    if (!ValidIndex(index)) return;
    LabelColor.fill(kBlue);
    LabelColor[index] = kBlack;
}

void HelpForm::ClickLabel(int index) {
    if (!ValidIndex(index)) return;
    // The hand pointer is turned off while the message box is open and restored afterwards for
    // labels that have one.
    SetLabelPointer(index, false);
    const HelpEntry& entry = HelpEntries()[index];
    dialogs.MessageBox(entry.text, kOkOnly, entry.title);
    SetLabelPointer(index, HasHandPointer(index));
}

bool HelpForm::HasHandPointer(int index) {
    // Labels 5 and 6, Save Word List and Save Word List As, never get the hand pointer.
    return ValidIndex(index) && index != 5 && index != 6;
}

}  // namespace tg
