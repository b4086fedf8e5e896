#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "model/fit_finder.h"
#include "model/puzzle_check.h"

namespace tg::test {
namespace {

using Strings = std::vector<std::string>;

// A form whose word list holds the given words, each with the clue "Clue of " and the word.
class WordsThatFit : public FormTest {
  protected:
    void Words(std::initializer_list<const char*> words) {
        for (const char* word : words) {
            form.StoreClue(form.ClueCount, std::string("Clue of ") + word);
            form.List1.Add(word, form.ClueCount++);
        }
    }
    // Makes square n current with the direction selected.
    void At(int square, bool across) {
        ClickSquare(square);
        if (across) {
            form.ClickAcross();
        } else {
            form.ClickDown();
        }
    }
    Strings Fits(bool cleanOnly) {
        Strings texts;
        for (const FoundWord& fit : FindWordsThatFit(form.puzzle, form.List1, cleanOnly))
            texts.emplace_back(form.List1.Text(fit.item));
        return texts;
    }
    Strings List2Texts() const {
        Strings texts;
        for (int i = 0; i < form.List2.Count(); ++i) texts.emplace_back(form.List2.Text(i));
        return texts;
    }
};

TEST_F(WordsThatFit, TheRoomToTheEdgeLimitsTheLengthLongestFirst) {
    Words({"CAT", "HORSE", "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRSTU", "DOG", "A", "EMU",
           "ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNOP"});
    const Strings all = {"ABCDEFGHIJKLMNOPQRST",
                         "ABCDEFGHIJKLMNOP",
                         "ABCDEFGHIJKLMNO",
                         "HORSE",
                         "CAT",
                         "DOG",
                         "EMU",
                         "A"};
    struct Case {
        int square;
        bool across;
        Strings expected;
    };
    const Case cases[] = {
        {1, true, all},
        {281, true, all},
        {1, false, {"ABCDEFGHIJKLMNO", "HORSE", "CAT", "DOG", "EMU", "A"}},
        {18, true, {"CAT", "DOG", "EMU", "A"}},
        {2, true, {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNO", "HORSE", "CAT", "DOG", "EMU", "A"}},
        {300, true, {"A"}},
        {281, false, {"A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.square) + (c.across ? " across" : " down"));
        At(c.square, c.across);
        EXPECT_EQ(Fits(true), c.expected);
        EXPECT_EQ(Fits(false), c.expected);
    }
}

// TAN placed Down at square 3 puts T in the third square of row one.
TEST_F(WordsThatFit, ACrossingLetterKeepsOnlyWordsWithThatLetterThere) {
    Place("TAN", 3, false);
    Words({"AT", "CAT", "CATS", "cat", "DOG", "OAT", "TAN", "COTE", "ACTS", "OX "});
    At(1, true);
    // AT and OX would end against the T: listed only without clean fits. The blank after OX
    // goes before its letters are compared.
    EXPECT_EQ(Fits(true), (Strings{"ACTS", "CATS", "COTE", "CAT", "OAT"}));
    EXPECT_EQ(Fits(false), (Strings{"ACTS", "CATS", "COTE", "CAT", "OAT", "AT", "OX "}));
}

TEST_F(WordsThatFit, APlacedWordIsLeftOutInBothDirections) {
    Place("CAT", 101, true);
    Words({"CAT", "CAT  ", "cat", "DOG"});
    for (bool across : {true, false}) {
        At(1, across);
        EXPECT_EQ(Fits(true), (Strings{"cat", "DOG"}));
        EXPECT_EQ(Fits(false), (Strings{"cat", "DOG"}));
    }
}

// DOG Across at squares 4 to 6, OWL Down at squares 110, 130 and 150.
TEST_F(WordsThatFit, CleanFitsLeaveOutWordsThatTouchOtherLetters) {
    Place("DOG", 4, true);
    Place("OWL", 110, false);
    Words({"CAT", "AT", "EMU", "OX"});
    const Strings all = {"CAT", "EMU", "AT", "OX"};
    struct Case {
        int square;
        bool across;
        Strings clean;
        Strings any;
        const char* why;
    };
    const Case cases[] = {
        {1, true, {"AT", "OX"}, all, "three letters end against the D"},
        {7, true, {}, all, "the G stands just before"},
        {24, true, {}, all, "alongside DOG"},
        {23, true, {}, all, "the second letter would stand under the D"},
        {44, true, all, all, "a free row below"},
        {109, false, {}, all, "alongside OWL on the left"},
        {111, false, {}, all, "alongside OWL on the right"},
        {70, false, {}, {"AT", "OX"}, "two letters end against the O"},
        {170, false, {}, all, "the L stands just above"},
        {113, false, all, all, "a free column"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.square) + ": " + c.why);
        At(c.square, c.across);
        EXPECT_EQ(Fits(true), c.clean);
        EXPECT_EQ(Fits(false), c.any);
    }
}

// CAT Down at square 1 puts the capital A at square 21.
TEST_F(WordsThatFit, WordsInSmallLettersNeverMatchACapital) {
    Place("CAT", 1, false);
    Words({"ant", "ANT", "Ant", "emu"});
    At(21, true);
    EXPECT_EQ(Fits(true), (Strings{"ANT", "Ant"}));
    EXPECT_EQ(Fits(false), (Strings{"ANT", "Ant"}));
    // On empty squares they fit like any word.
    At(81, true);
    EXPECT_EQ(Fits(true), (Strings{"ant", "ANT", "Ant", "emu"}));
    // A Latin-1 capital is no letter to placing: any word may go over it, and one that puts
    // the same capital there again leaves the touching F alone.
    Place("CAF\xc9", 14, true);
    Words({"\xe9t\xe9"});
    At(17, false);
    EXPECT_EQ(Fits(true), Strings{"\xe9t\xe9"});
    EXPECT_EQ(Fits(false), (Strings{"ant", "ANT", "Ant", "emu", "\xe9t\xe9"}));
}

TEST_F(WordsThatFit, NothingFitsInAFullPuzzleOrForAnEmptyItem) {
    Words({"", "   ", "OX"});
    EXPECT_EQ(Fits(false), (Strings{"OX"}));
    for (int i = 0; i < kMaxPlacedWords; ++i) {
        StoreFixed(form.puzzle.Words[i].Word, "W" + std::to_string(i));
        form.puzzle.Words[i].StartCell = 300;
    }
    form.puzzle.WordCount = kMaxPlacedWords;
    EXPECT_EQ(Fits(false), Strings{});
}

// Every listed word is one that placing accepts; every word left out is one that placing
// refuses or, with clean fits, one that would leave a run the puzzle check reports or would
// stand inside a longer run of letters (a word that lies wholly on the letters of another is
// no stray run, yet no clean fit either). A listed clean fit in capitals leaves no run to
// report. Checked at every square in both directions.
class FitsAgreeWithPlacing : public WordsThatFit {
  protected:
    struct Trial {
        bool accepted = false;
        bool strayRun = false;     // the check reports a run it did not report before
        bool inLongerRun = false;  // a letter stands just before or just after the word
    };
    // The run messages of the puzzle check on a form, sorted.
    static std::vector<std::string> Runs(MainForm& checked, FakeDialogs& checkedDialogs) {
        checkedDialogs.boxes.clear();
        CheckPuzzle(checked);
        std::vector<std::string> runs;
        for (const std::string& text : checkedDialogs.Texts()) {
            if (text.ends_with(kAcrossRunMessage) || text.ends_with(kDownRunMessage))
                runs.push_back(text);
        }
        std::sort(runs.begin(), runs.end());
        return runs;
    }
    std::vector<std::string> RunsNow() {
        FakeDialogs copyDialogs;
        RecordingSurface copySurface;
        MainForm copy(copyDialogs, copySurface);
        copy.puzzle = form.puzzle;
        return Runs(copy, copyDialogs);
    }
    // Places a word on a copy of the puzzle, then checks the copy.
    Trial Try(std::string_view word, const std::vector<std::string>& before) {
        FakeDialogs trialDialogs;
        RecordingSurface trialSurface;
        MainForm trial(trialDialogs, trialSurface);
        trial.puzzle = form.puzzle;
        trial.PlaceWord(std::string(word));
        Trial result;
        result.accepted = trialDialogs.boxes.empty();
        EXPECT_EQ(trial.puzzle.WordCount, form.puzzle.WordCount + (result.accepted ? 1 : 0));
        if (!result.accepted) return result;
        const Puzzle& p = trial.puzzle;
        const int length = static_cast<int>(TrimRight(word).size());
        const int first = p.CurCell;
        if (p.AcrossOn) {
            const int last = first + length - 1;
            result.inLongerRun = (CellColumn(first) > 1 && p.Cells[first - 1].Letter != ' ') ||
                                 (CellColumn(last) < kColumns && p.Cells[last + 1].Letter != ' ');
        } else {
            const int last = first + (length - 1) * kColumns;
            result.inLongerRun = (CellRow(first) > 1 && p.Cells[first - kColumns].Letter != ' ') ||
                                 (CellRow(last) < kRows && p.Cells[last + kColumns].Letter != ' ');
        }
        // The check moves the cursor: it runs last.
        const std::vector<std::string> after = Runs(trial, trialDialogs);
        result.strayRun = !std::includes(before.begin(), before.end(), after.begin(), after.end());
        return result;
    }
    static bool AllCapitals(std::string_view word) {
        return std::all_of(word.begin(), word.end(),
                           [](char c) { return c != ' ' && UpperCase(c) == c; });
    }

    void CheckEverySquare() {
        const std::vector<std::string> before = RunsNow();
        int listed = 0;
        for (int square = 1; square <= kSquares; ++square) {
            for (bool across : {true, false}) {
                At(square, across);
                std::vector<Trial> trials;
                for (int i = 0; i < form.List1.Count(); ++i)
                    trials.push_back(Try(form.List1.Text(i), before));
                for (bool clean : {true, false}) {
                    std::vector<int> fits;
                    for (const FoundWord& fit : FindWordsThatFit(form.puzzle, form.List1, clean))
                        fits.push_back(fit.item);
                    listed += static_cast<int>(fits.size());
                    for (int i = 0; i < form.List1.Count(); ++i) {
                        const std::string_view word = form.List1.Text(i);
                        SCOPED_TRACE(std::string(word) + " at " + std::to_string(square) +
                                     (across ? " across" : " down") + (clean ? ", clean" : ""));
                        const Trial& t = trials[static_cast<std::size_t>(i)];
                        if (std::find(fits.begin(), fits.end(), i) != fits.end()) {
                            EXPECT_TRUE(t.accepted);
                            if (clean && AllCapitals(word)) {
                                EXPECT_FALSE(t.strayRun);
                                EXPECT_FALSE(t.inLongerRun);
                            }
                        } else {
                            EXPECT_TRUE(!t.accepted || (clean && (t.strayRun || t.inLongerRun)));
                        }
                    }
                }
            }
        }
        // The grids leave room: the test sees many fits, not an empty answer everywhere.
        EXPECT_GT(listed, 1000);
    }
};

TEST_F(FitsAgreeWithPlacing, OnHandBuiltGrids) {
    Words({"CAT",      "CAT  ", "COW",   "TEN",   "WIN", "AT",     "AXE",
           "ATE",      "ONE",   "EWE",   "NET",   "NEW", "TEA",    "TENT",
           "ANT",      "EAT",   "EN",    "WE",    "OWE", "TAN",    "TOW",
           "TWO",      "cat",   "ant",   "A",     "I",   "NEST",   "STONE",
           "NOTES",    "WHITE", "TWINE", "IN ON", "7UP", "XYZ",    "OX",
           "TO",       "ICE",   "TOX",   "TOT",   "ACE", "CATNIP", "ABCDEFGHIJKLMNO",
           "\xe9t\xe9"});
    {
        SCOPED_TRACE("empty grid");
        CheckEverySquare();
    }
    // A corner of crossing words, two more crossing words, words with a digit, a blank and a
    // Latin-1 capital (which placing does not count as a letter).
    struct Placing {
        const char* word;
        int square;
        bool across;
    };
    const Placing placings[] = {
        {"CAT", 1, true},   {"COW", 1, false},        {"TEN", 3, false},
        {"WIN", 41, true},  {"STONE", 105, true},     {"NET", 108, false},
        {"TO7", 221, true}, {"ICE CREAM", 281, true}, {"CAF\xc9", 14, true},
    };
    for (const Placing& p : placings) Place(p.word, p.square, p.across);
    ASSERT_TRUE(dialogs.boxes.empty());
    {
        SCOPED_TRACE("crossing words");
        CheckEverySquare();
    }
    // Two words side by side already form runs that the check reports.
    Place("DOG", 61, true);
    Place("EWE", 81, true);
    ASSERT_TRUE(dialogs.boxes.empty());
    {
        SCOPED_TRACE("runs already reported");
        CheckEverySquare();
    }
}

TEST_F(WordsThatFit, TheCommandFillsTheResultsListWithTheClues) {
    Words({"DOG  ", "EMU", "HORSE", "ABCDEFGHIJKLMNOPQRSTU"});
    form.List2.Add("OLD");
    form.FoundClues.Store(0, "Old clue");
    form.List2Index = 0;
    ShowWordsThatFit(form);
    // Trailing blanks go, as placing takes the word.
    EXPECT_EQ(List2Texts(), (Strings{"HORSE", "DOG", "EMU"}));
    EXPECT_EQ(form.FoundClues[0], "Clue of HORSE");
    EXPECT_EQ(form.FoundClues[1], "Clue of DOG  ");
    EXPECT_EQ(form.FoundClues[2], "Clue of EMU");
    EXPECT_EQ(form.List2Index, -1);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(form.puzzle.WordCount, 0);

    // A click shows the clue, a double-click places the word with it.
    form.List2Index = 1;
    form.ClickList2();
    EXPECT_EQ(form.ClueText, "Clue of DOG  ");
    EXPECT_EQ(form.LblAnswerLen, "Word Length = 3");
    form.DblClickList2();
    ASSERT_EQ(form.puzzle.WordCount, 1);
    EXPECT_EQ(form.puzzle.Words[0].WordText(), "DOG");
    EXPECT_EQ(Trim(form.puzzle.Words[0].ClueField()), "Clue of DOG");
    EXPECT_TRUE(dialogs.boxes.empty());
}

// The command lists only clean fits until Only Clean Fits is turned off.
TEST_F(WordsThatFit, TheCommandListsCleanFitsUntilTheyAreTurnedOff) {
    Place("DOG", 4, true);
    Words({"CAT", "AT"});
    At(1, true);
    ShowWordsThatFit(form);
    EXPECT_EQ(List2Texts(), Strings{"AT"});
    form.OnlyCleanFits = false;
    ShowWordsThatFit(form);
    EXPECT_EQ(List2Texts(), (Strings{"CAT", "AT"}));
}

TEST_F(WordsThatFit, TheResultsGrowTheClueTableInStepsOfTen) {
    for (int i = 0; i < 11; ++i) {
        const std::string word(1, static_cast<char>('A' + i));
        form.StoreClue(i, "Letter " + word);
        form.List1.Add(word, i);
    }
    ShowWordsThatFit(form);
    ASSERT_EQ(form.List2.Count(), 11);
    // Stored at 0 the table holds 0 to 10; stored at 10 it holds 0 to 20.
    EXPECT_EQ(form.FoundClues.size(), 21u);
    EXPECT_EQ(form.FoundClues[10], "Letter K");
}

TEST_F(WordsThatFit, WhenNothingFitsTheResultsAreEmptiedAndAMessageSaysSo) {
    Words({"HORSE", "DOG"});
    form.List2.Add("OLD");
    form.FoundClues.Store(0, "Old clue");
    At(20, true);  // room for one letter
    form.ClueText = "Kept";
    form.OnlyCleanFits = false;
    ShowWordsThatFit(form);
    EXPECT_EQ(form.List2.Count(), 0);
    EXPECT_EQ(form.FoundClues[0], "");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "No word of the list fits here.");
    EXPECT_EQ(dialogs.boxes[0].style, kOkOnly);
    EXPECT_EQ(dialogs.boxes[0].title, "TESSAGRAM");
    EXPECT_EQ(form.ClueText, "Kept");
    EXPECT_EQ(form.puzzle.CurCell, 20);
}

}  // namespace
}  // namespace tg::test
