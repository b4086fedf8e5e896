/*
 * Drives the main form through the fixture's form, drawing surface and recorded message boxes. It
 * checks what startup shows with no settings file, what New clears and what it keeps, and how list
 * clicks pick an item's clue. It also checks how the clue table grows, and that found words keep
 * their own texts after the word list changes.
 */
#include "form_fixture.h"

#include <memory>

namespace tg::test {
namespace {

using MainFormTest = FormTest;

// With no settings file the form starts from built-in values. The settings path is the start
// folder joined with tessagram.cfg, and the search pattern is 20 stars, as many as the LblAcross
// count.
TEST_F(MainFormTest, StartupWithoutSettings) {
    EXPECT_EQ(form.Caption, "Tessagram");
    EXPECT_FALSE(form.PuzzleCommandsEnabled);
    EXPECT_EQ(form.LblAcross, "20");
    EXPECT_EQ(form.LblDown, "15");
    EXPECT_EQ(form.LblDirect, "Across selected");
    EXPECT_EQ(form.GridSize, 350);
    EXPECT_EQ(form.BackgroundStyle, 2);
    EXPECT_EQ(form.puzzle.GridColor, kBlack);
    EXPECT_EQ(form.SearchPattern, std::string(20, '*'));
    EXPECT_EQ(form.SettingsPath, "/nonexistent-start-dir/tessagram.cfg");
    EXPECT_EQ(form.StartDir, "/nonexistent-start-dir");
    EXPECT_FALSE(form.PuzzleChanged);
    EXPECT_TRUE(form.puzzle.AcrossOn);
    // Square 1 starts as the current square, highlighted cyan, while square 2 is drawn grey.
    EXPECT_EQ(surface.LastBoxOfSquare(1).value().fill, kCyan);
    EXPECT_EQ(surface.LastBoxOfSquare(2).value().fill, kGrey);
}

TEST_F(MainFormTest, NewOnAnUnchangedPuzzleEmptiesTheGridAndKeepsTheWordList) {
    form.StoreClue(0, "Barks");
    form.List1.Add("DOG", 0);
    Place("DOG", 30, false);
    // With PuzzleChanged false, New is expected to raise no message box at all.
    form.PuzzleChanged = false;
    form.PuzzlePath = "/tmp/p.tgp";
    form.Caption = "Tessagram     /tmp/p.tgp";
    form.PuzzleName = "p";
    form.ClueText = "kept";
    form.DesignerName = "Me";
    form.NewPuzzle();
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(form.puzzle.WordCount, 0);
    EXPECT_EQ(LetterAt(30), ' ');
    EXPECT_FALSE(form.PuzzleCommandsEnabled);
    EXPECT_TRUE(form.puzzle.AcrossOn);
    // After New the size labels carry a leading blank, unlike the startup text "20"; the
    // expectations hold both forms as they are.
    EXPECT_EQ(form.LblAcross, " 20");
    EXPECT_EQ(form.LblDown, " 15");
    EXPECT_EQ(form.LblDirect, "Across selected");
    EXPECT_EQ(form.PuzzlePath, "");
    EXPECT_EQ(form.Caption, "Tessagram");
    EXPECT_EQ(form.PuzzleName, "");
    // The word list, the clue text and the designer name survive New, while the grid, path,
    // caption and puzzle name are reset.
    EXPECT_EQ(form.List1.Count(), 1);
    EXPECT_EQ(form.ClueText, "kept");
    EXPECT_EQ(form.DesignerName, "Me");
}

// List1 keeps its items sorted, so index 0 is ICE CREAM, added second with clue 1. A click shows
// that item's clue in black in place of the red, and its length with the blank counted: 9 for ICE
// CREAM, 5 for ZEBRA.
TEST_F(MainFormTest, ListClickShowsTheItemsOwnClueAndLength) {
    form.StoreClue(0, "Striped horse");
    form.StoreClue(1, "Flightless bird");
    form.List1.Add("ZEBRA", 0);
    form.List1.Add("ICE CREAM", 1);
    form.ClueColor = kRed;
    form.List1Index = 0;
    form.ClickList1();
    EXPECT_EQ(form.ClueText, "Flightless bird");
    EXPECT_EQ(form.ClueColor, kBlack);
    EXPECT_EQ(form.LblAnswerLen, "Word Length = 9");
    form.List1Index = 1;
    form.ClickList1();
    EXPECT_EQ(form.ClueText, "Striped horse");
    EXPECT_EQ(form.LblAnswerLen, "Word Length = 5");
}

TEST_F(MainFormTest, PuzzleNameKeysMarkThePuzzleChanged) {
    form.PuzzleNameKeyPress();
    EXPECT_TRUE(form.PuzzleChanged);
}

// Reset(0) starts empty. Storing index 24 grows the table to 31, the first of 11, 21, 31 that
// exceeds 24, and entries already stored keep their text. A later store at a lower index leaves
// the size alone.
TEST_F(MainFormTest, ClueTableGrowsInStepsOfTenAndKeepsItsContents) {
    form.ListClues.Reset(0);
    for (int i = 0; i < 25; ++i) form.StoreClue(i, "c" + std::to_string(i));
    EXPECT_EQ(form.ListClues.size(), 31u);
    EXPECT_EQ(form.ListClues[0], "c0");
    EXPECT_EQ(form.ListClues[24], "c24");
    form.StoreClue(20, "again");  // never shrinks
    EXPECT_EQ(form.ListClues.size(), 31u);
    EXPECT_EQ(form.ListClues[24], "c24");
}

// A table filled at once has the size and the contents of one filled clue by clue.
TEST_F(MainFormTest, ClueTableFilledAtOnceGrowsAsOneByOne) {
    // Each pair is a clue count and the size expected. The highest index stored, count minus one,
    // picks the first of 11, 21, 31 beyond it, so 10 clues fit in 11 and the eleventh needs 21.
    const std::pair<std::size_t, std::size_t> sizes[] = {{0, 11},  {1, 11},  {10, 11},
                                                         {11, 21}, {20, 21}, {21, 31}};
    for (const auto& [count, size] : sizes) {
        // The texts live in a shared vector; the table is handed views into it together with the
        // vector as their owner.
        auto owner = std::make_shared<std::vector<std::string>>();
        std::vector<std::string_view> clues;
        for (std::size_t i = 0; i < count; ++i) owner->push_back("c" + std::to_string(i));
        for (const std::string& clue : *owner) clues.push_back(clue);
        ClueTable atOnce;
        atOnce.Assign(clues, owner);
        ClueTable oneByOne;
        oneByOne.Reset(11);
        for (std::size_t i = 0; i < count; ++i) oneByOne.Store(i, clues[i]);
        EXPECT_EQ(atOnce.size(), size) << count;
        EXPECT_EQ(oneByOne.size(), size) << count;
        for (std::size_t i = 0; i < size; ++i) EXPECT_EQ(atOnce[i], oneByOne[i]) << i;
        atOnce.Store(size - 1, "last");  // stored later: kept by the table itself
        // Once the test drops its own pointer, the views stay readable only if the table holds its
        // own share, which the check on count - 1 below relies on.
        owner.reset();
        EXPECT_EQ(atOnce[size - 1], "last");
        if (count > 0) {
            EXPECT_EQ(atOnce[count - 1], "c" + std::to_string(count - 1));
        }
    }
}

// Found words share their texts with the word list: they stay as they were when the list
// is changed or replaced afterwards.
TEST_F(MainFormTest, FoundWordsOutliveChangesOfTheWordList) {
    // One buffer holds every text: bytes 0 to 5 are CATS and two blanks, 6 to 9 DOGS, 10 to 14
    // Barks, 15 to 19 Meows. Clue 0 is Meows and clue 1 Barks.
    auto file = std::make_shared<std::string>("CATS  DOGSBarksMeows");
    const std::string_view text(*file);
    ListItems::Bulk words;
    words.Add(text.substr(0, 6));  // CATS with two blanks
    words.Add(text.substr(6, 4));
    form.List1.Assign(std::move(words), file);
    form.ListClues.Assign({text.substr(15, 5), text.substr(10, 5)}, file);
    file.reset();
    // Each pair names a List1 item in sorted order, DOGS at 1 and CATS at 0. List2 shows them in
    // the order given, with CATS lacking its blanks, and each gets the clue at its item's index.
    form.ShowFound({{1, 4}, {0, 4}});
    // Every change from here on to List1 and ListClues must leave List2 and FoundClues as they
    // were.
    form.List1.SetText(0, "CATTLE");
    form.StoreClue(1, "Purrs");
    form.List1.Clear();
    form.ListClues.Reset(11);
    ASSERT_EQ(form.List2.Count(), 2);
    EXPECT_EQ(form.List2.Text(0), "DOGS");
    EXPECT_EQ(form.List2.Text(1), "CATS");
    EXPECT_EQ(form.FoundClues[0], "Barks");
    EXPECT_EQ(form.FoundClues[1], "Meows");
    EXPECT_EQ(form.FoundClues.size(), 11u);
    // An empty result empties List2, while FoundClues is left with two entries.
    form.ShowFound({});
    EXPECT_EQ(form.List2.Count(), 0);
    EXPECT_EQ(form.FoundClues.size(), 2u);  // emptied: two empty entries
}

}  // namespace
}  // namespace tg::test
