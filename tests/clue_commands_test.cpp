/*
 * Exercises the Suggest Clues commands against a small dictionary written into a temporary
 * directory. It checks which words each scope lists, when rows are looked up, and how ticked,
 * chosen and typed clues reach the word list and the grid through Apply. It also covers Take all
 * first suggestions, Give first clues, the clue box menu, closing, and a missing dictionary. Words
 * go straight into List1, each with a slot in ListClues. Row indices follow the listed words,
 * which come out in alphabetical order.
 */
#include <gtest/gtest.h>

#include <functional>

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

// CAT's first draft from the small dictionary; several tests expect it both in the list and in the
// grid.
constexpr const char* kCatClue = "Feline mammal usually having thick soft fur";

// A form of its own for each case of a table.
struct CaseForm {
    // Each word's item data is the index of its slot in ListClues, and its clue is stored in that
    // slot before ClueCount moves on. Startup is given a directory that does not exist.
    explicit CaseForm(std::initializer_list<std::pair<const char*, const char*>> words) {
        Startup(form, "/nonexistent-start-dir");
        for (const auto& [word, clue] : words) {
            form.List1.Add(word, form.ClueCount);
            form.StoreClue(form.ClueCount++, clue);
        }
    }
    // Reads the clue through the item's data, not through the item's position, since the two
    // differ once the list is sorted.
    std::string ClueOf(int item) const {
        return std::string(form.ListClues[static_cast<std::size_t>(form.List1.ItemData(item))]);
    }

    FakeDialogs dialogs;
    RecordingSurface surface;
    // Declared after dialogs and surface, so both are built before the form that takes them.
    MainForm form{dialogs, surface};
};

class ClueCommandsTest : public FormTest {
  protected:
    // The dictionary files are written in the body, after wordnet and finder were built on the
    // directory. The tests that follow see Loaded() false until a row is first looked up.
    ClueCommandsTest() { SmallWordNet().Write(dir.path()); }
    void AddWord(const std::string& word, const std::string& clue = "") {
        form.List1.Add(word, form.ClueCount);
        form.StoreClue(form.ClueCount, clue);
        ++form.ClueCount;
    }
    // The marker text makes a missing word fail the comparison instead of reading a wrong slot.
    std::string ClueOf(const std::string& word) const {
        for (int i = 0; i < form.List1.Count(); ++i)
            if (form.List1.Text(i) == word)
                return std::string(
                    form.ListClues[static_cast<std::size_t>(form.List1.ItemData(i))]);
        return "(no such word)";
    }
    // The index is the puzzle's word in placement order: placing CAT, ORBIT and GUY makes them
    // words 0, 1 and 2.
    std::string GridClue(int word) const {
        return std::string(Trim(form.puzzle.Words[word].ClueField()));
    }
    std::vector<std::string> Words(const SuggestClues& s) const {
        std::vector<std::string> words;
        for (int i = 0; i < s.RowCount(); ++i) words.emplace_back(s.Word(i));
        return words;
    }

    // Members are built in this order: the directory, then the dictionary on its path, then the
    // finder on the dictionary.
    TempDir dir;
    WordNet wordnet{dir.path()};
    ClueFinder finder{wordnet};
};

// The default scope lists only words without a clue, sorted: CAT, DOG and TERMS, without ORBIT.
// Listing rows and changing scope do no lookup. Row(i) looks up only row i, once.
TEST_F(ClueCommandsTest, RowsOfEachScopeAreFilledOnlyWhenAskedFor) {
    AddWord("CAT");
    AddWord("ORBIT", "Path of a planet");
    AddWord("TERMS");
    AddWord("DOG");
    Place("ORBIT", 1, true);
    SuggestClues s(form, finder);
    EXPECT_EQ(Words(s), (std::vector<std::string>{"CAT", "DOG", "TERMS"}));
    EXPECT_EQ(wordnet.LookUps(), 0u);
    EXPECT_FALSE(wordnet.Loaded());
    s.SetScope(SuggestScope::kAll);
    EXPECT_EQ(Words(s), (std::vector<std::string>{"CAT", "DOG", "ORBIT", "TERMS"}));
    EXPECT_EQ(s.CurrentClue(2), "Path of a planet");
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
    EXPECT_EQ(cat.candidates.size(), 5u);
    s.Row(0);
    // A second Row(0) reuses the filled row, so the lookup count stays at 1.
    EXPECT_EQ(wordnet.LookUps(), 1u);
    const SuggestionRow& dog = s.Row(1);
    EXPECT_TRUE(dog.candidates.empty());
    EXPECT_FALSE(dog.take);
    // Drafts that define a base form only: offered, labelled, never filled in.
    const SuggestionRow& terms = s.Row(2);
    EXPECT_EQ(terms.clue, "");
    EXPECT_FALSE(terms.take);
    ASSERT_FALSE(terms.candidates.empty());
    EXPECT_EQ(terms.candidates.front(),
              (ClueCandidate{"A word or phrase used in a particular field", "TERM"}));
}

