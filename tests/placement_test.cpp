/*
 * Exercises placing words on the grid through the fixture's Place and ClickSquare. Results are
 * checked through square letters, the boxes drawn on the surface and the message boxes raised.
 * Squares are numbered from 1 in rows of 20, so a word placed down from square 1 goes on to 21 and
 * 41, and the last square, 300, ends row 15.
 */
#include "form_fixture.h"

namespace tg::test {
namespace {

using Placement = FormTest;

// COW down from square 1 reuses the C of CAT, so two words stand with one letter in square 1.
TEST_F(Placement, CrossingWordsShareTheirLetter) {
    form.ClueText = "Small pet";
    Place("CAT", 1, true);
    Place("COW", 1, false);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(form.puzzle.WordCount, 2);
    EXPECT_EQ(LetterAt(1), 'C');
    EXPECT_EQ(LetterAt(2), 'A');
    EXPECT_EQ(LetterAt(21), 'O');
    EXPECT_EQ(LetterAt(41), 'W');
    const PuzzleWord& cat = form.puzzle.Words[0];
    EXPECT_EQ(cat.WordText(), "CAT");
    EXPECT_EQ(cat.Across, kTrue);
    EXPECT_EQ(cat.StartCell, 1);
    // The clue is stored blank-padded to 50 characters: 9 letters and 41 blanks.
    EXPECT_EQ(std::string(cat.ClueField()), "Small pet" + std::string(41, ' '));
    EXPECT_EQ(form.puzzle.Words[1].Across, kFalse);
    EXPECT_TRUE(form.PuzzleChanged);
    EXPECT_TRUE(form.PuzzleCommandsEnabled);
    // The start square stays current and highlighted; the others are white.
    EXPECT_EQ(form.puzzle.CurCell, 1);
    EXPECT_EQ(surface.LastBoxOfSquare(1).value().fill, kCyan);
    EXPECT_EQ(surface.LastBoxOfSquare(41).value().fill, kWhite);
}

// Placed squares are outlined in the grid colour; a square left by the cursor in black.
TEST_F(Placement, PlacedSquaresAreOutlinedInTheGridColour) {
    // The grid colour set before placing becomes the outline of every square of the word.
    form.puzzle.GridColor = kRed;
    Place("CAT", 1, true);
    for (int n : {2, 3}) {
        EXPECT_EQ(surface.LastBoxOfSquare(n).value().fore, kRed) << n;
        EXPECT_EQ(surface.LastBoxOfSquare(n).value().fill, kWhite) << n;
    }
    EXPECT_EQ(surface.LastBoxOfSquare(1).value().fore, kRed);
    EXPECT_EQ(surface.LastBoxOfSquare(1).value().fill, kCyan);
    // Clicking elsewhere redraws the square the cursor left with a black outline and a white fill.
    ClickSquare(40);
    EXPECT_EQ(surface.LastBoxOfSquare(1).value().fore, kBlack);
    EXPECT_EQ(surface.LastBoxOfSquare(1).value().fill, kWhite);
}

TEST_F(Placement, EachCheckShowsItsOwnMessageAndChangesNothing) {
    Place("CAT", 1, true);
    Place("COW", 1, false);
    struct Case {
        std::string word;
        int square;
        bool across;
        std::string message;
    };
    // Each word fails one check against CAT across and COW down from square 1. DOG down clashes at
    // square 1, and CAT is in use in either direction. Twenty letters across from square 2 would
    // run past 21, and fifteen down from 21 would end at 301, beyond 300.
    const Case cases[] = {
        {"DOG", 1, false, "This word will not go at this position"},
        {"CAT", 100, true, "This word already in use"},
        {"CAT", 100, false, "This word already in use"},
        {"ABCDEFGHIJKLMNOPQRST", 2, true, "Word too long for this position"},
        {"ABCDEFGHIJKLMNO", 21, false, "Word too long for this position"},
        // Already placed and too long: only the first check speaks.
        {"COW", 20, true, "This word already in use"},
        // Case counts: a lower-case letter clashes with the capital in the grid.
        {"cab", 1, false, "This word will not go at this position"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word + " at " + std::to_string(c.square));
        // Each case starts with no boxes and an unchanged puzzle, so a refused placement must
        // leave both as they were.
        dialogs.boxes.clear();
        form.PuzzleChanged = false;
        Place(c.word, c.square, c.across);
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text, c.message);
        EXPECT_EQ(dialogs.boxes[0].style, kOkOnly);
        EXPECT_EQ(dialogs.boxes[0].title, "TESSAGRAM");
        EXPECT_EQ(form.puzzle.WordCount, 2);
        EXPECT_FALSE(form.PuzzleChanged);
    }
}

TEST_F(Placement, LongestWordsFitOnlyAtTheEdge) {
    // Twenty letters across from square 1 end at 20, and fifteen down end at 1 + 14 × 20 = 281.
    Place("ABCDEFGHIJKLMNOPQRST", 1, true);
    Place("ABCDEFGHIJKLMNO", 1, false);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(LetterAt(20), 'T');
    EXPECT_EQ(LetterAt(281), 'O');
}

TEST_F(Placement, LowerCaseWordIsDrawnInCapitalsButKeptAsTyped) {
    // The squares show capitals while the stored word keeps its lower case.
    Place("cat", 5, true);
    Place("CAT", 45, true);  // a different word: comparison is case-sensitive
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(LetterAt(5), 'C');
    EXPECT_EQ(form.puzzle.Words[0].WordText(), "cat");
}

TEST_F(Placement, BlanksAndDigitsCountAsEmptySquares) {
    // ICE CREAM leaves square 4 blank; TO7 down from 4 then puts T there, O at 24 and 7 at 44.
    Place("ICE CREAM", 1, true);
    EXPECT_EQ(LetterAt(4), ' ');
    Place("TO7", 4, false);  // puts T where the blank stood
    Place("X", 26, false);   // square 26 lies below row one; nothing there
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(LetterAt(4), 'T');
    EXPECT_EQ(LetterAt(44), '7');
    EXPECT_EQ(surface.LastBoxOfSquare(44).value().fill, kWhite);  // drawn white as part of a word
}

TEST_F(Placement, TrailingBlanksAreRemovedAndTheClueIsCut) {
    form.ClueText = std::string(60, 'x');
    // The trailing blanks are cut, so the DOG placed next counts as already in use, and the
    // 60-character clue is cut to 50.
    Place("DOG   ", 1, true);
    Place("DOG", 50, false);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "This word already in use");
    EXPECT_EQ(std::string(form.puzzle.Words[0].ClueField()), std::string(50, 'x'));
}

