/*
 * Implements the main window's handlers on MainForm: start-up and new-puzzle resets, list clicks
 * that show a clue or place a word, grid clicks that move the cursor, direction switches, and
 * placing and deleting words. Placing and deleting each take a PuzzleSnapshot first and push an
 * undo step onto History only when the change happened, so a refused command leaves the history as
 * it was. Drawing goes through the shared grid Surface, with fill and fore colours set just before
 * DrawBox is called. ShowFound fills List2 and FoundClues from texts owned by List1 and ListClues.
 */
#include "model/main_form.h"

#include "model/grid.h"
#include "platform/file_io.h"

namespace tg {

MainForm::MainForm(Dialogs& dialogs, Surface& grid) : dialogs(dialogs), grid(grid) {}

void MainForm::BeginStartup(const std::string& currentDir) {
    PuzzleCommandsEnabled = false;
    BackgroundStyle = 2;
    puzzle.GridColor = kBlack;
    PuzzlePath.clear();
    GridSize = 350;
    SettingsPath = JoinPath(currentDir, "tessagram.cfg");
    StartDir = currentDir;
    InitGrid(puzzle, grid);
}

void MainForm::EndStartup() {
    puzzle.AcrossOn = true;
    puzzle.DownOn = false;
    PuzzleChanged = false;
    SearchPattern = std::string(20, '*');
}

void MainForm::NewPuzzle() {
    InitGrid(puzzle, grid);
    PuzzleCommandsEnabled = false;
    puzzle.WordCount = 0;
    puzzle.AcrossOn = true;
    puzzle.DownOn = false;
    // These are the room from square 1: RoomAcross(1) = 1*20 - 1 + 1 = 20 and RoomDown(1) = 16 - 1
    // = 15.
    LblAcross = " 20";
    LblDown = " 15";
    LblDirect = "Across selected";
    PuzzlePath.clear();
    PuzzleChanged = false;
    Caption = "Tessagram";
    PuzzleName.clear();
    PuzzleNameUnicode.clear();
    History.Clear(PuzzleName, DesignerName);
}

// The length counts the item's bytes as given, so "CAT" shows "Word Length = 3".
void MainForm::ShowItemClue(std::string_view clue, std::string_view itemText) {
    ClueColor = kBlack;
    ClueText = clue;
    ClueWord = itemText;
    LblAnswerLen = "Word Length = " + std::to_string(itemText.size());
}

void MainForm::ClickList1() {
    // List1's ItemData indexes ListClues, while List2's clues sit in FoundClues at the item's own
    // position; an out-of-range selection does nothing.
    if (List1Index < 0 || List1Index >= List1.Count()) return;
    ShowItemClue(ListClues[static_cast<std::size_t>(List1.ItemData(List1Index))],
                 List1.Text(List1Index));
}

void MainForm::ClickList2() {
    if (List2Index < 0 || List2Index >= List2.Count()) return;
    ShowItemClue(FoundClues[static_cast<std::size_t>(List2Index)], List2.Text(List2Index));
}

void MainForm::DblClickList1() {
    if (List1Index >= 0 && List1Index < List1.Count())
        PlaceWord(std::string(List1.Text(List1Index)));
}

void MainForm::DblClickList2() {
    if (List2Index >= 0 && List2Index < List2.Count())
        PlaceWord(std::string(List2.Text(List2Index)));
}

void MainForm::PlaceWord(std::string word) {
    word = std::string(TrimRight(word));
    // The snapshot is taken before any change, and the step is pushed only when placing succeeds;
    // the clue is whatever TxtClue holds at that moment.
    const PuzzleSnapshot before(puzzle, PuzzleCommandsEnabled);
    if (PlaceWordAtCursor(word, ClueText))
        History.Push(EditStep{EditStep::Kind::kPlace, word, ClueText, before, false, {}});
}

bool MainForm::PlaceWordAtCursor(std::string_view word, std::string_view clue) {
    // Saving needs a spare table entry above the words for the trailer record.
    if (puzzle.WordCount >= kMaxPlacedWords) {
        dialogs.MessageBox(kPuzzleFullMessage);
        return false;
    }
    // The checks short-circuit, so only the first failure shows its message. WordTooLong runs
    // before LettersClash so that the clash walk stays inside the grid: square 295 is in row 15,
    // RoomDown is 1, and a two-letter Down word would have reached square 315.
    if (WordInUse(word) || WordTooLong(word) || LettersClash(word)) return false;
    UnmarkCell(puzzle, grid, puzzle.CurCell);
    grid.SetFillStyle(kFillSolid);
    grid.SetFillColor(kWhite);
    PuzzleWord& entry = puzzle.Words[puzzle.WordCount];
    StoreFixed(entry.Word, word);
    StoreFixed(entry.Clue, clue);
    entry.StartCell = static_cast<std::int16_t>(puzzle.CurCell);
    entry.Across = puzzle.AcrossOn ? kTrue : kFalse;
    // Across moves one square; Down moves a whole row, so from square 5 the letters go to 5, 25,
    // 45.
    const int step = puzzle.AcrossOn ? 1 : kColumns;
    int n = puzzle.CurCell;
    for (char c : word) {
        grid.SetForeColor(puzzle.GridColor);
        DrawBox(puzzle, grid, n);
        puzzle.Cells[n].Letter = UpperCase(c);
        DrawCentredChar(puzzle, grid, n, puzzle.Cells[n].Letter);
        n += step;
    }
    // The count rises only after Words[WordCount] is filled, so the new entry becomes the last
    // placed word.
    ++puzzle.WordCount;
    PuzzleCommandsEnabled = true;
    PuzzleChanged = true;
    MarkCell(puzzle, grid, puzzle.CurCell);
    return true;
}

bool MainForm::WordInUse(std::string_view word) {
    for (int i = 0; i < puzzle.WordCount; ++i) {
        // Both sides are without trailing blanks: WordText trims the stored word, and PlaceWord
        // trims the new one.
        if (puzzle.Words[i].WordText() == word) {
            dialogs.MessageBox("This word already in use");
            return true;
        }
    }
    return false;
}

bool MainForm::WordTooLong(std::string_view word) {
    // Example: square 25 is in row 2, so RoomAcross gives 2*20 - 25 + 1 = 16 squares to the row's
    // end.
    const int room = puzzle.AcrossOn ? RoomAcross(puzzle.CurCell) : RoomDown(puzzle.CurCell);
    if (room < static_cast<int>(word.size())) {
        dialogs.MessageBox("Word too long for this position");
        return true;
    }
    return false;
}

bool MainForm::LettersClash(std::string_view word) {
    const int step = puzzle.AcrossOn ? 1 : kColumns;
    int n = puzzle.CurCell;
    for (char c : word) {
        const char letter = puzzle.Cells[n].Letter;
        // A square without a capital A to Z accepts any letter, and an equal letter is a crossing,
        // not a clash.
        if (HoldsLetter(letter) && c != letter) {
            dialogs.MessageBox("This word will not go at this position");
            return true;
        }
        n += step;
    }
    return false;
}

void MainForm::MouseUpGrid(double x, double y) {
    for (int i = 1; i <= kSquares; ++i) {
        const GridCell& cell = puzzle.Cells[i];
        // The bounds are strict, so a point exactly on a square's edge matches no square and
        // CurCell stays; UpdatePosition runs either way.
        if (cell.X < x && x < cell.X + kSquareSide && cell.Y < y && y < cell.Y + kSquareSide) {
            puzzle.CurCell = i;
            break;
        }
    }
    UpdatePosition();
}

void MainForm::UpdatePosition() {
    LblAcross = std::to_string(RoomAcross(puzzle.CurCell));
    LblDown = " " + std::to_string(RoomDown(puzzle.CurCell));
    // The old mark is removed before the new one is drawn, and PrevCell then records the square to
    // unmark on the next move.
    UnmarkCell(puzzle, grid, puzzle.PrevCell);
    MarkCell(puzzle, grid, puzzle.CurCell);
    puzzle.PrevCell = puzzle.CurCell;
}

void MainForm::DblClickGrid() {
    const int i = puzzle.WordAtCursor();
    if (i >= 0) {
        ClueColor = kBlack;
        // The clue is the whole fixed 50-byte field, trailing blanks included.
        ClueText = std::string(puzzle.Words[i].ClueField());
    } else {
        ClueColor = kRed;
        ClueText =
            std::string("No ") + (puzzle.AcrossOn ? "ACROSS" : "DOWN") + " word at this position";
    }
}

void MainForm::KeyDown(int shiftMask) {
    // Only a mask of exactly 3 sets the flag; any other key down clears it.
    SkipPuzzleCheck = shiftMask == 3;
}

void MainForm::PuzzleNameKeyPress() {
    PuzzleChanged = true;
}

void MainForm::ClickAcross() {
    puzzle.AcrossOn = true;
    puzzle.DownOn = false;
    LblDirect = "Across selected";
}

void MainForm::ClickDown() {
    puzzle.DownOn = true;
    puzzle.AcrossOn = false;
    LblDirect = "Down selected";
}

void MainForm::DeleteWord() {
    const PuzzleSnapshot before(puzzle, PuzzleCommandsEnabled);
    const int i = puzzle.WordAtCursor();
    // The text is read before removal, because removal shifts the table; the step is pushed only
    // when a word was there.
    const std::string word = i >= 0 ? std::string(puzzle.Words[i].WordText()) : std::string();
    if (RemoveWordAtCursor())
        History.Push(EditStep{EditStep::Kind::kDelete, word, "", before, false, {}});
}

bool MainForm::RemoveWordAtCursor() {
    // The fill is set to grey before the lookup, so it changes even when no word is found.
    grid.SetFillColor(kGrey);
    grid.SetFillStyle(kFillSolid);
    const int i = puzzle.WordAtCursor();
    if (i < 0) return false;
    const PuzzleWord& word = puzzle.Words[i];
    const int step = word.IsAcross() ? 1 : kColumns;
    const int length = static_cast<int>(word.WordText().size());
    // WordAtCursor matched StartCell to CurCell, so the walk starts at the word's first square.
    int n = puzzle.CurCell;
    for (int k = 0; k < length; ++k, n += step) {
        DrawBox(puzzle, grid, n);
        puzzle.Cells[n].Letter = ' ';
    }
    // Later records move down one place, the working entry at WordCount included.
    for (int j = i; j < puzzle.WordCount && j + 1 < kWordTableSize; ++j) {
        puzzle.Words[j] = puzzle.Words[j + 1];
    }
    --puzzle.WordCount;
    if (puzzle.WordCount == 0) PuzzleCommandsEnabled = false;
    // CurCell is saved and put back around RedrawWords and the unmarking of square 1, so the
    // cursor ends on the deleted word's square.
    const int current = puzzle.CurCell;
    RedrawWords(puzzle, grid);
    UnmarkCell(puzzle, grid, 1);
    puzzle.CurCell = current;
    MarkCell(puzzle, grid, puzzle.CurCell);
    PuzzleChanged = true;
    return true;
}

void MainForm::ShowFound(const std::vector<FoundWord>& found) {
    ListItems::Bulk words(List2.sorted());
    words.Reserve(found.size());
    std::vector<std::string_view> clues;
    clues.reserve(found.size() + 11);  // with the room the table grows by
    for (const FoundWord& f : found) {
        // Each result is its List1 item cut to its first length characters, and its clue is found
        // through that item's ItemData.
        words.Add(List1.Text(f.item).substr(0, f.length));
        clues.push_back(ListClues[static_cast<std::size_t>(List1.ItemData(f.item))]);
    }
    // Emptied, FoundClues holds two empty entries; storing clue n at n then grows it in
    // steps of ten, as Assign does.
    if (clues.empty()) {
        FoundClues.Reset(2);
    } else {
        FoundClues.Assign(std::move(clues), ListClues.TextOwner());
    }
    // The old selection is cleared, because the list positions no longer match the new contents.
    List2Index = -1;
    List2.Assign(std::move(words), List1.TextOwner());
}

void MainForm::ShowWordFileTitle() {
    LblWordFile = FileNameToText(WordFileTitle);
}

}  // namespace tg