TEST_F(ClueCommandsTest, ApplyGivesTheListAndTheGridTheTickedCluesAsOneUndoStep) {
    AddWord("CAT");
    AddWord("ORBIT");
    AddWord("GUY");
    // CAT, ORBIT and GUY go into the grid at cells 1, 41 and 81, so they become grid words 0, 1
    // and 2.
    PlaceWithClue("CAT", "", 1, true);
    PlaceWithClue("ORBIT", "Kept as it is", 41, true);
    PlaceWithClue("GUY", "", 81, true);
    const int stepsBefore = form.History.Count();
    form.PuzzleChanged = false;
    SuggestClues s(form, finder, SuggestScope::kAll);
    // Under kAll, rows are CAT, GUY and ORBIT. Row 0 is shown with its first draft, row 1 (GUY)
    // has its text edited, and row 2 (ORBIT) is unticked.
    ASSERT_EQ(Words(s), (std::vector<std::string>{"CAT", "GUY", "ORBIT"}));
    s.Row(0);
    s.Row(1).clue = "A fellow";  // edited in its box
    s.Row(2).take = false;       // unticked
    // 2 is the number of clues given: CAT's draft and GUY's text. ORBIT's list clue stays empty,
    // and its grid clue keeps its own text.
    EXPECT_EQ(s.Apply(), 2u);
    EXPECT_EQ(ClueOf("CAT"), kCatClue);
    EXPECT_EQ(ClueOf("GUY"), "A fellow");
    EXPECT_EQ(ClueOf("ORBIT"), "");
    EXPECT_TRUE(form.WordListChanged);
    EXPECT_EQ(GridClue(0), kCatClue);
    EXPECT_EQ(GridClue(1), "Kept as it is");
    EXPECT_EQ(GridClue(2), "A fellow");
    EXPECT_TRUE(form.PuzzleChanged);
    // The grid changes of one Apply make exactly one history step.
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

// Sorted rows are CAT, GUY, ORBIT and TERMS. CAT and ORBIT are never shown and still get their
// first draft. TERMS has only base-form drafts, so it gets nothing: 2 clues.
TEST_F(ClueCommandsTest, RowsNeverShownApplyTheirFirstSuggestion) {
    for (const char* word : {"CAT", "TERMS", "GUY", "ORBIT"}) AddWord(word);
    SuggestClues s(form, finder);
    s.Row(1).take = false;  // GUY, shown and unticked
    EXPECT_EQ(s.Apply(), 2u);
    EXPECT_EQ(ClueOf("CAT"), kCatClue);
    EXPECT_EQ(ClueOf("TERMS"), "");
    EXPECT_EQ(ClueOf("GUY"), "");
    EXPECT_EQ(ClueOf("ORBIT"), "The path described by one celestial body");
}

// The list clue changes, but the grid word already has its own clue. The history therefore keeps
// only the placement step.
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
    // CAT now has a clue, so the default scope lists no rows, and Apply leaves WordListChanged
    // false.
    SuggestClues none(form, finder);
    EXPECT_EQ(none.RowCount(), 0);
    EXPECT_EQ(none.Apply(), 0u);
    EXPECT_FALSE(form.WordListChanged);
}