TEST_F(Placement, NumberKeepsWhatTheSlotHeld) {
    // Slot 0 is given a number before anything is placed; placing into that slot must not
    // overwrite it.
    form.puzzle.Words[0].Number = 42;
    Place("CAT", 7, true);
    EXPECT_EQ(form.puzzle.Words[0].Number, 42);
}

TEST_F(Placement, TheFullPuzzleRefusesBeforeTheChecks) {
    // Fills every slot directly rather than through Place; each starts at square 1 with the texts
    // W0, W1 and onward.
    for (int i = 0; i < kMaxPlacedWords; ++i) {
        StoreFixed(form.puzzle.Words[i].Word, "W" + std::to_string(i));
        form.puzzle.Words[i].StartCell = 1;
    }
    form.puzzle.WordCount = kMaxPlacedWords;
    // W1 is also in use, yet the full-puzzle message is the only box raised, and square 300 stays
    // empty.
    Place("W1", 300, true);  // would also be in use
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "The puzzle is full: it holds 149 words.");
    EXPECT_EQ(dialogs.boxes[0].style, kOkOnly);
    EXPECT_EQ(dialogs.boxes[0].title, "TESSAGRAM");
    EXPECT_EQ(form.puzzle.WordCount, kMaxPlacedWords);
    EXPECT_EQ(LetterAt(300), ' ');
}

TEST_F(Placement, DoubleClickOnAListWithoutSelectionIsIgnored) {
    form.List1.Add("CAT", 0);
    // Index -1 stands for no selection; List2 is empty, so its double click has nothing to place
    // either.
    form.List1Index = -1;
    form.DblClickList1();
    form.DblClickList2();
    EXPECT_EQ(form.puzzle.WordCount, 0);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(Placement, DoubleClickPlacesTheSelectedItemWithTheShownClue) {
    form.StoreClue(0, "Barks");
    form.StoreClue(1, "Meows");
    form.List1.Add("DOG", 0);
    form.List1.Add("CAT", 1);
    form.List1Index = 0;  // CAT sorts first
    // The click shows CAT's clue, Meows, which the double click then places along with CAT.
    form.ClickList1();
    form.DblClickList1();
    ASSERT_EQ(form.puzzle.WordCount, 1);
    EXPECT_EQ(form.puzzle.Words[0].WordText(), "CAT");
    EXPECT_EQ(Trim(form.puzzle.Words[0].ClueField()), "Meows");

    form.List2.Add("EMU");
    form.FoundClues.Store(0, "Big bird");
    form.List2Index = 0;
    // Moving the current square to 41 places EMU across from 41 to 43, with the clue shown from
    // FoundClues.
    ClickSquare(41);
    form.ClickList2();
    form.DblClickList2();
    ASSERT_EQ(form.puzzle.WordCount, 2);
    EXPECT_EQ(Trim(form.puzzle.Words[1].ClueField()), "Big bird");
    EXPECT_EQ(LetterAt(43), 'U');
}

}  // namespace
}  // namespace tg::test
