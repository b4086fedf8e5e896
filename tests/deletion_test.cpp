/*
 * Tests DeleteWord on CAT across and COW down, both starting at square 1. The word in the selected
 * direction at the current square leaves the table. Its letters are blanked except where another
 * word still uses them, and the cursor stays put.
 */
#include "form_fixture.h"

namespace tg::test {
namespace {

class Deletion : public FormTest {
  protected:
    Deletion() {
        Place("CAT", 1, true);
        Place("COW", 1, false);
        // Cleared after placing, so each test sees only what the deletion changes.
        form.PuzzleChanged = false;
    }
};

TEST_F(Deletion, AcrossRemovesTheAcrossWordAndKeepsSharedLetters) {
    ClickSquare(1);
    form.ClickAcross();
    form.DeleteWord();
    EXPECT_EQ(form.puzzle.WordCount, 1);
    EXPECT_EQ(form.puzzle.Words[0].WordText(), "COW");
    // Square 1 keeps C because COW still runs through it, while CAT's own squares go blank and are
    // drawn grey with a black outline.
    EXPECT_EQ(LetterAt(1), 'C');
    EXPECT_EQ(LetterAt(2), ' ');
    EXPECT_EQ(LetterAt(3), ' ');
    EXPECT_EQ(surface.LastBoxOfSquare(2).value().fill, kGrey);
    EXPECT_EQ(surface.LastBoxOfSquare(2).value().fore, kBlack);
    EXPECT_EQ(form.puzzle.CurCell, 1);
    EXPECT_EQ(surface.LastBoxOfSquare(1).value().fill, kCyan);
    EXPECT_TRUE(form.PuzzleChanged);
    EXPECT_TRUE(form.PuzzleCommandsEnabled);
    EXPECT_TRUE(dialogs.boxes.empty());
}

// The erased squares are outlined in black, the redrawn words in the grid colour.
TEST_F(Deletion, ErasedSquaresAreBlackAndRedrawnWordsInTheGridColour) {
    form.puzzle.GridColor = kRed;
    ClickSquare(1);
    form.ClickAcross();
    form.DeleteWord();
    for (int n : {2, 3}) {
        EXPECT_EQ(surface.LastBoxOfSquare(n).value().fore, kBlack) << n;
        EXPECT_EQ(surface.LastBoxOfSquare(n).value().fill, kGrey) << n;
    }
    // COW's squares are redrawn as a word: white, outlined in the grid colour.
    for (int n : {21, 41}) {
        EXPECT_EQ(surface.LastBoxOfSquare(n).value().fore, kRed) << n;
        EXPECT_EQ(surface.LastBoxOfSquare(n).value().fill, kWhite) << n;
    }
    EXPECT_EQ(surface.LastBoxOfSquare(1).value().fore, kRed);
    EXPECT_EQ(surface.LastBoxOfSquare(1).value().fill, kCyan);
}

TEST_F(Deletion, DownRemovesTheDownWord) {
    ClickSquare(1);
    form.ClickDown();
    form.DeleteWord();
    EXPECT_EQ(form.puzzle.Words[0].WordText(), "CAT");
    EXPECT_EQ(LetterAt(1), 'C');
    EXPECT_EQ(LetterAt(21), ' ');
    EXPECT_EQ(LetterAt(41), ' ');
}

TEST_F(Deletion, NoWordAtTheCurrentSquareChangesNothing) {
    ClickSquare(2);
    form.ClickAcross();
    form.DeleteWord();
    ClickSquare(1);
    form.ClickAcross();
    // Neither square 2, inside CAT, nor empty square 300 starts an across word, so nothing is
    // removed.
    ClickSquare(300);
    form.DeleteWord();
    EXPECT_EQ(form.puzzle.WordCount, 2);
    EXPECT_FALSE(form.PuzzleChanged);
}

TEST_F(Deletion, TheCurrentSquareStaysWhereItWas) {
    // OWL shares its O with COW at square 21; without a direction click, OWL is the word removed.
    Place("OWL", 21, true);
    ClickSquare(21);
    form.DeleteWord();
    EXPECT_EQ(form.puzzle.CurCell, 21);
    EXPECT_EQ(surface.LastBoxOfSquare(21).value().fill, kCyan);
    EXPECT_EQ(surface.LastBoxOfSquare(1).value().fill, kWhite);
    EXPECT_EQ(LetterAt(21), 'O');  // still part of COW
    EXPECT_EQ(LetterAt(22), ' ');
}

TEST_F(Deletion, DeletingTheLastWordDisablesThePuzzleCommands) {
    ClickSquare(1);
    form.ClickAcross();
    form.DeleteWord();
    form.ClickDown();
    // The commands stay enabled after the first delete and turn off once the table is empty.
    form.DeleteWord();
    EXPECT_EQ(form.puzzle.WordCount, 0);
    EXPECT_FALSE(form.PuzzleCommandsEnabled);
    EXPECT_EQ(LetterAt(1), ' ');
}

TEST_F(Deletion, TwoWordsAtOneStartGoInTableOrder) {
    Place("AB", 101, true);
    Place("ABC", 101, true);
    ClickSquare(101);
    // The first delete takes AB, earlier in the table, which leaves ABC third after CAT and COW.
    form.DeleteWord();
    EXPECT_EQ(form.puzzle.Words[2].WordText(), "ABC");
    form.DeleteWord();
    EXPECT_EQ(form.puzzle.WordCount, 2);
    EXPECT_EQ(LetterAt(101), ' ');
}

}  // namespace
}  // namespace tg::test