// Sorted rows are CAT, DOG, GUY, ICECREAM, ORBIT and TERMS. DOG has no draft and TERMS has only
// base-form drafts, so those two stay unticked and Apply gives 4 clues.
TEST_F(ClueCommandsTest, TakeAllFirstSuggestionsTicksEveryRowWithOne) {
    for (const char* word : {"CAT", "TERMS", "DOG", "GUY", "ORBIT", "ICECREAM"}) AddWord(word);
    SuggestClues s(form, finder);
    FakeProgress progress;
    EXPECT_TRUE(s.TakeAllFirst(progress));
    EXPECT_EQ(progress.labels, (std::vector<std::string>{kTakingCluesLabel}));
    EXPECT_GE(progress.advances, 2);
    // Rows not shown keep their other candidates unlooked-up.
    EXPECT_FALSE(s.Filled(0));
    std::vector<bool> taken;
    // Calling Row here fills each row, after Filled(0) was checked.
    for (int i = 0; i < s.RowCount(); ++i) taken.push_back(s.Row(i).take);
    EXPECT_EQ(taken, (std::vector<bool>{true, false, true, true, true, false}));
    EXPECT_EQ(s.Row(4).clue, "The path described by one celestial body");
    EXPECT_EQ(s.Apply(), 4u);
    // The definition's cream is part of the answer.
    EXPECT_EQ(ClueOf("ICECREAM"), "Frozen dessert");
    EXPECT_EQ(ClueOf("TERMS"), "");

    FakeProgress cancelled;
    cancelled.cancel = true;
    SuggestClues again(form, finder, SuggestScope::kAll);
    // A progress that asks to cancel makes TakeAllFirst return false.
    EXPECT_FALSE(again.TakeAllFirst(cancelled));
}

TEST_F(ClueCommandsTest, TheEditorTakesAppliedCluesAsItsChangesAndExitWritesThem) {
    const std::string path = dir.File("words.tgl");
    // Each line of the word file is a quoted word, a comma and a quoted clue, ending in CR LF. CAT
    // starts with an empty clue.
    MiniWordNet::WriteFile(path, "\"CAT\",\"\"\r\n\"DOG\",\"Barks\"\r\n");
    dialogs.fileAnswers.push_back(FileChoice{path, "words.tgl"});
    OpenWordFile(form);
    ASSERT_EQ(form.List1.Count(), 2);
    WordListEditor editor(form);
    OpenWordListEditor(editor);
    SuggestClues s(form, finder);
    s.Row(0);
    s.Apply();
    // The applied clue counts as an unwritten change of the open editor, so exiting writes the
    // file.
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

// With false, only empty clues are filled: CAT gets one, GUY keeps its own, and TERMS has no draft
// of its own, so 1 clue. With true, GUY's clue is replaced and CAT's is given again, so 2 clues.
TEST_F(ClueCommandsTest, GiveFirstCluesFillsEmptyCluesOrAll) {
    AddWord("CAT");
    AddWord("GUY", "Own clue");
    AddWord("TERMS");
    EXPECT_EQ(GiveFirstClues(form, finder, false), 1u);
    EXPECT_EQ(ClueOf("CAT"), kCatClue);
    EXPECT_EQ(ClueOf("GUY"), "Own clue");
    EXPECT_EQ(ClueOf("TERMS"), "");
    EXPECT_TRUE(form.WordListChanged);
    EXPECT_EQ(GiveFirstClues(form, finder, true), 2u);
    EXPECT_EQ(ClueOf("GUY"), "An informal term for a youth or man");
}

// Sorted list: DOG, ORBIT, TERMS. The menu lists the clicked word's drafts, enabled, and marks the
// one whose text the clue box holds.
TEST_F(ClueCommandsTest, TheClueBoxMenuOffersTheClickedWordsDraftsAndMarksTheOneItHolds) {
    AddWord("TERMS");
    AddWord("DOG");
    AddWord("ORBIT");
    // No word clicked yet: the menu says what to do, and the dictionary is not read.
    const std::vector<ClueBoxEntry> none = ClueBoxMenuEntries(form, finder);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].caption, "Click a word in a list first");
    EXPECT_FALSE(none[0].enabled);
    EXPECT_FALSE(wordnet.Loaded());

    form.List1Index = 0;  // DOG: not in the dictionary
    form.ClickList1();
    const std::vector<ClueBoxEntry> dog = ClueBoxMenuEntries(form, finder);
    ASSERT_EQ(dog.size(), 1u);
    EXPECT_EQ(dog[0].caption, "No suggestion found");
    EXPECT_FALSE(dog[0].enabled);

    form.List1Index = 1;
    form.ClickList1();
    const std::vector<ClueCandidate> drafts = finder.Candidates("ORBIT");
    ASSERT_GE(drafts.size(), 4u);
    // Builds the menu afresh from the box's current text on each call.
    auto marks = [&] {
        std::vector<bool> marked;
        for (const ClueBoxEntry& e : ClueBoxMenuEntries(form, finder)) marked.push_back(e.marked);
        return marked;
    };
    std::vector<bool> expected(drafts.size(), false);
    EXPECT_EQ(marks(), expected);  // the box is empty
    const std::vector<ClueBoxEntry> orbit = ClueBoxMenuEntries(form, finder);
    EXPECT_EQ(orbit[2].caption, "Sphere");
    EXPECT_TRUE(orbit[2].enabled);
    TakeClueBoxSuggestion(form, orbit[2].clue);
    EXPECT_EQ(form.ClueText, "Sphere");
    expected[2] = true;
    EXPECT_EQ(marks(), expected);
    // Trailing blanks still count as holding the draft, but any other edit does not.
    form.ClueText = "Sphere  ";  // blanks typed after it
    EXPECT_EQ(marks(), expected);
    form.ClueText = "Spheres";  // edited: no draft is held
    expected[2] = false;
    EXPECT_EQ(marks(), expected);
    form.ClueText = "Sphere";
    // Double-clicking places the clicked word with the box's text as its grid clue.
    form.DblClickList1();
    EXPECT_EQ(GridClue(0), "Sphere");

    // A draft of a base form: its text alone goes into the box, its label shows beside it.
    form.List1Index = 2;
    form.ClickList1();
    const std::vector<ClueBoxEntry> terms = ClueBoxMenuEntries(form, finder);
    const ClueCandidate first = finder.Candidates("TERMS").front();
    ASSERT_FALSE(first.baseForm.empty());
    EXPECT_EQ(first.Label(), "defines TERM");
    // The caption is the text, three blanks, and the label in parentheses. Only the text is the
    // clue taken.
    EXPECT_EQ(terms.front().caption, first.text + "   (" + first.Label() + ")");
    EXPECT_EQ(terms.front().clue, first.text);
}

