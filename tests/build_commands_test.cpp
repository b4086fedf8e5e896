#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "commands/build_commands.h"
#include "commands/puzzle_commands.h"
#include "fakes.h"
#include "form_fixture.h"
#include "model/puzzle_check.h"
#include "model/undo_commands.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

constexpr std::int64_t kTestWork = 40'000;

class Building : public FormTest {
  protected:
    void AddListWord(const std::string& word, const std::string& clue) {
        form.StoreClue(form.ClueCount, clue);
        form.List1.Add(word, form.ClueCount++);
    }
    void UseList(const std::vector<std::string>& words) {
        for (const std::string& word : words) AddListWord(word, "About " + word);
    }
    BuildRequest Request() {
        BuildRequest request;
        request.work = kTestWork;
        return request;
    }
    // The puzzle as Save Puzzle writes it.
    std::string SavedBytes(const std::string& name) {
        form.PuzzlePath = dir.File(name);
        SavePuzzle(form);
        EXPECT_TRUE(form.PuzzleSaved);
        return ReadBytes(dir.File(name));
    }
    // The letters of the grid.
    std::string Grid() const {
        std::string letters;
        for (int n = 1; n <= kSquares; ++n) letters += form.puzzle.Cells[n].Letter;
        return letters;
    }
    std::vector<std::string> PlacedWords() const {
        std::vector<std::string> words;
        for (int i = 0; i < form.puzzle.WordCount; ++i)
            words.emplace_back(form.puzzle.Words[i].WordText());
        return words;
    }

    TempDir dir;
    FakeProgress reports;
};

// All words of a list go into the grid as one step; the puzzle check finds every run a word;
// each word has its clue from the list; Ctrl+Z takes the whole build back to the puzzle as saved.
TEST_F(Building, ABuildIsOneStepThatUndoTakesBackWhole) {
    UseList({"HORSE", "HAT", "ROT", "EGG", "SHOE", "TOE"});
    Place("GOES", SquareAt(8, 3), true);
    const std::string saved = SavedBytes("before.tgp");
    form.History.Clear(form.PuzzleName, form.DesignerName);
    const int cursor = form.puzzle.CurCell;

    const BuildReport report = BuildPuzzleCommand(form, Request(), reports);
    EXPECT_TRUE(report.built);
    EXPECT_EQ(report.offered, 6);
    EXPECT_GE(report.placed, 5);
    EXPECT_EQ(PlacedMessage(report),
              "Placed " + std::to_string(report.placed) + " of 6 words (layout 1).");
    EXPECT_EQ(ListLeftOutMessage(report),
              report.placed == 6 ? "" : "1 word of the list did not go in.");
    EXPECT_EQ(form.puzzle.WordCount, 1 + report.placed);
    EXPECT_EQ(form.puzzle.CurCell, cursor);
    EXPECT_TRUE(form.PuzzleChanged);
    EXPECT_EQ(form.History.Count(), 1);
    EXPECT_EQ(form.History.UndoCaption(), "&Undo Build Puzzle");
    EXPECT_TRUE(IsLastStep(form, report.step));
    for (int i = 1; i < form.puzzle.WordCount; ++i) {
        const PuzzleWord& word = form.puzzle.Words[i];
        EXPECT_EQ(Trim(word.ClueField()), "About " + std::string(word.WordText()));
    }
    EXPECT_TRUE(CheckPuzzle(form));
    EXPECT_TRUE(dialogs.boxes.empty());

    const std::vector<std::string> built = PlacedWords();
    UndoCommand(form);
    EXPECT_FALSE(form.PuzzleChanged);
    EXPECT_EQ(PlacedWords(), std::vector<std::string>{"GOES"});
    EXPECT_EQ(SavedBytes("after-undo.tgp"), saved);
    // Redo places the same words again.
    RedoCommand(form);
    EXPECT_EQ(PlacedWords(), built);
    EXPECT_EQ(form.puzzle.CurCell, cursor);
}

