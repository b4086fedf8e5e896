#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "commands/word_list_commands.h"
#include "commands/word_list_editor_commands.h"
#include "fakes.h"
#include "form_fixture.h"
#include "model/word_list_editor.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

class EditorTest : public FormTest {
  protected:
    // Open Word File of a file that holds these bytes.
    void OpenFile(const std::string& name, const std::string& bytes) {
        WriteBytes(dir.File(name), bytes);
        OpenFile(name);
    }
    void OpenFile(const std::string& name) {
        dialogs.fileAnswers.push_back(FileChoice{dir.File(name), name});
        OpenWordFile(form);
    }
    void Add(const std::string& word, const std::string& clue) {
        editor.TxtAnswer = word;
        editor.TxtClue = clue;
        editor.ClickAdd();
    }
    void Select(int i) {
        editor.List1Index = i;
        editor.ClickList1();
    }
    void DoubleClick(int i) {
        editor.List1Index = i;
        editor.DblClickList1();
    }
    // The words of each list with their clues, in list order.
    Pairs EditorPairs() const {
        Pairs pairs;
        for (int i = 0; i < editor.List1.Count(); ++i)
            pairs.emplace_back(editor.List1.Text(i), editor.List2.Text(editor.List1.ItemData(i)));
        return pairs;
    }
    Pairs MainPairs() const {
        Pairs pairs;
        for (int i = 0; i < form.List1.Count(); ++i)
            pairs.emplace_back(form.List1.Text(i),
                               form.ListClues[static_cast<std::size_t>(form.List1.ItemData(i))]);
        return pairs;
    }
    static Pairs InCapitals(Pairs pairs) {
        for (auto& [word, clue] : pairs) {
            word = Upper(word);
            clue = Upper(clue);
        }
        return pairs;
    }
    // The two lists hold the same words at the same positions, each with the same clue. Only
    // a shown editor can change or write its lists: a hidden one whose main list was replaced
    // holds nothing until it is opened again.
    void ExpectInStep(const std::string& when) const {
        if (!editor.Visible && editor.List1.Count() == 0 && editor.List2.Count() == 0) return;
        EXPECT_EQ(InCapitals(EditorPairs()), InCapitals(MainPairs())) << when;
    }

    TempDir dir;
    WordListEditor editor{form};
};

TEST_F(EditorTest, OpeningAFileShowsItInCapitals) {
    OpenFile("pets.tgl", "\"dog\",\"barks\"\r\n\"cat\",\"small pet\"\r\n");
    OpenWordListEditor(editor);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(EditorPairs(), (Pairs{{"CAT", "SMALL PET"}, {"DOG", "BARKS"}}));
    // The main window keeps them as read; ItemData of the editor indexes its clues by file order.
    EXPECT_EQ(MainPairs(), (Pairs{{"cat", "small pet"}, {"dog", "barks"}}));
    EXPECT_EQ(editor.List1.ItemData(0), 1);
    EXPECT_EQ(editor.Caption, "Edit Words and Clues... " + dir.File("pets.tgl"));
    EXPECT_TRUE(editor.Visible);
    EXPECT_FALSE(form.WordListChanged);
}

TEST_F(EditorTest, OpeningEmptiesTheBoxesAndClearsTheChangeFlag) {
    OpenFile("pets.tgl", "\"CAT\",\"PET\"\r\n");
    editor.TxtAnswer = "OLD";
    editor.TxtClue = "OLD";
    editor.LblClue = "OLD";
    form.WordListChanged = true;
    OpenWordListEditor(editor);
    EXPECT_EQ(editor.TxtAnswer, "");
    EXPECT_EQ(editor.TxtClue, "");
    EXPECT_EQ(editor.LblClue, "");
    EXPECT_FALSE(form.WordListChanged);
    EXPECT_TRUE(editor.FocusOnAnswer);
}

TEST_F(EditorTest, AFileWhoseLastWordHasNoClue) {
    OpenFile("cut.tgl", "\"B\",\"BEE\"\r\n\"A\",\"AY\"\r\n\"C\"\r\n");
    dialogs.boxes.clear();
    OpenWordListEditor(editor);
    EXPECT_EQ(dialogs.Texts(),
              std::vector<std::string>{dir.File("cut.tgl") +
                                       "\rAn error occured while reading from this file.\r"
                                       "The file may have been corrupted at some time."});
    EXPECT_EQ(EditorPairs(), (Pairs{{"A", "AY"}, {"B", "BEE"}}));
    EXPECT_TRUE(editor.Visible);
    ExpectInStep("cut short");
}