TEST_F(ClueCommandsTest, TextsSayHowManyInTheRightNumber) {
    const struct {
        std::size_t n;
        const char* drafts;
        const char* gave;
    } cases[] = {
        {0, "0 drafts", "Gave clues to 0 words."},
        {1, "1 draft", "Gave clues to 1 word."},
        {2, "2 drafts", "Gave clues to 2 words."},
        {12, "12 drafts", "Gave clues to 12 words."},
    };
    // Only a count of exactly 1 takes the singular; 0, 2 and 12 take the plural.
    for (const auto& c : cases) {
        EXPECT_EQ(DraftCountText(c.n), c.drafts);
        EXPECT_EQ(GaveCluesText(c.n), c.gave);
    }
}

TEST_F(ClueCommandsTest, ARowHasMoreDraftsWhenItsDropDownOffersAnotherText) {
    const ClueCandidate a{"Feline", ""};
    const ClueCandidate b{"Kind of feline", ""};
    const ClueCandidate aOfBase{"Feline", "CAT"};
    const struct {
        std::vector<ClueCandidate> candidates;
        std::string clue;
        bool more;
    } cases[] = {
        {{}, "", false},
        {{}, "Typed", false},
        {{a}, "Feline", false},
        {{a}, "", true},
        {{a}, "Typed", true},
        {{a, b}, "Feline", true},
        {{a, b}, "Kind of feline", true},
        {{a, aOfBase}, "Feline", false},
        {{aOfBase}, "", true},
    };
    // MoreDrafts is true when the drop-down offers a text other than the box's. For example, {a}
    // with the box holding "Feline" gives false, and {a, aOfBase} with the same box also gives
    // false, since both share one text.
    for (const auto& c : cases) {
        SuggestionRow row;
        row.candidates = c.candidates;
        row.clue = c.clue;
        EXPECT_EQ(row.MoreDrafts(), c.more) << c.candidates.size() << " drafts, box " << c.clue;
    }
}

