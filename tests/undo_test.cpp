/*
 * Tests the main form's undo history. Each placement or deletion pushes one step, and UndoCommand
 * and RedoCommand walk along those steps. The tests compare saved file bytes, grid letters, drawn
 * squares, cursor labels and menu captions before and after. The Undo fixture adds a temporary
 * folder to FormTest's form, fake dialogs and recording surface so that each test can save. The
 * last test drives an UndoStack alone to check its step limit.
 */
#include <string>

#include "commands/puzzle_commands.h"
#include "form_fixture.h"
#include "model/undo_commands.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

class Undo : public FormTest {
  protected:
    // Saves the puzzle to p.tgp in the test's folder and returns the bytes written.
    std::string Save() {
        // Only a save with no puzzle path queues a file answer naming p in the test folder; later
        // saves go to the path already set, and the bytes are read from p.tgp.
        if (form.PuzzlePath.empty()) dialogs.fileAnswers.push_back(FileChoice{dir.File("p"), "p"});
        SavePuzzle(form);
        EXPECT_TRUE(form.PuzzleSaved);
        return ReadBytes(dir.File("p.tgp"));
    }
    // Runs the command n times; the tests pass UndoCommand or RedoCommand, which act on the form.
    void Times(int n, void (*command)(MainForm&)) {
        for (int i = 0; i < n; ++i) command(form);
    }
    // Place CAT across and COW down at square 1, then delete CAT.
    void PlacePlaceDelete() {
        // This makes three steps: two placements that share the C of square 1, then a deletion, so
        // undoing all three walks back past a crossing word.
        PlaceWithClue("CAT", "Pet", 1, true);
        PlaceWithClue("COW", "Moos", 1, false);
        // Selecting the across word at square 1 makes DeleteWord remove CAT and keep COW.
        ClickSquare(1);
        form.ClickAcross();
        form.DeleteWord();
    }
    TempDir dir;
};

TEST_F(Undo, ThreeUndosGiveTheSavedEmptyPuzzleAndThreeRedosTheSavedResult) {
    const std::string empty = Save();
    PlacePlaceDelete();
    ASSERT_EQ(form.puzzle.WordCount, 1);
    const std::string placed = Save();
    // As the command-line test's record layout shows, a file is one 84-byte record per word plus
    // one trailer record, so COW alone gives 2 × 84 = 168 bytes.
    ASSERT_EQ(placed.size(), 2u * 84);

    // The three undos reverse the deletion, then COW, then CAT. The second save marked the clean
    // point after the third step, so the empty start counts as changed.
    Times(3, UndoCommand);
    EXPECT_EQ(form.puzzle.WordCount, 0);
    EXPECT_FALSE(form.History.CanUndo());
    EXPECT_TRUE(form.PuzzleChanged);
    // The square number is streamed so that a failure names it.
    for (int n = 1; n <= kSquares; ++n) ASSERT_EQ(LetterAt(n), ' ') << n;
    EXPECT_FALSE(form.PuzzleCommandsEnabled);
    // The bytes equal the first save, so undo brings back the file content as well as the view.
    EXPECT_EQ(Save(), empty);

    Times(3, RedoCommand);
    EXPECT_EQ(form.puzzle.WordCount, 1);
    EXPECT_FALSE(form.History.CanRedo());
    // COW runs down 1, 21, 41, so square 21 holds O, and square 2, CAT's A, is blank again after
    // the redone deletion.
    EXPECT_EQ(LetterAt(21), 'O');
    EXPECT_EQ(LetterAt(2), ' ');
    EXPECT_TRUE(form.PuzzleCommandsEnabled);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(Save(), placed);
}

TEST_F(Undo, ReturningToTheSavedStateLeavesThePuzzleUnchanged) {
    Place("CAT", 1, true);
    Place("DOG", 41, true);
    Save();
    // The stack remembers which step was saved, so stepping off it sets PuzzleChanged and stepping
    // back onto it clears it.
    UndoCommand(form);
    EXPECT_TRUE(form.PuzzleChanged);
    RedoCommand(form);
    EXPECT_FALSE(form.PuzzleChanged);
    // Undo back before the save and redo up to it again.
    Times(2, UndoCommand);
    EXPECT_TRUE(form.PuzzleChanged);
    Times(2, RedoCommand);
    EXPECT_FALSE(form.PuzzleChanged);
}

