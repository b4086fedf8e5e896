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
    EXPECT_EQ(report.placed + static_cast<int>(report.leftOut.size()), 6);
    EXPECT_GE(report.placed, 5);
    EXPECT_EQ(PlacedMessage(report), "Placed " + std::to_string(report.placed) + " of 6 words.");
    EXPECT_EQ(form.puzzle.WordCount, 1 + report.placed);
    EXPECT_EQ(form.puzzle.CurCell, cursor);
    EXPECT_TRUE(form.PuzzleChanged);
    EXPECT_EQ(form.History.Count(), 1);
    EXPECT_EQ(form.History.UndoCaption(), "&Undo Build Puzzle");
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
    EXPECT_FALSE(BuildPuzzleCommand(form, request, reports).built);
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

// A cancelled build, and one that can place nothing, leave the grid and the history alone.
TEST_F(Building, ACancelledOrEmptyBuildChangesNothing) {
    UseList({"HORSE", "HAT", "ROT", "EGG"});
    reports.cancel = true;
    BuildRequest request = Request();
    request.keepWords = false;
    EXPECT_FALSE(BuildPuzzleCommand(form, request, reports).built);
    EXPECT_GT(reports.advances, 0);
    EXPECT_EQ(form.puzzle.WordCount, 0);
    EXPECT_EQ(form.History.Count(), 0);

    reports.cancel = false;
    for (int row = 1; row <= kRows; ++row)
        Place(std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJ").substr(row - 1, 20),
              SquareAt(row, 1), true);
    const int steps = form.History.Count();
    const BuildReport report = BuildPuzzleCommand(form, Request(), reports);
    EXPECT_FALSE(report.built);
    EXPECT_EQ(report.placed, 0);
    EXPECT_EQ(report.leftOut.size(), 4u);
    EXPECT_EQ(form.History.Count(), steps);
    EXPECT_EQ(form.puzzle.WordCount, kRows);
}

// All the words of a list are offered whatever its size, when it holds some.
TEST_F(Building, AllWordsAreOfferedForAnyListThatHoldsWords) {
    EXPECT_FALSE(AllWordsOffered(form));
    AddListWord("ONE", "");
    EXPECT_TRUE(AllWordsOffered(form));
    for (int i = 0; i < 600; ++i) AddListWord("W" + std::to_string(i), "");
    EXPECT_TRUE(AllWordsOffered(form));
}

// Named words are looked up in the list without regard to case and placed as the list holds
// them, with its clue, each once however often it is named. A name counts once however often it
// is typed, case for case: a second spelling of a placed word is in the puzzle already, and one
// of a word left out shares its reason. Names the list does not hold are left out; small
// letters, which the puzzle check would not find in the grid, are left out with their reason.
TEST_F(Building, NamedWordsComeFromTheList) {
    UseList({"HORSE", "HAT", "ROT", "EGG", "lamb"});
    BuildRequest request = Request();
    request.allWords = false;
    request.namedWords =
        "horse\r\n  Hat \nmoose\n\nrot\nLAMB\nMoose\nHORSE\nmoose\nlamb\nhorse\n";
    const BuildReport report = BuildPuzzleCommand(form, request, reports);
    // horse, Hat, moose, rot, LAMB, Moose, HORSE and lamb.
    EXPECT_EQ(report.offered, 8);
    EXPECT_EQ(report.placed, 3);
    const std::string smallLetters =
        " has small letters, which the grid shows as capitals: the puzzle check would not know "
        "the word.";
    EXPECT_EQ(report.leftOut, (std::vector<BuildLeftOut>{{"lamb", smallLetters},
                                                         {"HORSE", " is in the puzzle already."},
                                                         {"lamb", smallLetters},
                                                         {"moose", " is not in the word list."},
                                                         {"Moose", " is not in the word list."}}));
    std::vector<std::string> placed = PlacedWords();
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed, (std::vector<std::string>{"HAT", "HORSE", "ROT"}));
}

// With fill, the named words go in first and the list fills the grid around them; only the
// named words left out are named, and the count takes in the whole list once and each name.
TEST_F(Building, NamedWordsThenTheFill) {
    UseList({"HORSE", "HAT", "ROT", "EGG", "SHOE", "TOE", "GOES", "HERO", "ARE", "STAR", "OAT"});
    BuildRequest request = Request();
    request.allWords = false;
    request.fill = true;
    request.namedWords = "star\nhorse\nSTAR\nzebra\n";
    const BuildReport report = BuildPuzzleCommand(form, request, reports);
    EXPECT_TRUE(report.built);
    // The eleven words of the list, STAR beside star, and zebra.
    EXPECT_EQ(report.offered, 13);
    EXPECT_GE(report.placed, 6);
    EXPECT_EQ(report.leftOut,
              (std::vector<BuildLeftOut>{{"STAR", " is in the puzzle already."},
                                         {"zebra", " is not in the word list."}}));
    const std::vector<std::string> placed = PlacedWords();
    ASSERT_GE(placed.size(), 2u);
    EXPECT_EQ(std::set<std::string>(placed.begin(), placed.begin() + 2),
              (std::set<std::string>{"HORSE", "STAR"}));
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

// Another Layout takes the last build back and builds with the next seed: still one step of
// the history, and another arrangement.
TEST_F(Building, AnotherLayoutReplacesTheLastBuild) {
    UseList({"HORSE", "HAT", "ROT", "EGG", "SHOE", "TOE", "GOES", "HERO", "ARE", "STAR"});
    BuildRequest request = Request();
    ASSERT_TRUE(BuildPuzzleCommand(form, request, reports).built);
    const std::string first = SavedBytes("first.tgp");
    ASSERT_TRUE(AnotherLayoutCommand(form, request, reports).built);
    EXPECT_EQ(request.seed, 2u);
    EXPECT_EQ(form.History.Index(), 1);
    EXPECT_NE(SavedBytes("second.tgp"), first);
    EXPECT_TRUE(CheckPuzzle(form));
    UndoCommand(form);
    EXPECT_EQ(form.puzzle.WordCount, 0);
}

}  // namespace
}  // namespace tg::test