// Sorted rows are CAT, CATS, GUY, ICECREAM and ORBIT. Choose sets a row's text and ticks it, even
// for a base form's draft. TakeAllFirst changes only ICECREAM, which was shown and left as it was.
TEST_F(ClueCommandsTest, TakeAllFirstSuggestionsLeavesTheRowsTheUserChose) {
    for (const char* word : {"CAT", "CATS", "GUY", "ICECREAM", "ORBIT"}) AddWord(word);
    SuggestClues s(form, finder);
    ASSERT_EQ(Words(s), (std::vector<std::string>{"CAT", "CATS", "GUY", "ICECREAM", "ORBIT"}));
    const std::string catSecond = s.Row(0).candidates.at(1).text;
    const std::string catsDraft = s.Row(1).candidates.at(0).text;
    s.Choose(0, catSecond);   // CAT: another draft chosen in the drop-down
    s.Choose(1, catsDraft);   // CATS: a base form's draft, which is never ticked for the user
    s.Choose(2, "A fellow");  // GUY: typed
    s.Row(3);                 // ICECREAM: shown, left as it is
    s.Tick(4, false);         // ORBIT: unticked, never shown in full
    FakeProgress progress;
    ASSERT_TRUE(s.TakeAllFirst(progress));
    EXPECT_EQ(s.Row(0).clue, catSecond);
    EXPECT_EQ(s.Row(1).clue, catsDraft);
    EXPECT_TRUE(s.Row(1).take);
    EXPECT_EQ(s.Row(2).clue, "A fellow");
    EXPECT_FALSE(s.Row(4).take);
    EXPECT_EQ(s.Row(3).clue, finder.FirstOwnCandidate("ICECREAM"));
    // 4 clues: CAT, CATS, GUY and ICECREAM. ORBIT stays unticked and empty.
    EXPECT_EQ(s.Apply(), 4u);
    EXPECT_EQ(ClueOf("CAT"), catSecond);
    EXPECT_EQ(ClueOf("CATS"), catsDraft);
    EXPECT_EQ(ClueOf("GUY"), "A fellow");
    EXPECT_EQ(ClueOf("ORBIT"), "");
}

// Under the default scope, rows are CAT and GUY, since ORBIT has a clue. Choices belong to words,
// not to row positions: under kInGrid, row 0 is GUY and still holds "A fellow".
TEST_F(ClueCommandsTest, ChangingTheWordsShownKeepsTheRowsChosen) {
    AddWord("CAT");
    AddWord("GUY");
    AddWord("ORBIT", "Path of a planet");
    PlaceWithClue("GUY", "", 1, true);
    SuggestClues s(form, finder);
    const std::string catSecond = s.Row(0).candidates.at(1).text;
    s.Choose(0, catSecond);
    s.Choose(1, "A fellow");
    s.SetScope(SuggestScope::kAll);
    ASSERT_EQ(Words(s), (std::vector<std::string>{"CAT", "GUY", "ORBIT"}));
    EXPECT_EQ(s.Row(0).clue, catSecond);
    EXPECT_EQ(s.Row(1).clue, "A fellow");
    // A word that has a clue is offered a draft but keeps its clue unless ticked.
    EXPECT_EQ(s.Row(2).clue, finder.FirstOwnCandidate("ORBIT"));
    EXPECT_FALSE(s.Row(2).take);
    s.Tick(2, true);
    s.SetScope(SuggestScope::kInGrid);
    ASSERT_EQ(Words(s), (std::vector<std::string>{"GUY"}));
    EXPECT_EQ(s.Row(0).clue, "A fellow");
    s.SetScope(SuggestScope::kWithoutClue);
    EXPECT_EQ(s.Row(0).clue, catSecond);
    // Apply gives the clues chosen while other words were shown too.
    s.SetScope(SuggestScope::kInGrid);
    // 3 clues: CAT and ORBIT are given their clues although only GUY is shown.
    EXPECT_EQ(s.Apply(), 3u);
    EXPECT_EQ(ClueOf("CAT"), catSecond);
    EXPECT_EQ(ClueOf("GUY"), "A fellow");
    EXPECT_EQ(GridClue(0), "A fellow");
    EXPECT_EQ(ClueOf("ORBIT"), finder.FirstOwnCandidate("ORBIT"));
}

// Under kAll, CAT and ORBIT have their own clues and stay unticked, so they keep them. GUY, never
// shown, gets its first draft: 1 clue. Default drafts are not counted as choices.
TEST_F(ClueCommandsTest, WordsWithAClueKeepItUnlessTheirRowIsTicked) {
    AddWord("CAT", "Own clue");
    AddWord("GUY");
    AddWord("ORBIT", "Path of a planet");
    SuggestClues s(form, finder, SuggestScope::kAll);
    s.Row(0);  // shown, unticked; the others never shown
    EXPECT_FALSE(s.Row(0).take);
    EXPECT_FALSE(s.HasUnappliedChoices());
    EXPECT_EQ(s.Apply(), 1u);
    EXPECT_EQ(ClueOf("CAT"), "Own clue");
    EXPECT_EQ(ClueOf("GUY"), finder.FirstOwnCandidate("GUY"));
    EXPECT_EQ(ClueOf("ORBIT"), "Path of a planet");
}