// A file that can no longer be read: the message, and the editor as it was, still in step.
TEST_F(EditorTest, AFileThatCannotBeReadLeavesTheEditorAsItWas) {
    OpenFile("pets.tgl", "\"CAT\",\"PET\"\r\n");
    OpenWordListEditor(editor);
    editor.Visible = false;
    std::filesystem::remove(dir.File("pets.tgl"));
    OpenWordListEditor(editor);
    EXPECT_EQ(dialogs.Texts(),
              std::vector<std::string>{dir.File("pets.tgl") +
                                       "\rAn error occured while reading from this file.\r"
                                       "The file may have been corrupted at some time."});
    EXPECT_FALSE(editor.Visible);
    EXPECT_EQ(EditorPairs(), (Pairs{{"CAT", "PET"}}));
}

TEST_F(EditorTest, OpeningWithoutAFile) {
    OpenWordListEditor(editor);
    EXPECT_EQ(editor.Caption, "Edit Words and Clues... ");
    EXPECT_EQ(editor.List1.Count(), 0);
    EXPECT_TRUE(editor.Visible);
    // The words added stay once each, each with its own clue, however often it opens.
    Add("dog", "barks");
    Add("ant", "insect");
    OpenWordListEditor(editor);
    OpenWordListEditor(editor);
    EXPECT_EQ(EditorPairs(), (Pairs{{"ANT", "INSECT"}, {"DOG", "BARKS"}}));
    ExpectInStep("reopened");
    // Words from the main list come unchanged, not in capitals.
    form.StoreClue(form.ClueCount, "pet");
    form.List1.Add("cat", form.ClueCount++);
    OpenWordListEditor(editor);
    EXPECT_EQ(EditorPairs(), (Pairs{{"ANT", "INSECT"}, {"cat", "pet"}, {"DOG", "BARKS"}}));
}

TEST_F(EditorTest, AddStoresTheWordInBothLists) {
    OpenFile("zoo.tgl", "\"EMU\",\"BIRD\"\r\n\"ZEBRA\",\"STRIPES\"\r\n");
    OpenWordListEditor(editor);
    Add("cat", "small pet");
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(EditorPairs(), (Pairs{{"CAT", "SMALL PET"}, {"EMU", "BIRD"}, {"ZEBRA", "STRIPES"}}));
    ExpectInStep("after Add");
    // The editor's clue comes third, the main list's at ClueCount.
    EXPECT_EQ(editor.List1.ItemData(0), 2);
    EXPECT_EQ(form.List1.ItemData(0), 2);
    EXPECT_EQ(form.ClueCount, 3);
    EXPECT_TRUE(form.WordListChanged);
    EXPECT_EQ(editor.TxtAnswer, "");
    EXPECT_EQ(editor.TxtClue, "");
    // The new word can be placed at once, with its clue.
    form.List1Index = 0;
    form.ClickList1();
    EXPECT_EQ(form.ClueText, "SMALL PET");
}

TEST_F(EditorTest, AddRefusesAnEmptyBoxAndAWordTheListHolds) {
    OpenFile("pets.tgl", "\"CAT\",\"PET\"\r\n");
    OpenWordListEditor(editor);
    struct Case {
        std::string word, clue, message;
    };
    const Case cases[] = {
        {"", "SOME CLUE", kBothNeededMessage},
        {"DOG", "", kBothNeededMessage},
        {"cat", "ANOTHER", kWordExistsMessage},
        {" CAT ", "ANOTHER", kWordExistsMessage},
    };
    for (const Case& c : cases) {
        dialogs.boxes.clear();
        Add(c.word, c.clue);
        ASSERT_EQ(dialogs.Texts(), std::vector<std::string>{c.message}) << c.word;
        EXPECT_EQ(dialogs.boxes[0].style, kOkOnly);
        EXPECT_EQ(dialogs.boxes[0].title, "TESSAGRAM");
        EXPECT_EQ(EditorPairs(), (Pairs{{"CAT", "PET"}}));
        EXPECT_EQ(form.List1.Count(), 1);
        EXPECT_FALSE(form.WordListChanged);
    }
}

