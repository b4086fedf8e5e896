#include <gtest/gtest.h>

#include "commands/clue_commands.h"
#include "commands/word_list_commands.h"
#include "commands/word_list_editor_commands.h"
#include "form_fixture.h"
#include "mini_wordnet.h"
#include "model/undo_commands.h"
#include "model/word_list_editor.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

constexpr const char* kCatClue = "Feline mammal usually having thick soft fur";

class ClueCommandsTest : public FormTest {
  protected:
    ClueCommandsTest() { SmallWordNet().Write(dir.path()); }
    void AddWord(const std::string& word, const std::string& clue = "") {
        form.List1.Add(word, form.ClueCount);
        form.StoreClue(form.ClueCount, clue);
        ++form.ClueCount;
    }
    std::string ClueOf(const std::string& word) const {
        for (int i = 0; i < form.List1.Count(); ++i)
            if (form.List1.Text(i) == word)
                return std::string(
                    form.ListClues[static_cast<std::size_t>(form.List1.ItemData(i))]);
        return "(no such word)";
    }
    std::string GridClue(int word) const {
        return std::string(Trim(form.puzzle.Words[word].ClueField()));
    }
    std::vector<std::string> Words(const SuggestClues& s) const {
        std::vector<std::string> words;
        for (int i = 0; i < s.RowCount(); ++i) words.emplace_back(s.Word(i));
        return words;
    }

    TempDir dir;
    WordNet wordnet{dir.path()};
    ClueFinder finder{wordnet};
};

TEST_F(ClueCommandsTest, RowsOfEachScopeAreFilledOnlyWhenAskedFor) {
    AddWord("CAT");
    AddWord("ORBIT", "Path of a planet");
    AddWord("CATS");
    AddWord("DOG");
    Place("ORBIT", 1, true);
    SuggestClues s(form, finder);
    EXPECT_EQ(Words(s), (std::vector<std::string>{"CAT", "CATS", "DOG"}));
    EXPECT_EQ(wordnet.LookUps(), 0u);
    EXPECT_FALSE(wordnet.Loaded());
    s.SetScope(SuggestScope::kAll);
    EXPECT_EQ(Words(s), (std::vector<std::string>{"CAT", "CATS", "DOG", "ORBIT"}));
    EXPECT_EQ(s.CurrentClue(3), "Path of a planet");
    s.SetScope(SuggestScope::kInGrid);
    EXPECT_EQ(Words(s), (std::vector<std::string>{"ORBIT"}));
    EXPECT_EQ(wordnet.LookUps(), 0u);

    s.SetScope(SuggestScope::kWithoutClue);
    const SuggestionRow& cat = s.Row(0);
    EXPECT_EQ(wordnet.LookUps(), 1u);
    EXPECT_TRUE(s.Filled(0));
    EXPECT_FALSE(s.Filled(1));
    EXPECT_EQ(cat.clue, kCatClue);
    EXPECT_TRUE(cat.take);
    EXPECT_EQ(cat.candidates.size(), 6u);
    s.Row(0);
    EXPECT_EQ(wordnet.LookUps(), 1u);
    // Candidates of a base form only: offered, labelled, never filled in.
    const SuggestionRow& cats = s.Row(1);
    EXPECT_EQ(cats.clue, "");
    EXPECT_FALSE(cats.take);
    ASSERT_FALSE(cats.candidates.empty());
    EXPECT_EQ(cats.candidates.front(), (ClueCandidate{kCatClue, "CAT"}));
    const SuggestionRow& dog = s.Row(2);
    EXPECT_TRUE(dog.candidates.empty());
    EXPECT_FALSE(dog.take);
}