TEST_F(ClueCommandsTest, AfterApplyTheWordsGivenAClueLeaveTheViewOfWordsWithoutOne) {
    for (const char* word : {"CAT", "TERMS", "DOG", "ORBIT"}) AddWord(word);
    SuggestClues s(form, finder);
    // Row 2 is ORBIT in the sorted CAT, DOG, ORBIT, TERMS, so only CAT is given a clue.
    s.Tick(2, false);
    EXPECT_EQ(s.Apply(), 1u);
    // Setting the same scope lists the words again, so CAT, which now has a clue, leaves the view,
    // and ORBIT moves to row 1.
    s.SetScope(s.scope());
    EXPECT_EQ(Words(s), (std::vector<std::string>{"DOG", "ORBIT", "TERMS"}));
    EXPECT_FALSE(s.Row(1).take);  // ORBIT keeps its row as it was
}

// Only what Apply would still change counts as choices not applied.
TEST_F(ClueCommandsTest, ChoicesNotAppliedAreThoseApplyWouldStillGive) {
    const struct {
        const char* what;
        std::function<void(SuggestClues&)> act;
        bool unapplied;
    } cases[] = {
        {"rows shown as they came",
         [](SuggestClues& s) {
             s.Row(0);
             s.Row(1);
         },
         false},
        {"another draft chosen",
         [](SuggestClues& s) { s.Choose(0, s.Row(0).candidates.at(1).text); }, true},
        {"a text typed", [](SuggestClues& s) { s.Choose(1, "A fellow"); }, true},
        {"the first draft chosen again", [](SuggestClues& s) { s.Choose(0, s.Row(0).clue); },
         false},
        {"a row unticked", [](SuggestClues& s) { s.Tick(0, false); }, false},
        {"the box emptied", [](SuggestClues& s) { s.Choose(0, ""); }, false},
        {"a word's own clue typed", [](SuggestClues& s) { s.Choose(2, "Path of a planet"); },
         false},
        {"a row with a clue ticked", [](SuggestClues& s) { s.Tick(2, true); }, true},
        {"Take all first suggestions",
         [](SuggestClues& s) {
             FakeProgress progress;
             s.TakeAllFirst(progress);
         },
         true},
        {"a choice applied",
         [](SuggestClues& s) {
             s.Choose(1, "A fellow");
             s.Apply();
         },
         false},
        {"a choice, then another word shown",
         [](SuggestClues& s) {
             s.Choose(1, "A fellow");
             s.SetScope(SuggestScope::kInGrid);
         },
         true},
    };
    for (const auto& c : cases) {
        // Under kAll, rows are CAT, GUY and ORBIT. Each case has a fresh form, so a case's Apply
        // cannot change the lists of the next; the finder is shared.
        CaseForm lists({{"CAT", ""}, {"GUY", ""}, {"ORBIT", "Path of a planet"}});
        SuggestClues s(lists.form, finder, SuggestScope::kAll);
        c.act(s);
        EXPECT_EQ(s.HasUnappliedChoices(), c.unapplied) << c.what;
    }
}

TEST_F(ClueCommandsTest, ClosingWithChoicesNotAppliedAsksToApplyThem) {
    const struct {
        int answer;
        bool closes;
        bool applied;
    } cases[] = {
        {kAnswerYes, true, true},
        {kAnswerNo, true, false},
        {kAnswerCancel, false, false},
    };
    // Close asks only when a choice is unapplied. Yes applies and closes, No closes without
    // applying, and Cancel keeps the window open with nothing applied.
    for (const auto& c : cases) {
        CaseForm lists({{"GUY", ""}});
        SuggestClues s(lists.form, finder);
        s.Row(0);
        EXPECT_TRUE(s.Close());  // nothing chosen: no question
        EXPECT_TRUE(lists.dialogs.boxes.empty());
        s.Choose(0, "A fellow");
        lists.dialogs.answers.push_back(c.answer);
        EXPECT_EQ(s.Close(), c.closes) << c.answer;
        ASSERT_EQ(lists.dialogs.boxes.size(), 1u);
        EXPECT_EQ(lists.dialogs.boxes[0].text, "Apply the clues you chose?");
        EXPECT_EQ(lists.dialogs.boxes[0].style & 7, kYesNoCancel);
        EXPECT_EQ(lists.ClueOf(0), c.applied ? "A fellow" : "") << c.answer;
        EXPECT_EQ(lists.form.WordListChanged, c.applied) << c.answer;
    }
}

// A dictionary on a path with no files gives no candidates. GiveFirstClues with true then changes
// nothing.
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