// Edit mode survives a click on another word; the changed word keeps its place, out of order.
TEST_F(EditorTest, EditModeReplacesTheDoubleClickedWord) {
    OpenFile("pets.tgl", "\"CAT\",\"PET\"\r\n\"DOG\",\"BARKS\"\r\n\"ANT\",\"INSECT\"\r\n");
    OpenWordListEditor(editor);
    DoubleClick(1);
    EXPECT_TRUE(editor.EditMode);
    EXPECT_EQ(editor.EditIndex, 1);
    EXPECT_EQ(editor.EditClueIndex, 0);
    EXPECT_EQ(editor.TxtAnswer, "CAT");
    EXPECT_EQ(editor.TxtClue, "PET");
    EXPECT_EQ(editor.LblClue, "PET");
    Select(2);
    EXPECT_EQ(editor.LblClue, "BARKS");
    EXPECT_EQ(editor.TxtAnswer, "");
    EXPECT_TRUE(editor.EditMode);
    Add("ZEBRA", "STRIPES");
    EXPECT_FALSE(editor.EditMode);
    EXPECT_EQ(editor.LblClue, "STRIPES");
    EXPECT_EQ(EditorPairs(), (Pairs{{"ANT", "INSECT"}, {"ZEBRA", "STRIPES"}, {"DOG", "BARKS"}}));
    ExpectInStep("after the change");
    // A word may be changed into one the list holds already.
    DoubleClick(0);
    Add("DOG", "AGAIN");
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(EditorPairs(), (Pairs{{"DOG", "AGAIN"}, {"ZEBRA", "STRIPES"}, {"DOG", "BARKS"}}));
    // A new word lands at the same place in both lists, whatever their order.
    Add("EMU", "BIRD");
    ExpectInStep("a new word in a list out of order");
}

