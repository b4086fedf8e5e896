#include <string>
#include <vector>

#include "form_fixture.h"
#include "model/puzzle_check.h"

namespace tg::test {
namespace {

constexpr const char* kSummaryTail =
    " Unrecognized word/s in puzzle. Choose Cancel to go back and rectify (Recommended), or Ok "
    "to continue without fixing.";

// A form whose grid letters and word table are set directly; each box records where the
// cursor stood while it was shown.
class PuzzleCheck : public FormTest {
  protected:
    PuzzleCheck() {
        dialogs.onBox = [this](const FakeDialogs::Box&) {
            cursorAtBox.push_back(form.puzzle.CurCell);
            labelsAtBox.push_back(form.LblAcross + "/" + form.LblDown);
        };
    }
    // Writes letters into the grid from (row, column) on, without adding a word.
    void Letters(int row, int column, const std::string& text, bool across) {
        int n = SquareAt(row, column);
        for (char c : text) {
            form.puzzle.Cells[n].Letter = c;
            n += across ? 1 : 20;
        }
    }
    // Adds a word to the table only; its position does not matter to the check.
    void Word(const std::string& text, bool across) {
        PuzzleWord& word = form.puzzle.Words[form.puzzle.WordCount++];
        StoreFixed(word.Word, text);
        word.Across = across ? kTrue : kFalse;
        word.StartCell = 1;
    }
    void LettersAndWord(int row, int column, const std::string& text, bool across) {
        Letters(row, column, text, across);
        Word(text, across);
    }

    std::vector<int> cursorAtBox;
    std::vector<std::string> labelsAtBox;
};

TEST_F(PuzzleCheck, CatAboveDogGivesThreeDownRunsInColumnOrder) {
    Place("CAT", 1, true);
    Place("DOG", 21, true);
    const auto before = form.puzzle.Words;
    form.PuzzleChanged = false;
    dialogs.answers = {kAnswerOk, kAnswerOk, kAnswerOk, kAnswerCancel};
    EXPECT_FALSE(CheckPuzzle(form));
    const std::vector<std::string> expected = {
        "CD  is not a recognized DOWN word ",
        "AO  is not a recognized DOWN word ",
        "TG  is not a recognized DOWN word ",
        std::string("3") + kSummaryTail,
    };
    EXPECT_EQ(dialogs.Texts(), expected);
    // While each run's box is shown the cursor stands on its first square.
    EXPECT_EQ(cursorAtBox, (std::vector<int>{1, 2, 3, 3}));
    EXPECT_EQ(labelsAtBox[1], "19/ 15");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dialogs.boxes[i].style, kOkOnly);
        EXPECT_EQ(dialogs.boxes[i].title, "TESSAGRAM");
    }
    EXPECT_EQ(form.UnrecognizedCount, 3);
    EXPECT_EQ(form.puzzle.CurCell, 3);
    EXPECT_EQ(surface.LastBoxOfSquare(3).value().fill, kCyan);
    EXPECT_EQ(surface.LastBoxOfSquare(1).value().fill, kWhite);
    // The check changes neither the words nor the letters nor the changed flag.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(form.puzzle.Words[i].Word, before[i].Word);
    EXPECT_EQ(LetterAt(21), 'D');
    EXPECT_FALSE(form.PuzzleChanged);
}

TEST_F(PuzzleCheck, WordsEndToEndFormOneRun) {
    Place("CAT", 41, true);
    Place("DOG", 44, true);
    EXPECT_TRUE(CheckPuzzle(form));  // OK in the summary box
    EXPECT_EQ(dialogs.Texts(), (std::vector<std::string>{"CATDOG is not a recognized ACROSS word",
                                                         std::string("1") + kSummaryTail}));
    EXPECT_EQ(cursorAtBox[0], 41);
}

TEST_F(PuzzleCheck, AcrossRunsEndAtColumnTwentyInEveryRow) {
    for (int row = 1; row < 15; ++row) {
        SCOPED_TRACE(row);
        form.NewPuzzle();
        dialogs.boxes.clear();
        cursorAtBox.clear();
        Letters(row, 17, "ABCD", true);
        Letters(row + 1, 1, "EF", true);
        CheckPuzzle(form);
        EXPECT_EQ(dialogs.Texts(), (std::vector<std::string>{"ABCD is not a recognized ACROSS word",
                                                             "EF is not a recognized ACROSS word",
                                                             std::string("2") + kSummaryTail}));
        EXPECT_EQ(cursorAtBox[0], SquareAt(row, 17));
        EXPECT_EQ(cursorAtBox[1], SquareAt(row + 1, 1));
    }
}