// Keep unchecked empties the grid in the same step, after the question a changed puzzle gets;
// Cancel changes nothing.
TEST_F(Building, EmptyingAChangedPuzzleAsksFirst) {
    UseList({"HORSE", "HAT", "ROT", "EGG"});
    Place("ZEBRA", SquareAt(2, 2), true);
    BuildRequest request = Request();
    request.keepWords = false;
    dialogs.answers = {kAnswerCancel};
    const BuildReport refused = BuildPuzzleCommand(form, request, reports);
    EXPECT_FALSE(refused.built);
    EXPECT_TRUE(refused.cancelled);
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Save changes to Puzzle First ?"});
    EXPECT_EQ(PlacedWords(), std::vector<std::string>{"ZEBRA"});
    EXPECT_EQ(form.History.Count(), 1);

    dialogs.answers = {kAnswerNo};
    const BuildReport report = BuildPuzzleCommand(form, request, reports);
    EXPECT_TRUE(report.built);
    EXPECT_EQ(report.placed, 4);
    EXPECT_EQ(form.puzzle.WordCount, 4);
    EXPECT_EQ(form.puzzle.Cells[SquareAt(2, 2)].Letter, ' ');
    EXPECT_EQ(form.History.Count(), 2);
    UndoCommand(form);
    EXPECT_EQ(PlacedWords(), std::vector<std::string>{"ZEBRA"});
    EXPECT_EQ(form.puzzle.Cells[SquareAt(2, 2)].Letter, 'Z');
}

// A cancelled build leaves the grid and the history alone; kept words that leave no room give
// no step, and the result says that nothing can be added.
TEST_F(Building, ACancelledOrEmptyBuildChangesNothing) {
    UseList({"HORSE", "HAT", "ROT", "EGG"});
    reports.cancel = true;
    BuildRequest request = Request();
    request.keepWords = false;
    const BuildReport cancelled = BuildPuzzleCommand(form, request, reports);
    EXPECT_FALSE(cancelled.built);
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_GT(reports.advances, 0);
    EXPECT_EQ(form.puzzle.WordCount, 0);
    EXPECT_EQ(form.History.Count(), 0);

    reports.cancel = false;
    for (int row = 1; row <= kRows; ++row)
        Place(std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ").substr(row - 1, 20),
              SquareAt(row, 1), true);
    const int steps = form.History.Count();
    for (const bool all : {true, false}) {
        SCOPED_TRACE(all);
        BuildRequest kept = Request();
        kept.allWords = all;
        kept.namedWords = all ? "" : "horse\nhat\n";
        const BuildReport report = BuildPuzzleCommand(form, kept, reports);
        EXPECT_FALSE(report.built);
        EXPECT_TRUE(report.nothingAdded);
        EXPECT_EQ(report.placed, 0);
        EXPECT_EQ(PlacedMessage(report),
                  all ? "Placed 0 of 4 words: nothing can be added to the words in the grid."
                      : "Placed 0 of 2 words: nothing can be added to the words in the grid.");
        EXPECT_EQ(ListLeftOutMessage(report), all ? "4 words of the list did not go in." : "");
        EXPECT_EQ(form.History.Count(), steps);
        EXPECT_EQ(form.puzzle.WordCount, kRows);
    }
}

// All the words of a list are offered whatever its size, when it holds some.
TEST_F(Building, AllWordsAreOfferedForAnyListThatHoldsWords) {
    EXPECT_FALSE(AllWordsOffered(form));
    AddListWord("ONE", "");
    EXPECT_TRUE(AllWordsOffered(form));
    for (int i = 0; i < 600; ++i) AddListWord("W" + std::to_string(i), "");
    EXPECT_TRUE(AllWordsOffered(form));
}

