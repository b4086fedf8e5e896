#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/clue_table.h"
#include "model/puzzle.h"
#include "model/sorted_list.h"
#include "model/undo_stack.h"
#include "platform/dialogs.h"
#include "platform/surface.h"

namespace tg {

// The puzzle name box takes at most this many characters.
inline constexpr int kMaxPuzzleNameLength = 50;
inline constexpr const char* kPuzzleFullMessage = "The puzzle is full: it holds 149 words.";

// An item of the word list found by a search, as its first `length` characters.
struct FoundWord {
    int item;
    std::uint32_t length;  // at most the item's size; a small record, as results are many
};

// The main window's state and the rules of its commands, without any widget. The window
// turns widget events into calls of the handlers below and shows the state afterwards.
// Texts of words, clues and the puzzle name are Latin-1 bytes.
class MainForm {
  public:
    MainForm(Dialogs& dialogs, Surface& grid);

    Dialogs& dialogs;
    Surface& grid;
    // Shows or hides the hourglass pointer on the main window.
    std::function<void(bool)> SetHourglass = [](bool) {};
    // Told after a read has replaced the word list (Open Word File, start-up), so that the
    // word list editor can refill its copy of it.
    std::function<void()> WordListReplaced = [] {};
    // Told after words were added to the word list outside the editor (an import that adds to
    // the list), so that the editor takes them as changes that its Exit writes.
    std::function<void()> WordListAdded = [] {};
    // Told after clues were given to words of the word list outside the editor (Suggest
    // Clues), so that the editor takes them as changes that its Exit writes.
    std::function<void()> WordListCluesChanged = [] {};

    // The puzzle and the main window's state.
    Puzzle puzzle;
    bool PuzzleChanged = false;
    bool PuzzleSaved = false;
    std::string PuzzlePath;
    std::string PreviousPuzzlePath;
    std::string SettingsPath;
    std::string StartDir;
    bool SkipPuzzleCheck = false;
    int UnrecognizedCount = 0;  // runs reported by the last puzzle check
    bool ExitCancelled = false;
    // The placements and deletions that undo can take back and redo do again.
    UndoStack History;

    // State shared by all windows.
    ListItems List1{true};   // the word list; ItemData indexes ListClues
    ListItems List2{false};  // the search results; their clues are FoundClues by position
    ClueTable ListClues;
    int ClueCount = 0;
    bool WordListChanged = false;
    // Counts the changes to the word list's words and clues (a read that replaces them counts
    // too), and the count that its file holds: unlike WordListChanged, a write of the file
    // catches up with the changes.
    std::uint64_t WordListEdits = 0;
    std::uint64_t WordListEditsInFile = 0;
    std::string WordListPath;
    std::string WordFileTitle;
    ClueTable FoundClues;
    // Edit, Only Clean Fits: Words That Fit Here leaves out words that would touch other
    // letters. On at start.
    bool OnlyCleanFits = true;
    std::string SearchPattern = std::string(20, '*');
    float GridSize = 350;
    int BackgroundStyle = 2;
    std::string DesignerName;
    bool PrintConfirmed = false;

    // What the window's controls show.
    std::string Caption = "Tessagram";
    std::string LblAcross = "20";
    std::string LblDown = "15";
    std::string LblDirect = "Across selected";
    std::string ClueText;  // TxtClue; the window writes the user's edits back here
    std::string ClueWord;  // the word of List1 or List2 whose clue TxtClue was last given
    Colour ClueColor = kBlack;
    std::string LblAnswerLen = "Word Length = ";
    std::string PuzzleName;  // txtpuzzlenum; the window writes the user's edits back here
    // The puzzle name as UTF-8, as it came from a file name or the keyboard; it holds the
    // characters that PuzzleName turned into "?" while it still matches PuzzleName.
    std::string PuzzleNameUnicode;
    std::string LblWordFile;
    bool PuzzleCommandsEnabled = false;
    int List1Index = -1;  // selected item, -1 for none
    int List2Index = -1;

    // Start-up before the settings are read: defaults and the empty grid. currentDir is the
    // folder current at start.
    void BeginStartup(const std::string& currentDir);
    // Start-up after the settings: Across selected, nothing changed, no search pattern.
    void EndStartup();
    void NewPuzzle();

    void ClickList1();
    void ClickList2();
    void DblClickList1();
    void DblClickList2();
    // Places the word and records the step for undo.
    void PlaceWord(std::string word);
    // Places a word (without trailing blanks) with the clue at the cursor after the checks,
    // recording nothing; true when it was placed.
    bool PlaceWordAtCursor(std::string_view word, std::string_view clue);
    bool WordInUse(std::string_view word);
    bool WordTooLong(std::string_view word);
    bool LettersClash(std::string_view word);

    void MouseUpGrid(double x, double y);
    void UpdatePosition();
    void DblClickGrid();
    void KeyDown(int shiftMask);
    void PuzzleNameKeyPress();
    void ClickAcross();
    void ClickDown();
    // Deletes the word at the cursor and records the step for undo.
    void DeleteWord();
    // Deletes the word at the cursor, recording nothing; true when there was one.
    bool RemoveWordAtCursor();

    // Shows found words in List2 and their clues in FoundClues, by position. The texts are
    // shared with List1 and ListClues, not copied.
    void ShowFound(const std::vector<FoundWord>& found);

    // lblwordfile shows the title of the word list's file as Latin-1 text.
    void ShowWordFileTitle();

    // The word list's words or clues were changed: it counts as changed, and its file no
    // longer holds it.
    void WordListEdited() {
        WordListChanged = true;
        ++WordListEdits;
    }
    // The word list's file holds the list as it stands (it was read or written whole).
    void WordListInFile() { WordListEditsInFile = WordListEdits; }
    // Whether the word list holds changes that its file does not.
    bool WordListUnsaved() const { return WordListEdits != WordListEditsInFile; }

    // Clue table: stores a clue at index n, enlarging the table in steps of ten.
    void StoreClue(int n, std::string_view clue) {
        ListClues.Store(static_cast<std::size_t>(n), clue);
    }

  private:
    void ShowItemClue(std::string_view clue, std::string_view itemText);
};

}  // namespace tg