// After a word changed in place is written, the file's order is no longer the list's: the
// editor opens again on the main window's order, in capitals as from the file.
// A Delete above the double-clicked word moves the words under edit mode: the next Add
// changes the word now at the edit position, and the clue it stores is that word's own, in
// both lists; the double-clicked word keeps its clue.
TEST_F(EditorTest, EditModeAcrossADeleteKeepsEachWordsOwnClue) {
    OpenFile("pets.tgl",
             "\"ANT\",\"INSECT\"\r\n\"CAT\",\"PET\"\r\n\"DOG\",\"BARKS\"\r\n\"EMU\",\"BIRD\"\r\n");
    OpenWordListEditor(editor);
    DoubleClick(2);  // DOG
    Select(0);
    editor.ClickDelete();  // ANT: EMU moves to position 2
    Add("DINGO", "WILD DOG");
    const Pairs expected{{"CAT", "PET"}, {"DOG", "BARKS"}, {"DINGO", "WILD DOG"}};
    EXPECT_EQ(EditorPairs(), expected);
    EXPECT_EQ(MainPairs(), expected);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(EditorTest, AReopenedEditorKeepsTheOrderOfTheMainList) {
    OpenFile("pets.tgl", "\"cat\",\"pet\"\r\n\"dog\",\"barks\"\r\n\"ant\",\"insect\"\r\n");
    OpenWordListEditor(editor);
    DoubleClick(1);
    Add("ZEBRA", "STRIPES");
    ExitWordListEditor(editor);
    OpenWordListEditor(editor);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(EditorPairs(), (Pairs{{"ANT", "INSECT"}, {"ZEBRA", "STRIPES"}, {"DOG", "BARKS"}}));
    EXPECT_EQ(MainPairs(), (Pairs{{"ant", "insect"}, {"ZEBRA", "STRIPES"}, {"dog", "barks"}}));
}

TEST_F(EditorTest, DeleteRemovesTheSelectedWordFromBothLists) {
    OpenFile("pets.tgl", "\"CAT\",\"PET\"\r\n\"DOG\",\"BARKS\"\r\n\"ANT\",\"INSECT\"\r\n");
    OpenWordListEditor(editor);
    editor.ClickDelete();  // nothing selected
    EXPECT_EQ(editor.List1.Count(), 3);
    EXPECT_FALSE(form.WordListChanged);

    DoubleClick(2);
    editor.TxtAnswer = "DINGO";
    Select(1);
    editor.TxtClue = "TYPED";
    editor.ClickDelete();
    EXPECT_EQ(EditorPairs(), (Pairs{{"ANT", "INSECT"}, {"DOG", "BARKS"}}));
    ExpectInStep("after Delete");
    EXPECT_TRUE(form.WordListChanged);
    // The clue stays behind; boxes, label and edit mode are untouched.
    EXPECT_EQ(editor.List2.Count(), 3);
    EXPECT_EQ(form.ClueCount, 3);
    EXPECT_EQ(editor.TxtClue, "TYPED");
    EXPECT_EQ(editor.LblClue, "PET");
    EXPECT_TRUE(editor.EditMode);
}

TEST_F(EditorTest, ExitWritesOnePairALine) {
    OpenFile("pets.tgl", "\"dog\"\r\n\"barks, loudly\"\r\n\"cat\"\r\n\"small pet\"\r\n");
    OpenWordListEditor(editor);
    Add("ant", "insect 7");
    ExitWordListEditor(editor);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(ReadBytes(dir.File("pets.tgl")),
              "\"ANT\",\"INSECT 7\"\r\n\"CAT\",\"SMALL PET\"\r\n\"DOG\",\"BARKS, LOUDLY\"\r\n");
    EXPECT_FALSE(editor.Visible);
    EXPECT_TRUE(form.WordListChanged);  // the exit prompt still offers to save
}

TEST_F(EditorTest, ExitWithoutChangesOrWithoutAFileWritesNothing) {
    const std::string bytes = "\"dog\"\r\n\"barks\"\r\n";
    OpenFile("pets.tgl", bytes);
    OpenWordListEditor(editor);
    ExitWordListEditor(editor);
    EXPECT_EQ(ReadBytes(dir.File("pets.tgl")), bytes);
    EXPECT_FALSE(editor.Visible);

    form.WordListPath.clear();
    OpenWordListEditor(editor);
    Add("CAT", "PET");
    ExitWordListEditor(editor);
    EXPECT_FALSE(editor.Visible);
    EXPECT_EQ(ReadBytes(dir.File("pets.tgl")), bytes);
    EXPECT_EQ(form.List1.Count(), 2);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A write that fails part-way: the message names the file, the old file stays whole and the

// Bringing the shown editor forward with Edit word list refills it, but the words added
// before are still to be written: Exit writes them and the exit routine knows of them.
TEST_F(EditorTest, ReopeningKeepsChangesThatNoExitHasWritten) {
    OpenFile("pets.tgl", "\"DOG\",\"BARKS\"\r\n");
    OpenWordListEditor(editor);
    Add("ANT", "INSECT");
    OpenWordListEditor(editor);
    EXPECT_TRUE(form.WordListChanged);
    ExitWordListEditor(editor);
    EXPECT_EQ(ReadBytes(dir.File("pets.tgl")), "\"ANT\",\"INSECT\"\r\n\"DOG\",\"BARKS\"\r\n");
    EXPECT_TRUE(form.WordListChanged);

    // Once written, a new opening starts unchanged again.
    OpenWordListEditor(editor);
    EXPECT_FALSE(form.WordListChanged);
}
// window stays open with both lists as they were.
TEST_F(EditorTest, ExitThatCannotWriteKeepsTheWindowAndTheOldFile) {
    const std::string bytes = "\"DOG\",\"BARKS\"\r\n";
    OpenFile("pets.tgl", bytes);
    OpenWordListEditor(editor);
    Add("CAT", std::string(50, 'P'));
    {
        FileSizeLimit limit(20);
        ExitWordListEditor(editor);
    }
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(
        dialogs.boxes[0].text.rfind(dir.File("pets.tgl") + "\rThis file could not be written: ", 0),
        0u);
    EXPECT_TRUE(editor.Visible);
    EXPECT_EQ(ReadBytes(dir.File("pets.tgl")), bytes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    ExpectInStep("after the failed write");
    // Once the file can be written, Exit writes it.
    ExitWordListEditor(editor);
    EXPECT_FALSE(editor.Visible);
    EXPECT_EQ(ReadBytes(dir.File("pets.tgl")),
              "\"CAT\",\"" + std::string(50, 'P') + "\"\r\n\"DOG\",\"BARKS\"\r\n");
}

// Every sequence of steps keeps the two lists alike, checked after each step, and Exit
// writes only the file of the list the editor shows.
TEST_F(EditorTest, TheListsStayInStep) {
    const std::string fileA = "\"cat\",\"pet\"\r\n\"ant\",\"insect\"\r\n\"dog\",\"barks\"\r\n";
    const std::string fileB = "\"EMU\",\"BIRD\"\r\n\"YAK\",\"OX\"\r\n";
    enum Step { kOpenA, kOpenB, kOpenNew, kEditor, kAdd, kDelete0, kEdit0, kExit, kTouchA };
    const char* names[] = {"Open A",   "Open B", "Open new", "editor",           "Add",
                           "Delete 0", "Edit 0", "Exit",     "A changed on disk"};
    const std::vector<std::vector<Step>> sequences = {
        {kEditor, kAdd, kAdd, kDelete0, kExit, kEditor, kAdd, kExit},
        {kOpenA, kEditor, kAdd, kOpenB, kAdd, kExit, kEditor, kDelete0},
        {kOpenA, kEditor, kAdd, kEditor, kAdd, kExit, kEditor, kDelete0, kExit},
        {kOpenA, kEditor, kEdit0, kExit, kEditor, kAdd, kDelete0, kExit, kEditor},
        {kOpenA, kEditor, kEdit0, kAdd, kEditor, kEdit0, kAdd, kExit, kOpenA, kEditor},
        {kOpenA, kTouchA, kEditor, kAdd, kExit, kOpenA, kEditor, kDelete0},
        {kOpenA, kEditor, kDelete0, kDelete0, kDelete0, kDelete0, kAdd, kExit, kEditor},
        {kEditor, kOpenA, kAdd, kOpenNew, kAdd, kExit, kOpenA, kEditor, kExit},
        {kOpenB, kEditor, kEdit0, kOpenA, kAdd, kEditor, kEdit0, kEditor, kExit},
    };
    int added = 0;
    for (std::size_t s = 0; s < sequences.size(); ++s) {
        WriteBytes(dir.File("a.tgl"), fileA);
        WriteBytes(dir.File("b.tgl"), fileB);
        std::filesystem::remove(dir.File("new.tgl"));
        form.List1.Clear();
        form.WordListPath.clear();
        editor.EditMode = false;
        OpenWordListEditor(editor);
        // An Add, a Delete or a change since a new list was read; an opening of the editor
        // clears it only when Exit has written every change since (or nothing was changed).
        bool changed = false;
        bool unwritten = false;  // the editor holds changes that no Exit has written
        std::string trail = "sequence " + std::to_string(s) + ":";
        for (const Step step : sequences[s]) {
            trail += std::string(" ") + names[step];
            const std::string shownFile = form.WordListPath;
            const std::string bBefore = ReadBytes(dir.File("b.tgl"));
            switch (step) {
                case kOpenA:
                    OpenFile("a.tgl");
                    changed = unwritten = false;
                    break;
                case kOpenB:
                    OpenFile("b.tgl");
                    changed = unwritten = false;
                    break;
                case kOpenNew:
                    OpenFile("new.tgl");
                    changed = unwritten = false;
                    break;
                case kEditor:
                    OpenWordListEditor(editor);
                    changed = unwritten;
                    EXPECT_EQ(form.WordListChanged, unwritten) << trail;
                    break;
                case kAdd:
                    ++added;
                    Add("W" + std::to_string(added), "CLUE " + std::to_string(added));
                    changed = unwritten = true;
                    break;
                case kDelete0:
                    if (editor.List1.Count() > 0) changed = unwritten = true;
                    editor.List1Index = 0;
                    editor.ClickDelete();
                    break;
                case kEdit0:
                    if (editor.List1.Count() == 0) break;
                    DoubleClick(0);
                    Add("ZZ" + std::to_string(++added), "CHANGED");
                    changed = unwritten = true;
                    break;
                case kExit:
                    ExitWordListEditor(editor);
                    if (changed && !shownFile.empty()) unwritten = false;
                    // Whatever Exit wrote went to the file of the list it shows.
                    if (shownFile != dir.File("b.tgl")) {
                        EXPECT_EQ(ReadBytes(dir.File("b.tgl")), bBefore) << trail;
                    }
                    break;
                case kTouchA:
                    WriteBytes(dir.File("a.tgl"), "\"GNU\",\"BEAST\"\r\n" + fileA);
                    break;
            }
            ExpectInStep(trail);
            if (step == kExit && changed && !shownFile.empty()) {
                // A changed list is written to its own file, word for word.
                std::string expected;
                for (const auto& [word, clue] : EditorPairs())
                    expected += "\"" + word + "\",\"" + clue + "\"\r\n";
                EXPECT_EQ(ReadBytes(shownFile), expected) << trail;
            }
        }
    }
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{});
}

}  // namespace
}  // namespace tg::test