TEST_F(ClueCommandsTest, ApplyGivesTheListAndTheGridTheTickedCluesAsOneUndoStep) {
    AddWord("CAT");
    AddWord("ORBIT");
    AddWord("GUY");
    PlaceWithClue("CAT", "", 1, true);
    PlaceWithClue("ORBIT", "Kept as it is", 41, true);
    PlaceWithClue("GUY", "", 81, true);
    const int stepsBefore = form.History.Count();
    form.PuzzleChanged = false;
    SuggestClues s(form, finder, SuggestScope::kAll);
    ASSERT_EQ(Words(s), (std::vector<std::string>{"CAT", "GUY", "ORBIT"}));
    s.Row(0);
    s.Row(1).clue = "A fellow";  // edited in its box
    s.Row(2).take = false;       // unticked
    EXPECT_EQ(s.Apply(), 2u);
    EXPECT_EQ(ClueOf("CAT"), kCatClue);
    EXPECT_EQ(ClueOf("GUY"), "A fellow");
    EXPECT_EQ(ClueOf("ORBIT"), "");
    EXPECT_TRUE(form.WordListChanged);
    EXPECT_EQ(GridClue(0), kCatClue);
    EXPECT_EQ(GridClue(1), "Kept as it is");
    EXPECT_EQ(GridClue(2), "A fellow");
    EXPECT_TRUE(form.PuzzleChanged);
    ASSERT_EQ(form.History.Count(), stepsBefore + 1);
    EXPECT_EQ(form.History.UndoCaption(), "&Undo Suggest Clues");

    UndoCommand(form);
    EXPECT_EQ(GridClue(0), "");
    EXPECT_EQ(GridClue(2), "");
    EXPECT_EQ(GridClue(1), "Kept as it is");
    // The list keeps its clues: its changes are not in the undo history.
    EXPECT_EQ(ClueOf("CAT"), kCatClue);
    RedoCommand(form);
    EXPECT_EQ(GridClue(0), kCatClue);
    EXPECT_EQ(GridClue(2), "A fellow");
}

TEST_F(ClueCommandsTest, RowsNeverShownApplyTheirFirstSuggestion) {
    for (const char* word : {"CAT", "CATS", "GUY", "ORBIT"}) AddWord(word);
    SuggestClues s(form, finder);
    s.Row(2).take = false;  // GUY, shown and unticked
    EXPECT_EQ(s.Apply(), 2u);
    EXPECT_EQ(ClueOf("CAT"), kCatClue);
    EXPECT_EQ(ClueOf("CATS"), "");
    EXPECT_EQ(ClueOf("GUY"), "");
    EXPECT_EQ(ClueOf("ORBIT"), "The path described by one celestial body");
}

TEST_F(ClueCommandsTest, ApplyThatChangesNoGridClueIsNoUndoStep) {
    AddWord("CAT");
    PlaceWithClue("CAT", "Own clue", 1, true);
    SuggestClues s(form, finder);
    s.Row(0);
    EXPECT_EQ(s.Apply(), 1u);
    EXPECT_EQ(GridClue(0), "Own clue");
    EXPECT_EQ(form.History.Count(), 1);  // the placement only
    EXPECT_EQ(ClueOf("CAT"), kCatClue);

    // Nothing ticked: nothing changes.
    form.WordListChanged = false;
    SuggestClues none(form, finder);
    EXPECT_EQ(none.RowCount(), 0);
    EXPECT_EQ(none.Apply(), 0u);
    EXPECT_FALSE(form.WordListChanged);
}

TEST_F(ClueCommandsTest, TakeAllFirstSuggestionsTicksEveryRowWithOne) {
    for (const char* word : {"CAT", "CATS", "DOG", "GUY", "ORBIT", "ICECREAM"}) AddWord(word);
    SuggestClues s(form, finder);
    FakeProgress progress;
    EXPECT_TRUE(s.TakeAllFirst(progress));
    EXPECT_EQ(progress.labels, (std::vector<std::string>{kTakingCluesLabel}));
    EXPECT_GE(progress.advances, 2);
    // Rows not shown keep their other candidates unlooked-up.
    EXPECT_FALSE(s.Filled(0));
    std::vector<bool> taken;
    for (int i = 0; i < s.RowCount(); ++i) taken.push_back(s.Row(i).take);
    EXPECT_EQ(taken, (std::vector<bool>{true, false, false, true, true, true}));
    EXPECT_EQ(s.Row(5).clue, "The path described by one celestial body");
    EXPECT_EQ(s.Apply(), 4u);
    EXPECT_EQ(ClueOf("ICECREAM"), "Frozen dessert containing cream and sugar");
    EXPECT_EQ(ClueOf("CATS"), "");

    FakeProgress cancelled;
    cancelled.cancel = true;
    SuggestClues again(form, finder, SuggestScope::kAll);
    EXPECT_FALSE(again.TakeAllFirst(cancelled));
}

