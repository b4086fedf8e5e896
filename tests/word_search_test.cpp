/*
 * Tests the WordSearch model without any widgets, driving it against a MainForm built on
 * FakeDialogs and a RecordingSurface. The fixture fills the form's main list with words whose
 * clues are stored by number. It imitates a key release in a letter box by first writing the box's
 * text and then calling KeyUpFind, and it reads results back from List2. SearchPattern belongs to
 * the form, not to WordSearch, so it outlives a WordSearch and is what every search reads.
 * ClickClear resets it to twenty '*' but keeps SearchLength.
 */
#include <gtest/gtest.h>

#include <memory>

#include "fakes.h"
#include "model/main_form.h"
#include "model/word_search.h"

namespace tg::test {
namespace {

using Words = std::vector<std::string>;

class WordSearchTest : public ::testing::Test {
  protected:
    // One '*' for each letter box, twenty in all. A '*' marks a place with no known letter, which
    // is the form the pattern assertions below expect.
    WordSearchTest() { form.SearchPattern = std::string(20, '*'); }

    // The main list with a clue for each word ("clue of" and the word).
    void UseWords(const Words& words) {
        // The clue is stored under ClueCount before Add links the word to that same number, and
        // only then is the count raised. Each word therefore gets its own slot: the first word
        // uses ClueCount and the second word the next number.
        for (const std::string& word : words) {
            form.StoreClue(form.ClueCount, "clue of " + word);
            form.List1.Add(word, form.ClueCount);
            ++form.ClueCount;
        }
    }
    // Types a key into letter box i: the box gets what the key typed, then the key goes up.
    void Type(int i, const std::string& boxAfterPress, int keyCode, int shiftMask = 0) {
        // The box text is written first because KeyUpFind judges the key against what the box
        // already holds, as it would after a real key went down.
        search->TxtFind[static_cast<std::size_t>(i)] = boxAfterPress;
        search->KeyUpFind(i, keyCode, shiftMask);
    }
    // Adding 32 turns an ASCII capital into its small letter, so 'C' (67) types "c" (99) while the
    // key code stays 'C'. The tests expect the box to be left holding the capital.
    void TypeLetter(int i, char capital) { Type(i, std::string(1, capital + 32), capital); }
    // ClickNumber takes the button's zero-based index, so length 7 clicks button 6, and button 19
    // means length 20.
    void ChooseLength(int length) { search->ClickNumber(length - 1); }
    Words Found() const {
        Words found;
        for (int i = 0; i < form.List2.Count(); ++i) found.emplace_back(form.List2.Text(i));
        return found;
    }