TEST_F(PuzzleCheck, ScanOrderIsAcrossRowsThenDownColumns) {
    Letters(15, 19, "ZY", true);  // the last row, ending at the edge
    Letters(14, 5, "AB", false);  // down to row 15
    Letters(1, 20, "PQ", false);  // column 20 down
    Letters(3, 2, "MN", true);
    CheckPuzzle(form);
    const std::vector<std::string> expected = {
        "MN is not a recognized ACROSS word", "ZY is not a recognized ACROSS word",
        "AB  is not a recognized DOWN word ", "PQ  is not a recognized DOWN word ",
        std::string("4") + kSummaryTail,
    };
    EXPECT_EQ(dialogs.Texts(), expected);
    EXPECT_EQ(cursorAtBox, (std::vector<int>{42, 299, 265, 20, 20}));
}

TEST_F(PuzzleCheck, AFullColumnIsOneRun) {
    Letters(1, 7, "ABCDEFGHIJKLMNO", false);
    CheckPuzzle(form);
    EXPECT_EQ(dialogs.Texts(),
              (std::vector<std::string>{"ABCDEFGHIJKLMNO  is not a recognized DOWN word ",
                                        std::string("1") + kSummaryTail}));
}

TEST_F(PuzzleCheck, AWordOfTheOtherDirectionDoesNotRecognizeARun) {
    LettersAndWord(2, 3, "CAT", false);  // the placed Down word CAT
    Letters(8, 3, "CAT", true);          // a run CAT across, no Across word CAT
    LettersAndWord(10, 1, "OWL", true);
    Letters(12, 9, "OWL", true);  // spelled by an Across word that stands elsewhere
    CheckPuzzle(form);
    EXPECT_EQ(dialogs.Texts(), (std::vector<std::string>{"CAT is not a recognized ACROSS word",
                                                         std::string("1") + kSummaryTail}));
}

TEST_F(PuzzleCheck, WordsInSmallLettersNeverMatchTheirSquares) {
    Place("cat", 1, true);
    ASSERT_EQ(LetterAt(1), 'C');
    CheckPuzzle(form);
    EXPECT_EQ(dialogs.Texts(), (std::vector<std::string>{"CAT is not a recognized ACROSS word",
                                                         std::string("1") + kSummaryTail}));
}

TEST_F(PuzzleCheck, RunsAreShownInCapitalsAsUtf8) {
    Letters(1, 1, "\xe9t", true);  // Latin-1 small e acute and a small t
    CheckPuzzle(form);
    ASSERT_FALSE(dialogs.boxes.empty());
    EXPECT_EQ(dialogs.boxes[0].text, "\xc3\x89T is not a recognized ACROSS word");
}

TEST_F(PuzzleCheck, GridsWithoutStrayRunsPassWithoutABox) {
    EXPECT_TRUE(CheckPuzzle(form));  // empty grid
    Letters(1, 1, "A", true);
    Letters(1, 3, "B", true);
    Letters(1, 20, "C", true);
    Letters(15, 20, "D", true);
    EXPECT_TRUE(CheckPuzzle(form));  // single letters
    form.NewPuzzle();
    Place("CAT", 1, true);
    Place("COW", 1, false);
    Place("WASP", 41, true);
    EXPECT_TRUE(CheckPuzzle(form));
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(form.UnrecognizedCount, 0);
}

TEST_F(PuzzleCheck, SummaryBoxAsksWithCancelAsDefault) {
    Letters(1, 1, "AB", true);
    Letters(3, 1, "CD", true);
    dialogs.answers = {kAnswerOk, kAnswerOk, kAnswerOk};
    EXPECT_TRUE(CheckPuzzle(form));
    ASSERT_EQ(dialogs.boxes.size(), 3u);
    EXPECT_EQ(dialogs.boxes[2].text, std::string("2") + kSummaryTail);
    EXPECT_EQ(dialogs.boxes[2].style, kOkCancel + kIconQuestion + kDefaultButton2);
    EXPECT_EQ(dialogs.boxes[2].title, "Error in Puzzle.");
    // A new check counts afresh.
    dialogs.answers = {kAnswerOk, kAnswerOk, kAnswerCancel};
    EXPECT_FALSE(CheckPuzzle(form));
    EXPECT_EQ(form.UnrecognizedCount, 2);
    EXPECT_EQ(dialogs.boxes[5].text, std::string("2") + kSummaryTail);
}

}  // namespace
}  // namespace tg::test