TEST_F(Undo, ANewStepAfterUndoingPastTheSaveLosesTheSavedState) {
    Place("CAT", 1, true);
    Save();
    UndoCommand(form);
    // Placing after the undo drops the redo branch that held the saved step, so no position
    // matches the save any more.
    Place("DOG", 41, true);
    EXPECT_FALSE(form.History.CanRedo());
    UndoCommand(form);
    EXPECT_EQ(form.puzzle.WordCount, 0);
    EXPECT_TRUE(form.PuzzleChanged);
}

TEST_F(Undo, ANameOrDesignerChangedSinceTheSaveKeepsThePuzzleChanged) {
    Place("CAT", 1, true);
    Save();
    form.PuzzleNameKeyPress();
    form.PuzzleName = "P7";
    UndoCommand(form);
    RedoCommand(form);
    EXPECT_TRUE(form.PuzzleChanged);
    // The name goes back to its saved empty value so that only the designer differs in the next
    // check.
    form.PuzzleName.clear();
    form.DesignerName = "Ann";
    UndoCommand(form);
    RedoCommand(form);
    EXPECT_TRUE(form.PuzzleChanged);
    // Blanks around the designer's name are no change, as for the printout setup.
    form.DesignerName = "  ";
    UndoCommand(form);
    RedoCommand(form);
    EXPECT_FALSE(form.PuzzleChanged);
}

TEST_F(Undo, NewAndASuccessfulReadClearTheStackAFailedReadKeepsIt) {
    Place("CAT", 1, true);
    form.NewPuzzle();
    EXPECT_FALSE(form.History.CanUndo());
    EXPECT_EQ(form.History.Count(), 0);
    // Undo on an empty stack leaves the puzzle as it is.
    UndoCommand(form);
    EXPECT_EQ(form.puzzle.WordCount, 0);

    Place("CAT", 1, true);
    Save();
    Place("DOG", 41, true);
    form.PreviousPuzzlePath = form.PuzzlePath;
    form.PuzzlePath = dir.File("missing.tgp");
    EXPECT_FALSE(ReadPuzzle(form, "missing.tgp"));
    // Both placements survive the failed read.
    EXPECT_EQ(form.History.Count(), 2);
    form.PuzzlePath = dir.File("p.tgp");
    ASSERT_TRUE(ReadPuzzle(form, "p.tgp"));
    // A successful read empties the stack, and the caption falls back to the bare "&Undo".
    EXPECT_EQ(form.History.Count(), 0);
    EXPECT_EQ(form.History.UndoCaption(), "&Undo");
}

TEST_F(Undo, ARefusedPlacementOrDeletionAddsNoStep) {
    Place("CAT", 1, true);
    Place("CAT", 41, true);        // already in use
    Place("ELEPHANTS", 15, true);  // too long
    Place("DOG", 1, false);        // clashes with the C
    ClickSquare(2);
    form.DeleteWord();  // no word starts here
    // The three refused placements each show a box; the deletion on square 2 shows none, and only
    // the first CAT is a step.
    EXPECT_EQ(dialogs.boxes.size(), 3u);
    EXPECT_EQ(form.History.Count(), 1);
    EXPECT_EQ(form.History.UndoCaption(), "&Undo Place CAT");
}

TEST_F(Undo, CaptionsNameTheStepAndShowAnAmpersand) {
    EXPECT_EQ(form.History.UndoCaption(), "&Undo");
    EXPECT_EQ(form.History.RedoCaption(), "&Redo");
    Place("DOG", 1, true);
    Place("AT&T", 41, true);
    ClickSquare(1);
    form.ClickAcross();
    form.DeleteWord();
    EXPECT_EQ(form.History.UndoCaption(), "&Undo Delete DOG");
    UndoCommand(form);
    EXPECT_EQ(form.History.RedoCaption(), "&Redo Delete DOG");
    // The word's ampersand is doubled so the menu shows it literally instead of taking it as an
    // access-key mark.
    EXPECT_EQ(form.History.UndoCaption(), "&Undo Place AT&&T");
}

TEST_F(Undo, UndoPutsTheCursorAndDirectionBack) {
    Place("CAT", 45, true);
    ClickSquare(100);
    form.ClickDown();
    // Undo puts back the cursor recorded with the step, square 45 across, although the user had
    // moved to square 100 going down.
    UndoCommand(form);
    EXPECT_EQ(form.puzzle.CurCell, 45);
    EXPECT_EQ(form.puzzle.PrevCell, 45);
    EXPECT_TRUE(form.puzzle.AcrossOn);
    EXPECT_FALSE(form.puzzle.DownOn);
    EXPECT_EQ(form.LblDirect, "Across selected");
    EXPECT_EQ(form.LblAcross, "16");
    EXPECT_EQ(form.LblDown, " 13");
    EXPECT_EQ(surface.LastBoxOfSquare(45).value().fill, kCyan);
    EXPECT_EQ(surface.LastBoxOfSquare(100).value().fill, kGrey);
}