// The result line counts the words asked for and those placed, names the layout when one was
// made, and takes the singular for one word.
TEST(BuildMessages, TheResultLineAndTheRestOfTheList) {
    struct Case {
        const char* name;
        BuildReport report;
        std::string placed;
        std::string rest;
    };
    auto report = [](bool built, bool all, bool fill, int offered, int placed, int fromList,
                     int fromListPlaced, std::uint32_t seed) {
        BuildReport r;
        r.built = built;
        r.allWords = all;
        r.fill = fill;
        r.offered = offered;
        r.placed = placed;
        r.fromList = fromList;
        r.fromListPlaced = fromListPlaced;
        r.seed = seed;
        return r;
    };
    const Case cases[] = {
        {"typed", report(true, false, false, 20, 19, 0, 0, 3), "Placed 19 of 20 words (layout 3).",
         ""},
        {"typed and the fill", report(true, false, true, 6, 5, 900, 96, 1),
         "Placed 5 of 6 words you typed and 96 from the list (layout 1).",
         "804 more words of the list did not go in."},
        {"one word", report(true, true, false, 1, 1, 0, 0, 1), "Placed 1 of 1 word (layout 1).",
         ""},
        {"the whole list", report(true, true, false, 63733, 106, 0, 0, 2),
         "Placed 106 of 63733 words (layout 2).", "63627 words of the list did not go in."},
        {"one word of the list out", report(true, true, false, 2, 1, 0, 0, 2),
         "Placed 1 of 2 words (layout 2).", "1 word of the list did not go in."},
        {"nothing built", report(false, false, false, 2, 0, 0, 0, 1), "Placed 0 of 2 words.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlacedMessage(c.report), c.placed);
        EXPECT_EQ(ListLeftOutMessage(c.report), c.rest);
    }
    EXPECT_EQ(LeftOutLine({"HORSE", "is named 3 times"}), "HORSE is named 3 times.");
    EXPECT_EQ(LeftOutErrorLine({"HORSE", "is named 3 times"}), "HORSE: is named 3 times");
}

// Each typed word is said once, as the list spells it when the list holds it, with the reason
// it is out; names find their list word as the import folds them; a word placed is named only
// when it was typed more than once.
TEST_F(Building, EachTypedWordLeftOutHasItsReason) {
    AddListWord("HORSE", "Steed");
    AddListWord("NAIVE", "Green");
    AddListWord("HAT", "On a head");
    AddListWord("ROT", "Decay");
    AddListWord("OAT", "");  // no clue: the words with one go first
    AddListWord("CAF\xC9", "Coffee house");
    AddListWord("ICE CREAM", "Cold");
    AddListWord("ABCDEFGHIJKLMNOPQRSTU", "Too long");
    AddListWord("lamb", "Young sheep");
    AddListWord("JUMP", "Leap");  // no letter of the others
    struct Case {
        const char* name;
        std::string typed;
        std::vector<BuildLeftOut> leftOut;
        int offered;
        int placed;
    };
    const Case cases[] = {
        {"typed twice in mixed case, placed",
         "horse\nHORSE\nHorse\nhat\n",
         {{"HORSE", "is named 3 times"}},
         2,
         2},
        {"not in the list, said once however spelled",
         "moose\nMoose\nhorse\n",
         {{"moose", "is not in the word list"}},
         2,
         1},
        {"folded as the import folds",
         "na\xEFve\nnaive\nhorse\nrot\n",
         {{"NAIVE", "is named 2 times"}},
         3,
         3},
        {"a letter the grid cannot hold",
         "caf\xE9\nhorse\n",
         {{"CAF\xC3\x89", "holds \xC3\x89, which the grid cannot hold"}},
         2,
         1},
        {"a blank",
         "ICE CREAM\nhorse\n",
         {{"ICE CREAM", "holds a character other than a letter or a digit"}},
         2,
         1},
        {"too long",
         "abcdefghijklmnopqrstu\nhorse\n",
         {{"ABCDEFGHIJKLMNOPQRSTU", "is longer than a row of the grid"}},
         2,
         1},
        {"small letters",
         "lamb\nhorse\n",
         {{"lamb",
           "has small letters, which the grid shows as capitals: the puzzle check would not "
           "know the word"}},
         2,
         1},
        {"no letter shared",
         "jump\nhorse\nhat\n",
         {{"JUMP", "shares no letter with the other words"}},
         3,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.NewPuzzle();
        BuildRequest request = Request();
        request.allWords = false;
        request.namedWords = c.typed;
        const BuildReport report = BuildPuzzleCommand(form, request, reports);
        EXPECT_EQ(report.leftOut, c.leftOut);
        EXPECT_EQ(report.offered, c.offered);
        EXPECT_EQ(report.placed, c.placed);
        EXPECT_EQ(form.puzzle.WordCount, c.placed);
    }
}

// A typed word without a clue waits for those with one; when it stays out, its reason says so.
TEST_F(Building, AWordWithoutAClueSaysSo) {
    // AHB and CHD share only their H with HORSE and with each other: one of them can go in.
    AddListWord("HORSE", "Steed");
    AddListWord("AHB", "With a clue");
    AddListWord("CHD", "");
    BuildRequest request = Request();
    request.allWords = false;
    request.namedWords = "chd\nhorse\nahb\n";
    const BuildReport report = BuildPuzzleCommand(form, request, reports);
    EXPECT_EQ(report.placed, 2);
    EXPECT_EQ(report.leftOut,
              (std::vector<BuildLeftOut>{
                  {"CHD", "has no clue, and the words with a clue went in first"}}));
}

// Named words are looked up in the list and placed as the list holds them, with its clue, each
// once however often and however spelled it is named; a name counts once. Names the list does
// not hold are left out; small letters, which the puzzle check would not find in the grid, are
// left out with their reason.
TEST_F(Building, NamedWordsComeFromTheList) {
    UseList({"HORSE", "HAT", "ROT", "EGG", "lamb"});
    BuildRequest request = Request();
    request.allWords = false;
    request.namedWords = "horse\r\n  Hat \nmoose\n\nrot\nLAMB\nMoose\nHORSE\nmoose\nlamb\nhorse\n";
    const BuildReport report = BuildPuzzleCommand(form, request, reports);
    // HORSE, HAT, moose, ROT and lamb.
    EXPECT_EQ(report.offered, 5);
    EXPECT_EQ(report.placed, 3);
    EXPECT_EQ(report.leftOut,
              (std::vector<BuildLeftOut>{
                  {"HORSE", "is named 3 times"},
                  {"moose", "is not in the word list"},
                  {"lamb",
                   "has small letters, which the grid shows as capitals: the puzzle check would "
                   "not know the word"}}));
    std::vector<std::string> placed = PlacedWords();
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed, (std::vector<std::string>{"HAT", "HORSE", "ROT"}));
}

// With fill, the named words go in first and the list fills the grid around them; only the
// named words left out are named, and the list's other words are counted apart.
TEST_F(Building, NamedWordsThenTheFill) {
    UseList({"HORSE", "HAT", "ROT", "EGG", "SHOE", "TOE", "GOES", "HERO", "ARE", "STAR", "OAT"});
    BuildRequest request = Request();
    request.allWords = false;
    request.fill = true;
    request.namedWords = "star\nhorse\nSTAR\nzebra\n";
    const BuildReport report = BuildPuzzleCommand(form, request, reports);
    EXPECT_TRUE(report.built);
    // STAR, HORSE and zebra; the nine other words of the list.
    EXPECT_EQ(report.offered, 3);
    EXPECT_EQ(report.placed, 2);
    EXPECT_EQ(report.fromList, 9);
    EXPECT_GE(report.fromListPlaced, 4);
    EXPECT_EQ(PlacedMessage(report), "Placed 2 of 3 words you typed and " +
                                         std::to_string(report.fromListPlaced) +
                                         " from the list (layout 1).");
    EXPECT_EQ(report.leftOut, (std::vector<BuildLeftOut>{{"STAR", "is named 2 times"},
                                                         {"zebra", "is not in the word list"}}));
    const std::vector<std::string> placed = PlacedWords();
    ASSERT_GE(placed.size(), 2u);
    EXPECT_EQ(std::set<std::string>(placed.begin(), placed.begin() + 2),
              (std::set<std::string>{"HORSE", "STAR"}));
    EXPECT_EQ(static_cast<int>(placed.size()), 2 + report.fromListPlaced);
    EXPECT_TRUE(CheckPuzzle(form));
}

// A list of 100,000 words, all of them or as many typed: a cancel at the first report, in the
// reading of the words, ends the build there and leaves the grid byte for byte as it was.
TEST_F(Building, ACancelWhileReadingABigListLeavesTheGridAsItWas) {
    std::string typed;
    for (int i = 0; i < 100'000; ++i) {
        // In sorted order, so that the list takes each at its end.
        char word[8];
        std::snprintf(word, sizeof word, "W%06d", i);
        AddListWord(word, "");
        typed += std::string(word) + "\n";
    }
    Place("WAGON", SquareAt(4, 4), true);
    const std::string before = SavedBytes("before.tgp");
    const Puzzle grid = form.puzzle;
    for (const bool all : {true, false}) {
        SCOPED_TRACE(all);
        BuildRequest request = Request();
        request.allWords = all;
        request.namedWords = all ? "" : typed;
        request.fill = !all;
        reports.cancel = true;
        reports.advances = 0;
        EXPECT_FALSE(BuildPuzzleCommand(form, request, reports).built);
        EXPECT_EQ(reports.advances, 1);
        EXPECT_EQ(SavedBytes("after.tgp"), before);
        EXPECT_EQ(std::memcmp(&grid.Cells, &form.puzzle.Cells, sizeof grid.Cells), 0);
    }
}

// Each Another Layout is a step of its own, built on the grid as it stood before the first
// build (its own words kept): undo goes back through the layouts, redo forward again.
TEST_F(Building, EachAnotherLayoutIsAStepOfItsOwn) {
    UseList({"HORSE", "HAT", "ROT", "EGG", "SHOE", "TOE", "GOES", "HERO", "ARE", "STAR"});
    Place("OTHER", SquareAt(8, 8), true);
    const std::string start = Grid();
    const int steps = form.History.Count();
    BuildRequest request = Request();
    BuildReport report = BuildPuzzleCommand(form, request, reports);
    ASSERT_TRUE(report.built);
    std::vector<std::string> layouts = {start, Grid()};
    for (std::uint32_t seed = 2; seed <= 3; ++seed) {
        request.seed = seed;
        report = AnotherLayoutCommand(form, request, report.step, reports);
        ASSERT_TRUE(report.built);
        EXPECT_EQ(report.seed, seed);
        EXPECT_TRUE(IsLastStep(form, report.step));
        EXPECT_EQ(form.puzzle.Words[0].WordText(), "OTHER");
        EXPECT_TRUE(CheckPuzzle(form));
        layouts.push_back(Grid());
    }
    EXPECT_EQ(form.History.Count(), steps + 3);
    EXPECT_NE(layouts[2], layouts[1]);
    EXPECT_NE(layouts[3], layouts[2]);
    for (int back = 2; back >= 0; --back) {
        UndoCommand(form);
        EXPECT_EQ(Grid(), layouts[static_cast<std::size_t>(back)]) << back;
    }
    for (int on = 1; on <= 3; ++on) {
        RedoCommand(form);
        EXPECT_EQ(Grid(), layouts[static_cast<std::size_t>(on)]) << on;
    }
}

// Another Layout goes only while the last step of the history is the build it replaces.
TEST_F(Building, AnotherLayoutOnlyAfterItsBuild) {
    UseList({"HORSE", "HAT", "ROT", "EGG", "SHOE", "TOE"});
    BuildRequest request = Request();
    const BuildReport first = BuildPuzzleCommand(form, request, reports);
    ASSERT_TRUE(first.built);
    const std::string built = Grid();
    UndoCommand(form);
    EXPECT_FALSE(IsLastStep(form, first.step));
    request.seed = 2;
    EXPECT_FALSE(AnotherLayoutCommand(form, request, first.step, reports).built);
    EXPECT_EQ(form.puzzle.WordCount, 0);
    RedoCommand(form);
    EXPECT_TRUE(IsLastStep(form, first.step));
    Place("QUIZ", SquareAt(1, 1), true);
    EXPECT_FALSE(IsLastStep(form, first.step));
    EXPECT_FALSE(AnotherLayoutCommand(form, request, first.step, reports).built);
    EXPECT_EQ(form.History.Count(), 2);
    EXPECT_FALSE(IsLastStep(form, 0));
}

// A cancel during Build or Another Layout leaves the grid, the history, the result shown and
// Another Layout as they were before the command, and says so.
TEST_F(Building, ACancelNeverLosesALayout) {
    UseList({"HORSE", "HAT", "ROT", "EGG", "SHOE", "TOE", "GOES", "HERO", "ARE", "STAR"});
    BuildSession session;
    session.Build(form, Request(), reports);
    ASSERT_TRUE(session.CanBuildAnotherLayout(form));
    session.AnotherLayout(form, Request(), reports);
    ASSERT_EQ(session.nextSeed(), 3u);
    const std::string grid = Grid();
    const std::string saved = SavedBytes("layout.tgp");
    const std::string result = session.result();
    EXPECT_NE(result.find("(layout 2)"), std::string::npos) << result;
    const std::vector<std::string> details = session.details();
    const int steps = form.History.Count(), index = form.History.Index();
    const std::string undo = form.History.UndoCaption();

    reports.cancel = true;
    for (const bool another : {true, false}) {
        SCOPED_TRACE(another);
        if (another) {
            session.AnotherLayout(form, Request(), reports);
        } else {
            session.Build(form, Request(), reports);
        }
        EXPECT_EQ(Grid(), grid);
        EXPECT_EQ(SavedBytes("after.tgp"), saved);
        EXPECT_EQ(form.History.Count(), steps);
        EXPECT_EQ(form.History.Index(), index);
        EXPECT_EQ(form.History.UndoCaption(), undo);
        EXPECT_EQ(session.result(), result);
        EXPECT_EQ(session.details(), details);
        EXPECT_EQ(session.note(), "Cancelled: the grid is as it was.");
        EXPECT_TRUE(session.CanBuildAnotherLayout(form));
        EXPECT_EQ(session.nextSeed(), 3u);
    }
    // The next Another Layout goes on from there, and the note goes.
    reports.cancel = false;
    session.AnotherLayout(form, Request(), reports);
    EXPECT_NE(session.result().find("(layout 3)"), std::string::npos) << session.result();
    EXPECT_EQ(session.note(), "");
    // Undo goes back through the session's layouts, each of which Another Layout may replace;
    // before the first, it may not.
    UndoCommand(form);
    EXPECT_EQ(Grid(), grid);
    EXPECT_TRUE(session.CanBuildAnotherLayout(form));
    UndoCommand(form);
    EXPECT_TRUE(session.CanBuildAnotherLayout(form));
    UndoCommand(form);
    EXPECT_EQ(form.puzzle.WordCount, 0);
    EXPECT_FALSE(session.CanBuildAnotherLayout(form));
}

// Build with typed words asks for them when none are typed, and changes nothing.
TEST_F(Building, BuildAsksForTypedWords) {
    UseList({"HORSE", "HAT"});
    BuildSession session;
    BuildRequest request = Request();
    request.allWords = false;
    request.namedWords = " \r\n\n";
    session.Build(form, request, reports);
    EXPECT_EQ(session.note(), "Type the words to build, one a line.");
    EXPECT_EQ(session.result(), "");
    EXPECT_EQ(form.History.Count(), 0);
    EXPECT_EQ(reports.advances, 0);
}

}  // namespace
}  // namespace tg::test