    FakeDialogs dialogs;
    RecordingSurface surface;
    MainForm form{dialogs, surface};
    // Held by pointer so that a test can swap in a fresh WordSearch over the same form, as a
    // reopened window would.
    std::unique_ptr<WordSearch> search = std::make_unique<WordSearch>(form);
};

TEST_F(WordSearchTest, LoadShowsAllLengths) {
    EXPECT_TRUE(search->AllLengths);
    EXPECT_EQ(search->SearchLength, 0);
    EXPECT_EQ(search->LblLength, "Length...: All");
    ChooseLength(7);
    EXPECT_EQ(search->LblLength, "Length...:  7");
    EXPECT_FALSE(search->AllLengths);
    search->ClickNumber(19);
    EXPECT_EQ(search->LblLength, "Length...:  20");
    // ClickAll turns AllLengths back on but leaves SearchLength at the 20 last chosen, as the last
    // check shows.
    search->ClickAll();
    EXPECT_TRUE(search->AllLengths);
    EXPECT_EQ(search->LblLength, "Length...: All");
    EXPECT_EQ(search->SearchLength, 20);
}

TEST_F(WordSearchTest, TheLetterSearchFindsWordsByTheirKnownLetters) {
    UseWords({"ANT", "APE", "AXE", "ARMY", "BAT", "CA", "C", "CAT", "CATS", "COT", "COAT", "CUT",
              "DOG", "OCT"});
    struct Case {
        const char* name;
        std::vector<std::pair<int, char>> letters;  // box, letter
        int length;                                 // 0: all lengths
        Words found;
    };
    // Boxes are zero-based, so box 5 is the sixth place, past the end of a three-letter word. That
    // is why X limits nothing in the second case and every three-letter word is found.
    const Case cases[] = {
        {"A at 1, length 3", {{0, 'A'}}, 3, {"ANT", "APE", "AXE"}},
        {"X at 6 lies beyond length 3",
         {{5, 'X'}},
         3,
         {"ANT", "APE", "AXE", "BAT", "CAT", "COT", "CUT", "DOG", "OCT"}},
        // CA lacks the T at 3; the one-letter C is tested against its first known letter only.
        {"C at 1 and T at 3", {{0, 'C'}, {2, 'T'}}, 0, {"C", "CAT", "CATS", "COT", "CUT"}},
        {"T at 3, length 4", {{2, 'T'}}, 4, {"CATS"}},
        {"O at 2", {{1, 'O'}}, 0, {"COAT", "COT", "DOG"}},
    };
    for (const Case& c : cases) {
        // ClickClear empties the boxes and the pattern and turns AllLengths back on. A case
        // without a length therefore searches all lengths, not the previous case's length.
        search->ClickClear();
        for (const auto& [box, letter] : c.letters) TypeLetter(box, letter);
        if (c.length > 0) ChooseLength(c.length);
        search->ClickSearch();
        EXPECT_EQ(Found(), c.found) << c.name;
    }
}

TEST_F(WordSearchTest, EachFoundWordHasItsOwnClue) {
    // More than ten results, so that FoundClues grows twice: 11 entries, then 21.
    Words words;
    // The twelve words are BAT to BLT. ZOO is added first, so their clues sit at slots 1 to 12,
    // while FoundClues must still hold them from index 0.
    for (char c = 'A'; c <= 'L'; ++c) words.push_back(std::string("B") + c + "T");
    UseWords({"ZOO"});
    UseWords(words);
    TypeLetter(0, 'B');
    search->ClickSearch();
    ASSERT_EQ(Found(), words);
    EXPECT_EQ(form.FoundClues.size(), 21u);
    // Entry n of FoundClues holds the clue of the nth found word, not the clue at main-list slot
    // n; because of ZOO the two differ by one.
    for (int n = 0; n < 12; ++n)
        EXPECT_EQ(form.FoundClues[static_cast<std::size_t>(n)], "clue of " + words[n]) << n;
    // Row 4 of BAT, BBT, BCT, BDT, BET is BET, so ClickList2 must take its clue from FoundClues[4]
    // and show its length, 3.
    form.List2Index = 4;
    form.ClickList2();
    EXPECT_EQ(form.ClueText, "clue of BET");
    EXPECT_EQ(form.LblAnswerLen, "Word Length = 3");
}

TEST_F(WordSearchTest, FoundCluesStartFreshWithEachSearch) {
    UseWords({"CAT", "COT"});
    TypeLetter(1, 'A');
    search->ClickSearch();
    EXPECT_EQ(form.FoundClues.size(), 11u);
    ChooseLength(5);
    search->ClickSearch();  // nothing of length 5
    EXPECT_EQ(Found(), Words{});
    // A search with no result still rebuilds FoundClues, here to two entries with an empty first
    // one, instead of keeping the eleven entries from before.
    EXPECT_EQ(form.FoundClues.size(), 2u);
    EXPECT_EQ(form.FoundClues[0], "");
}

TEST_F(WordSearchTest, TheEndingAndTheLengthSearches) {
    // Both words begin with A and end with S and differ only in length, so only the length can
    // tell them apart.
    const std::string nineteen = "ABCDEFGHIJKLMNOPQRS";
    const std::string twenty = "ABCDEFGHIJKLMNOPQRSS";
    UseWords({"BUS", "CAT", "DOGS", nineteen, twenty, "TREES"});
    struct Case {
        const char* name;
        const char* ending;
        int length;  // 0: all lengths
        char letterAt1;
        Words found;
    };
    // With an ending, length 20 acts like all lengths while 19 or 4 limit the results. With a
    // letter in box 0, length 20 finds only the twenty-letter word.
    const Case cases[] = {
        {"ending S, all lengths", "S", 0, 0, {nineteen, twenty, "BUS", "DOGS", "TREES"}},
        {"length 20 limits nothing with an ending",
         "S",
         20,
         0,
         {nineteen, twenty, "BUS", "DOGS", "TREES"}},
        {"length 19 with the ending", "S", 19, 0, {nineteen}},
        {"length 4 with the ending", "S", 4, 0, {"DOGS"}},
        {"length 20 with a letter", "", 20, 'A', {twenty}},
        {"length 20 with a letter and the ending", "S", 20, 'A', {twenty}},
        {"length only", "", 3, 0, {"BUS", "CAT"}},
        {"ending T", "T", 0, 0, {"CAT"}},
    };
    for (const Case& c : cases) {
        search->ClickClear();
        // Set directly, so the key filtering of KeyUpLast plays no part.
        search->TxtLast = c.ending;
        if (c.length > 0) ChooseLength(c.length);
        if (c.letterAt1) TypeLetter(0, c.letterAt1);
        search->ClickSearch();
        EXPECT_EQ(Found(), c.found) << c.name;
    }
}

TEST_F(WordSearchTest, WordsInSmallLettersNeverMatchALetterOrAnEnding) {
    UseWords({"cat", "CAT", "cot"});
    TypeLetter(0, 'C');
    search->ClickSearch();
    // Only capitals match: "cat" and "cot" fail both the letter C and the ending T, yet the
    // length-only search below counts all three words.
    EXPECT_EQ(Found(), Words{"CAT"});
    search->ClickClear();
    search->TxtLast = "T";
    search->ClickSearch();
    EXPECT_EQ(Found(), Words{"CAT"});
    search->ClickClear();
    ChooseLength(3);
    search->ClickSearch();
    EXPECT_EQ(Found(), (Words{"cat", "CAT", "cot"}));
}

// The letter search drops the blanks at a word's end; the other two count them.
TEST_F(WordSearchTest, BlanksAtAWordsEnd) {
    // "CAT  " is three letters and two blanks. With a letter and length 3 it is found and listed
    // as "CAT". With length 5, or with the ending " ", it is found with its blanks kept.
    UseWords({"CAT  ", "COT"});
    TypeLetter(0, 'C');
    ChooseLength(3);
    search->ClickSearch();
    EXPECT_EQ(Found(), (Words{"CAT", "COT"}));
    search->ClickClear();
    ChooseLength(5);
    search->ClickSearch();
    EXPECT_EQ(Found(), Words{"CAT  "});
    search->ClickClear();
    search->TxtLast = " ";
    search->ClickSearch();
    EXPECT_EQ(Found(), Words{"CAT  "});
}

// With no letter, no ending and all lengths nothing runs: the last results keep their clues.
TEST_F(WordSearchTest, NothingToSearchForKeepsTheLastResults) {
    UseWords({"CAT", "DOG"});
    search->ClickSearch();
    EXPECT_EQ(Found(), Words{});
    TypeLetter(0, 'D');
    search->ClickSearch();
    // After DOG is found, Clear resets the pattern. The next ClickSearch then has nothing to look
    // for and must leave DOG and its clue in place.
    search->ClickClear();
    EXPECT_EQ(form.SearchPattern, std::string(20, '*'));
    search->ClickSearch();
    EXPECT_EQ(Found(), Words{"DOG"});
    EXPECT_EQ(form.FoundClues[0], "clue of DOG");
}

TEST_F(WordSearchTest, ClearEmptiesTheBoxesButKeepsTheLength) {
    TypeLetter(3, 'Q');
    search->TxtLast = "S";
    ChooseLength(6);
    search->ClickClear();
    for (const std::string& box : search->TxtFind) EXPECT_EQ(box, "");
    EXPECT_EQ(search->TxtLast, "");
    // Clear restores AllLengths and the All label, yet SearchLength stays at 6.
    EXPECT_TRUE(search->AllLengths);
    EXPECT_EQ(search->SearchLength, 6);
    EXPECT_EQ(search->LblLength, "Length...: All");
    EXPECT_EQ(form.SearchPattern, std::string(20, '*'));
}

// A letter key leaves its capital, a key that types nothing leaves box and pattern alone, any
// other key empties the box.
TEST_F(WordSearchTest, KeysReleasedInALetterBox) {
    struct Case {
        const char* name;
        std::string before;  // the box and the pattern's letter before the key
        std::string typed;   // the box once the key typed its character
        int keyCode;
        int shiftMask;
        std::string after;
    };
    const Case cases[] = {
        {"b typed", "", "b", 'B', 0, "B"},
        {"B typed with Shift", "", "B", 'B', kShiftKey, "B"},
        {"a typed after Z", "Z", "Za", 'A', 0, "A"},
        {"Shift released after a capital", "B", "B", 16, 0, "B"},
        {"Tab into a filled box", "Q", "Q", 9, 0, "Q"},
        {"an arrow key", "Q", "Q", 37, 0, "Q"},
        {"Home", "Q", "Q", 36, 0, "Q"},
        {"Insert", "Q", "Q", 45, 0, "Q"},
        {"F5", "Q", "Q", 116, 0, "Q"},
        {"Ctrl released", "Q", "Q", 17, 0, "Q"},
        {"Ctrl+C copies", "Q", "Q", 'C', kCtrlKey, "Q"},
        {"the digit 3", "Q", "Q3", '3', 0, ""},
        {"a keypad digit", "Q", "Q7", 103, 0, ""},
        {"a comma", "Q", "Q,", 188, 0, ""},
        {"the space", "Q", "Q ", 32, 0, ""},
        {"Backspace", "Q", "", 8, 0, ""},
        {"Delete", "Q", "Q", 46, 0, ""},
    };
    for (const Case& c : cases) {
        search->ClickClear();
        // Filling the box through TypeLetter also sets place 4 of the pattern. This lets a key
        // that leaves the box alone be told apart from one that empties it.
        if (!c.before.empty()) TypeLetter(4, c.before[0]);
        Type(4, c.typed, c.keyCode, c.shiftMask);
        EXPECT_EQ(search->TxtFind[4], c.after) << c.name;
        // After every key the pattern must agree with the box: the capital left at place 4, or '*'
        // when the box ends empty.
        std::string pattern(20, '*');
        if (!c.after.empty()) pattern[4] = c.after[0];
        EXPECT_EQ(form.SearchPattern, pattern) << c.name;
    }
}

// Only capitals and "*" reach the pattern, whatever else a box was left holding.
TEST_F(WordSearchTest, ThePatternHoldsOnlyCapitals) {
    TypeLetter(0, 'C');
    // Written straight into the boxes with no key release, so no key handling sees these texts.
    search->TxtFind[1] = "x";
    search->TxtFind[2] = "AB";
    search->TxtFind[3] = " ";
    TypeLetter(5, 'T');
    // Places 1 to 3 stay '*' even though their boxes hold a small letter, two letters and a blank.
    EXPECT_EQ(form.SearchPattern, "C****T" + std::string(14, '*'));
}

TEST_F(WordSearchTest, KeysReleasedInTheEndingBox) {
    struct Case {
        int keyCode;
        int shiftMask;
        const char* after;
    };
    // An accepted key leaves one capital, digit or '*' in the box; every other key leaves the text
    // as it was.
    const Case cases[] = {
        {'S', 0, "S"},        {'S', kShiftKey, "S"}, {'7', 0, "7"}, {97, 0, "A"},  // keypad 1
        {105, 0, "I"},                                                             // keypad 9
        {106, 0, "J"},                                                             // keypad *
        {111, 0, "O"},                                                             // keypad /
        {112, 0, "P"},                                                             // F1
        {122, 0, "Z"},                                                             // F11
        {42, 0, "*"},                                                              // Print
        {96, 0, "q"},                                                              // keypad 0
        {123, 0, "q"},                                                             // F12
        {8, 0, "q"},                                                               // Backspace
        {16, 0, "q"},                                                              // Shift
        {'V', kCtrlKey, "q"},                                                      // Ctrl+V
    };
    for (const Case& c : cases) {
        // No accepted key leaves a small "q", so a box that a key did not change still shows "q".
        search->TxtLast = "q";
        search->KeyUpLast(c.keyCode, c.shiftMask);
        EXPECT_EQ(search->TxtLast, c.after) << c.keyCode;
    }
}

// The close box destroys the window and its state; SearchPattern lives on in the main form.
TEST_F(WordSearchTest, AReloadedWindowSearchesWithTheOldPattern) {
    UseWords({"CAT", "DOG", "COD"});
    TypeLetter(0, 'C');
    TypeLetter(2, 'D');
    ChooseLength(3);
    // The new WordSearch starts with empty boxes and all lengths. The form's pattern still holds C
    // at place 0 and D at place 2, so the search finds COD and not CAT. The length 3 chosen before
    // is forgotten.
    search = std::make_unique<WordSearch>(form);
    for (const std::string& box : search->TxtFind) EXPECT_EQ(box, "");
    EXPECT_TRUE(search->AllLengths);
    EXPECT_EQ(search->SearchLength, 0);
    EXPECT_EQ(search->LblLength, "Length...: All");
    search->ClickSearch();
    EXPECT_EQ(Found(), Words{"COD"});
}

}  // namespace
}  // namespace tg::test