// Undoing a placement draws its squares as a deletion does; undoing a deletion as a placement
// does; a square shared with another word keeps that word's letter.
TEST_F(Undo, TheWordsSquaresAreDrawnAsPlacingAndDeletingDrawThem) {
    // Lettered squares are drawn with the grid colour as foreground, as the later checks on
    // squares 21 and 41 show.
    form.puzzle.GridColor = kBlue;
    Place("COW", 1, false);
    Place("CAT", 1, true);
    ClickSquare(60);
    // Undoing CAT keeps the C at square 1 for COW; squares 2 and 3 are drawn grey on black as a
    // deletion leaves them.
    UndoCommand(form);
    EXPECT_EQ(LetterAt(1), 'C');
    EXPECT_EQ(LetterAt(2), ' ');
    for (int n : {2, 3}) {
        EXPECT_EQ(surface.LastBoxOfSquare(n).value().fill, kGrey) << n;
        EXPECT_EQ(surface.LastBoxOfSquare(n).value().fore, kBlack) << n;
    }
    EXPECT_EQ(surface.LastBoxOfSquare(1).value().fill, kCyan);

    ClickSquare(1);
    form.ClickDown();
    form.DeleteWord();
    ClickSquare(60);
    // Clearing the recorded texts leaves only what the undo itself draws.
    surface.texts.clear();
    UndoCommand(form);
    EXPECT_EQ(LetterAt(41), 'W');
    for (int n : {21, 41}) {
        EXPECT_EQ(surface.LastBoxOfSquare(n).value().fill, kWhite) << n;
        EXPECT_EQ(surface.LastBoxOfSquare(n).value().fore, kBlue) << n;
    }
    std::string drawn;
    for (const auto& text : surface.texts) drawn += text.text;
    EXPECT_NE(drawn.find("OW"), std::string::npos) << drawn;
    EXPECT_EQ(surface.LastBoxOfSquare(1).value().fill, kCyan);
    EXPECT_EQ(form.LblDirect, "Down selected");
}

// Redo uses the clue, square and direction recorded with the step, not the form's current cursor
// or clue text, and it leaves the typed clue text as it is.
TEST_F(Undo, RedoPlacesWithTheRecordedClueFromTheRecordedSquare) {
    PlaceWithClue("CAT", "Pet", 45, true);
    UndoCommand(form);
    ClickSquare(200);
    form.ClickDown();
    form.ClueText = "Something else";
    RedoCommand(form);
    EXPECT_EQ(form.puzzle.Words[0].StartCell, 45);
    EXPECT_TRUE(form.puzzle.Words[0].IsAcross());
    EXPECT_EQ(Trim(form.puzzle.Words[0].ClueField()), "Pet");
    EXPECT_EQ(form.puzzle.CurCell, 45);
    EXPECT_TRUE(form.puzzle.AcrossOn);
    EXPECT_EQ(surface.LastBoxOfSquare(46).value().fill, kWhite);
    EXPECT_EQ(surface.LastBoxOfSquare(200).value().fill, kGrey);
    EXPECT_EQ(form.ClueText, "Something else");
}

TEST(UndoStack, ForgetsTheOldestStepBeyondItsLimitAndWithItTheSavedState) {
    FakeDialogs dialogs;
    RecordingSurface surface;
    MainForm form(dialogs, surface);
    UndoStack stack;
    // The same snapshot serves every step; only the caption word differs.
    const PuzzleSnapshot snapshot(form.puzzle, false);
    // Pushing kLimit + 1 steps drops W0, so the count stays at kLimit, and stepping all the way
    // back leaves W1 as the first redo.
    for (int i = 0; i <= UndoStack::kLimit; ++i) {
        stack.Push(
            EditStep{EditStep::Kind::kPlace, "W" + std::to_string(i), "", snapshot, false, {}});
    }
    EXPECT_EQ(stack.Count(), UndoStack::kLimit);
    EXPECT_EQ(stack.Index(), UndoStack::kLimit);
    EXPECT_EQ(stack.UndoCaption(), "&Undo Place W500");
    while (stack.CanUndo()) stack.StepBack();
    EXPECT_EQ(stack.RedoCaption(), "&Redo Place W1");
    // The clean point at the start went with W0, so no position is clean.
    EXPECT_FALSE(stack.IsClean("", ""));
}

}  // namespace
}  // namespace tg::test