TEST_F(ClueCommandsTest, TheEditorTakesAppliedCluesAsItsChangesAndExitWritesThem) {
    const std::string path = dir.File("words.tgl");
    MiniWordNet::WriteFile(path, "\"CAT\",\"\"\r\n\"DOG\",\"Barks\"\r\n");
    dialogs.fileAnswers.push_back(FileChoice{path, "words.tgl"});
    OpenWordFile(form);
    ASSERT_EQ(form.List1.Count(), 2);
    WordListEditor editor(form);
    OpenWordListEditor(editor);
    SuggestClues s(form, finder);
    s.Row(0);
    s.Apply();
    EXPECT_TRUE(editor.HoldsUnwrittenChanges());
    EXPECT_TRUE(form.WordListChanged);
    ExitWordListEditor(editor);
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes, 1 << 20));
    // The editor holds its words and clues in capitals.
    EXPECT_EQ(bytes,
              "\"CAT\",\"FELINE MAMMAL USUALLY HAVING THICK SOFT FUR\"\r\n"
              "\"DOG\",\"BARKS\"\r\n");
}

TEST_F(ClueCommandsTest, SaveWordListWritesAppliedClues) {
    AddWord("CAT");
    SuggestClues s(form, finder);
    s.Row(0);
    s.Apply();
    const std::string path = dir.File("saved.tgl");
    ASSERT_TRUE(WriteWordList(form, path));
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(path, bytes, 1 << 20));
    // Save Word List writes the word and its clue on lines of their own.
    EXPECT_EQ(bytes, "\"CAT\"\r\n\"" + std::string(kCatClue) + "\"\r\n");
}

TEST_F(ClueCommandsTest, GiveFirstCluesFillsEmptyCluesOrAll) {
    AddWord("CAT");
    AddWord("GUY", "Own clue");
    AddWord("CATS");
    EXPECT_EQ(GiveFirstClues(form, finder, false), 1u);
    EXPECT_EQ(ClueOf("CAT"), kCatClue);
    EXPECT_EQ(ClueOf("GUY"), "Own clue");
    EXPECT_EQ(ClueOf("CATS"), "");
    EXPECT_TRUE(form.WordListChanged);
    EXPECT_EQ(GiveFirstClues(form, finder, true), 2u);
    EXPECT_EQ(ClueOf("GUY"), "An informal term for a youth or man");
}

TEST_F(ClueCommandsTest, TheClueBoxOffersTheClickedWordsCandidates) {
    AddWord("CATS");
    AddWord("ORBIT");
    EXPECT_TRUE(ClueBoxSuggestions(form, finder).empty());
    form.List1Index = 1;
    form.ClickList1();
    const std::vector<ClueCandidate> orbit = ClueBoxSuggestions(form, finder);
    ASSERT_EQ(orbit.size(), 8u);
    EXPECT_EQ(orbit[3].text, "Sphere");
    TakeClueBoxSuggestion(form, orbit[3].text);
    EXPECT_EQ(form.ClueText, "Sphere");
    form.DblClickList1();
    EXPECT_EQ(GridClue(0), "Sphere");
    form.List1Index = 0;
    form.ClickList1();
    EXPECT_EQ(ClueBoxSuggestions(form, finder).front().Label(), "as CAT");
}

TEST_F(ClueCommandsTest, WithoutTheDictionaryNothingIsSuggested) {
    AddWord("CAT");
    WordNet missing(dir.File("nowhere"));
    ClueFinder none(missing);
    EXPECT_FALSE(none.Available());
    SuggestClues s(form, none);
    EXPECT_TRUE(s.Row(0).candidates.empty());
    EXPECT_EQ(GiveFirstClues(form, none, true), 0u);
    EXPECT_FALSE(form.WordListChanged);
}

}  // namespace
}  // namespace tg::test
