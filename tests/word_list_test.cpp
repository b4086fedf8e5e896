/*
 * Tests how word list files are read, parsed, sorted and written, and how the Open and Save
 * commands use them. FieldReader splits raw bytes into fields, and ParseWordList pairs those
 * fields into words and clues. FormatWordList and FormatEditorWordList write the two file layouts
 * back out. ReadWordList, WriteWordList, OpenWordFile and SaveWordList work on the form: the fake
 * dialogs record each message box and file request and answer them from a queue, and an empty
 * queue acts as a cancelled dialog. The WordListFiles fixture writes bytes into a temporary
 * directory and points the form at that file before each read.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "commands/word_list_commands.h"
#include "fakes.h"
#include "files/word_list_file.h"
#include "form_fixture.h"
#include "platform/file_io.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

// Collects every field in order. It checks AtEnd before each Next, because Next returns false once
// nothing is left.
std::vector<std::string> Fields(std::string_view bytes) {
    FieldReader reader(bytes);
    std::vector<std::string> fields;
    std::string field;
    while (!reader.AtEnd() && reader.Next(field)) fields.push_back(field);
    return fields;
}

// Copies the word texts of a parsed Bulk in index order, so that a whole list can be compared in
// one expectation.
std::vector<std::string_view> Words(const ListItems::Bulk& words) {
    std::vector<std::string_view> texts;
    for (std::size_t i = 0; i < words.Count(); ++i) texts.push_back(words.Text(i));
    return texts;
}

TEST(FieldReader, SplitsFields) {
    using V = std::vector<std::string>;
    // Commas and line ends both end a field. Unquoted text is trimmed of the blanks around it, and
    // text inside quotes is kept as it stands, commas included.
    const std::pair<std::string, V> cases[] = {
        {"\"CAT\"\r\n\"Small, furry\"\r\n", {"CAT", "Small, furry"}},
        {"\"CAT\",\"Pet\"\r\n\"DOG\",\"Barks\"\r\n", {"CAT", "Pet", "DOG", "Barks"}},
        {"  plain  ,  text here \r\n", {"plain", "text here"}},
        {"\"A\"\r\n\r\n\"B\"\r\n", {"A", "", "B"}},  // an empty line is one empty field
        {"\"A\"junk,\"B\"\n", {"A", "B"}},           // after the closing quote: dropped
        {"\"A\"\r\"B\"", {"A", "B"}},                // lone CR, no final line end
        {"\"open quote to the end", {"open quote to the end"}},
        {"\"\xe9t\xe9\"\r\n", {"\xe9t\xe9"}},  // Latin-1 bytes kept
    };
    // The input bytes are printed with any failure so the row can be told apart.
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(Fields(bytes), expected) << bytes;
}

// Reading past the last field fails instead of giving an empty field, so a caller has to check
// AtEnd first.
TEST(FieldReader, NothingLeftIsAnError) {
    FieldReader reader("\"A\"\r\n");
    std::string field;
    EXPECT_TRUE(reader.Next(field));
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_FALSE(reader.Next(field));
}

// A comma and a line end separate fields alike, so one field per line and one pair per line give
// the same sequence of fields.
TEST(ParseWordList, BothLayoutsGiveTheSamePairs) {
    const auto oneField = ParseWordList("\"CAT\"\r\n\"Pet, small\"\r\n\"DOG\"\r\n\"Barks\"\r\n");
    const auto onePair = ParseWordList("\"CAT\",\"Pet, small\"\r\n\"DOG\",\"Barks\"\r\n");
    using V = std::vector<std::string_view>;
    // Both parses must give identical words, clues and error code.
    for (const auto* parsed : {&oneField, &onePair}) {
        EXPECT_EQ(parsed->error, 0);
        EXPECT_EQ(Words(parsed->words), (V{"CAT", "DOG"}));
        EXPECT_EQ(parsed->clues, (V{"Pet, small", "Barks"}));
    }
}

// The lone DOG leaves its word without a following clue: parsing stops with error 62 and keeps
// only the CAT pair read before it.
TEST(ParseWordList, AWordWithoutClueFailsAndKeepsThePairsBefore) {
    const auto parsed = ParseWordList("\"CAT\",\"Pet\"\r\n\"DOG\"\r\n");
    EXPECT_EQ(parsed.error, 62);
    EXPECT_EQ(Words(parsed.words), std::vector<std::string_view>{"CAT"});
    EXPECT_EQ(parsed.clues, std::vector<std::string_view>{"Pet"});
    // An empty input gives no words and no error.
    EXPECT_EQ(ParseWordList("").words.Count(), 0u);
    EXPECT_EQ(ParseWordList("").error, 0);
}

// A quote inside a field would end it early and lose the pairs after it: both writers put an
// apostrophe in its place, and a blank for each line break, so the file reads back whole.
TEST(WordListWriters, QuotesAndLineBreaksCannotBreakAField) {
    // Three awkward fields: an unquoted clue with quotes inside, a quoted clue that spans CR LF,
    // and an unquoted word with a quote in it.
    const auto read = ParseWordList("CAT,A \"PET\" TO\r\n\"DOG\",\"TWO\r\nLINES\"\r\nEMU\"S,X\r\n");
    ASSERT_EQ(read.error, 0);
    // The word list is built sorting and the editor's clue list unsorted, so each word's ItemData
    // still indexes the clue at its file position.
    ListItems words(true);
    words.Assign(ListItems::Bulk(read.words), nullptr);
    ClueTable clues;
    clues.Assign(read.clues, nullptr);
    ListItems editorClues(false);
    for (const std::string_view clue : read.clues) editorClues.Add(clue);

    // The main layout writes one field a line. "TWO\r\nLINES" becomes "TWO  LINES", with one blank
    // for the CR and one for the LF.
    const std::string mainLayout = FormatWordList(words, clues);
    EXPECT_EQ(mainLayout,
              "\"CAT\"\r\n\"A 'PET' TO\"\r\n\"DOG\"\r\n\"TWO  LINES\"\r\n\"EMU'S\"\r\n\"X\"\r\n");
    // The editor layout writes each word and its clue on one line, separated by a comma.
    const std::string editorLayout = FormatEditorWordList(words, editorClues);
    EXPECT_EQ(editorLayout,
              "\"CAT\",\"A 'PET' TO\"\r\n\"DOG\",\"TWO  LINES\"\r\n\"EMU'S\",\"X\"\r\n");
    using V = std::vector<std::string_view>;
    // Both written layouts must parse back to the same three pairs with no error.
    for (const std::string& written : {mainLayout, editorLayout}) {
        const auto back = ParseWordList(written);
        EXPECT_EQ(back.error, 0);
        EXPECT_EQ(Words(back.words), (V{"CAT", "DOG", "EMU'S"}));
        EXPECT_EQ(back.clues, (V{"A 'PET' TO", "TWO  LINES", "X"}));
    }
}

class WordListFiles : public FormTest {
  protected:
    // Only writes the file and points the form at it. Reading is left to the test, so it can check
    // what ReadWordList does on its own.
    void UseList(const std::string& name, const std::string& bytes) {
        WriteBytes(dir.File(name), bytes);
        form.WordListPath = dir.File(name);
        form.WordFileTitle = name;
    }
    std::vector<std::string> Words() const {
        std::vector<std::string> words;
        for (int i = 0; i < form.List1.Count(); ++i) words.emplace_back(form.List1.Text(i));
        return words;
    }
    // ListClues is indexed by ItemData, which is the clue's position in the file, not the word's
    // position in the list.
    std::string ClueOf(int i) const {
        return std::string(form.ListClues[static_cast<std::size_t>(form.List1.ItemData(i))]);
    }

    TempDir dir;
};

// The two ants compare equal and keep file order ("Small" then "Again"). Lower case "ant" still
// sorts before "EMU", so case is ignored in the order.
TEST_F(WordListFiles, ReadSortsTheWordsAndKeepsEachClue) {
    UseList(
        "zoo.tgl",
        "\"ZEBRA\",\"Striped\"\r\n\"ant\",\"Small\"\r\n\"EMU\",\"Bird\"\r\n\"ant\",\"Again\"\r\n");
    ReadWordList(form);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(Words(), (std::vector<std::string>{"ant", "ant", "EMU", "ZEBRA"}));
    EXPECT_EQ(ClueOf(0), "Small");
    EXPECT_EQ(ClueOf(1), "Again");
    EXPECT_EQ(ClueOf(2), "Bird");
    // ClueCount counts every clue read, duplicates included.
    EXPECT_EQ(form.ClueCount, 4);
    EXPECT_EQ(form.LblWordFile, "zoo.tgl");
}

// The read sorts all words at once; the list must come out exactly as adding the pairs one
// by one would leave it: the same order, equal words in file order, the same ItemData.
TEST_F(WordListFiles, AReadOrdersTheWordsAsAddingThemOneByOne) {
    using namespace std::string_literals;
    // For example, CAT, DOG, CAT, CAT in file order gives list order CAT(0), CAT(2), CAT(3),
    // DOG(1), which is order {0, 2, 3, 1}.
    struct Case {
        const char* name;
        std::vector<std::string> words;  // in file order
        std::vector<int> order;          // file positions in list order, worked out by hand
    };
    // Forty words equal but for case: more than a sort handles by simple insertion, and all
    // of them stay in file order.
    std::vector<std::string> many;
    std::vector<int> fileOrder;
    // The words cycle through Word, WORD and word. All 40 compare equal apart from case, so the
    // list must hold them at file positions 0 to 39 in turn.
    for (int i = 0; i < 40; ++i) {
        many.push_back(i % 3 == 0 ? "Word" : i % 3 == 1 ? "WORD" : "word");
        fileOrder.push_back(i);
    }
    // Worked orders for the rows below. Rows three and five: bat(3) comes before cat(0), CAT(1)
    // and Cat(2); the bare prefix ABCDEFGH(4) comes first, then ABCDEFGHIJK(2), then the two
    // folded-equal ...IJKA words in file order (1, 3), then ...IJKZ(0). In the NUL row, plain
    // AB(1) precedes AB followed by NUL (0 and 3), which precedes ab with two NULs (2); the s
    // literals keep the NUL bytes in the strings. In the last row both empty words (1, 3) come
    // first, then A(2) and a(4), then B(0).
    const Case cases[] = {
        {"equal words", {"CAT", "DOG", "CAT", "CAT"}, {0, 2, 3, 1}},
        {"many equal words", many, fileOrder},
        {"equal but for case", {"cat", "CAT", "Cat", "bat"}, {3, 0, 1, 2}},
        // E-acute capital and small fold together; the multiplication sign, sharp s and the
        // division sign have no other case; capital thorn folds to small thorn, the last.
        {"accented capitals",
         {"\xe9t\xe9", "ZOO", "\xc9T\xc9", "\xd7", "\xf7", "ETE", "\xdf", "\xde"},
         {5, 1, 3, 6, 0, 2, 4, 7}},
        {"longer than the key, differing at the end",
         {"ABCDEFGHIJKZ", "abcdefghijka", "ABCDEFGHIJK", "ABCDEFGHIJKA", "ABCDEFGH"},
         {4, 2, 1, 3, 0}},
        {"NUL bytes against a shorter word", {"AB\0"s, "AB", "ab\0\0"s, "AB\0"s}, {1, 0, 3, 2}},
        {"empty words", {"B", "", "A", "", "a"}, {1, 3, 2, 4, 0}},
    };
    for (const Case& c : cases) {
        std::string bytes;
        // Each line pairs the word with "clue i", where i is its file position, so ClueOf shows
        // where each entry came from.
        for (std::size_t i = 0; i < c.words.size(); ++i)
            bytes += '"' + c.words[i] + "\",\"clue " + std::to_string(i) + "\"\r\n";
        UseList("awkward.tgl", bytes);
        ASSERT_EQ(ReadWordList(form), ReadOutcome::kRead) << c.name;
        // The same words added one at a time must match the read's order and ItemData at every
        // position.
        ListItems oneByOne(true);
        for (std::size_t i = 0; i < c.words.size(); ++i)
            oneByOne.Add(c.words[i], static_cast<std::int32_t>(i));
        ASSERT_EQ(form.List1.Count(), static_cast<int>(c.order.size())) << c.name;
        for (int i = 0; i < form.List1.Count(); ++i) {
            const int from = c.order[static_cast<std::size_t>(i)];
            EXPECT_EQ(form.List1.ItemData(i), from) << c.name << " at " << i;
            EXPECT_EQ(form.List1.Text(i), c.words[static_cast<std::size_t>(from)]) << c.name;
            EXPECT_EQ(ClueOf(i), "clue " + std::to_string(from)) << c.name;
            EXPECT_EQ(oneByOne.ItemData(i), form.List1.ItemData(i)) << c.name << " at " << i;
            EXPECT_EQ(oneByOne.Text(i), form.List1.Text(i)) << c.name << " at " << i;
        }
    }
}

// The editor and the word search change the list and the clues after a read; every text,
// old and new, stays readable, also in a copy, and a later read leaves the copy whole.
TEST_F(WordListFiles, EditsAfterAReadKeepEveryText) {
    UseList("zoo.tgl", "\"ZEBRA\",\"Striped\"\r\n\"ANT\",\"Small\"\r\n\"EMU\",\"Bird\"\r\n");
    ReadWordList(form);
    // BEE sorts between ANT and ZEBRA, so Add returns position 1. Its clue goes in the next free
    // slot, ClueCount, which is then advanced.
    EXPECT_EQ(form.List1.Add("BEE", form.ClueCount), 1);
    form.StoreClue(form.ClueCount++, "Buzzes");
    form.List1.SetText(0, "ANTS");
    // Renaming ANT to ANTS keeps its ItemData, so the new clue replaces the clue at ANT's file
    // position.
    form.StoreClue(form.List1.ItemData(0), "Small, many");
    // After the rename and the added BEE, position 2 holds EMU.
    form.List1.Remove(2);  // EMU
    // The copies are taken here. The YAK and GNU added next must each show in one list only.
    ListItems copy = form.List1;
    const ClueTable clues = form.ListClues;
    form.List1.Add("YAK", 0);
    copy.Add("GNU", 0);
    EXPECT_EQ(Words(), (std::vector<std::string>{"ANTS", "BEE", "YAK", "ZEBRA"}));
    EXPECT_EQ(ClueOf(0), "Small, many");
    EXPECT_EQ(ClueOf(1), "Buzzes");
    EXPECT_EQ(ClueOf(3), "Striped");

    // A second read replaces the form's list, but the copy and the clue table copy still hold
    // their own texts.
    UseList("other.tgl", "\"OWL\",\"Hoots\"\r\n");
    ReadWordList(form);
    EXPECT_EQ(Words(), std::vector<std::string>{"OWL"});
    std::vector<std::string> copied;
    for (int i = 0; i < copy.Count(); ++i) copied.emplace_back(copy.Text(i));
    EXPECT_EQ(copied, (std::vector<std::string>{"ANTS", "BEE", "GNU", "ZEBRA"}));
    // Indices are file positions in zoo.tgl: ZEBRA 0, ANT 1, and BEE's clue stored at ClueCount,
    // which was 3.
    EXPECT_EQ(clues[0], "Striped");
    EXPECT_EQ(clues[1], "Small, many");
    EXPECT_EQ(clues[3], "Buzzes");
}

TEST_F(WordListFiles, ReadErrorsShowTheReaderMessage) {
    // A one-word list is set up first, so each failed read can be seen to leave it untouched.
    form.StoreClue(0, "old clue");
    form.List1.Add("OLD", 0);
    form.ClueCount = 1;
    struct Case {
        std::string path;
        std::string message;
    };
    // A missing file, a missing directory, and a directory in place of a file. Only the first two
    // messages name the path.
    const Case cases[] = {
        {dir.File("missing.tgl"), dir.File("missing.tgl") + "\rFile not found."},
        {dir.File("none/missing.tgl"), dir.File("none/missing.tgl") + "\rPath not found."},
        {dir.path(), "An unexpected error occured with this file."},
    };
    for (const Case& c : cases) {
        dialogs.boxes.clear();
        form.WordListPath = c.path;
        ReadWordList(form);
        ASSERT_EQ(dialogs.Texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(Words(), std::vector<std::string>{"OLD"});
        EXPECT_EQ(form.ClueCount, 1);
        // The label stays empty because nothing was read.
        EXPECT_EQ(form.LblWordFile, "");
    }
}

TEST_F(WordListFiles, AFileCutShortKeepsThePairsReadBefore) {
    UseList("cut.tgl", "\"B\",\"bee\"\r\n\"A\",\"ay\"\r\n\"C\"\r\n");
    ReadWordList(form);
    ASSERT_EQ(dialogs.Texts().size(), 1u);
    EXPECT_EQ(dialogs.Texts()[0],
              dir.File("cut.tgl") +
                  "\rAn error occured while reading from this file.\rThe file may "
                  "have been corrupted at some time.");
    // The pairs read before the cut are kept and sorted: A, then B with its clue "bee".
    EXPECT_EQ(Words(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(ClueOf(1), "bee");
}

TEST_F(WordListFiles, ListsOfAnySizeAreReadWhole) {
    std::string bytes;
    const int count = 40000;
    // Word "W<n>" pairs with "clue <n>". The sort changes positions (W10 comes before W2), so each
    // check finds the number by dropping the word's leading W.
    for (int i = 0; i < count; ++i)
        bytes += "\"W" + std::to_string(i) + "\",\"clue " + std::to_string(i) + "\"\r\n";
    UseList("big.tgl", bytes);
    ReadWordList(form);
    EXPECT_TRUE(dialogs.boxes.empty());
    ASSERT_EQ(form.List1.Count(), count);
    EXPECT_EQ(form.ClueCount, count);
    // Checks one in every 997 entries.
    for (int i = 0; i < count; i += 997) {
        EXPECT_EQ(ClueOf(i), "clue " + std::string(form.List1.Text(i).substr(1))) << i;
    }
}

TEST_F(WordListFiles, WriteUsesOneFieldALineInListOrder) {
    UseList("zoo.tgl", "\"ZEBRA\",\"Striped\"\r\n\"ANT\",\"Small, busy\"\r\n");
    ReadWordList(form);
    form.StoreClue(form.ClueCount, "Bird");
    form.List1.Add("EMU", form.ClueCount++);
    ASSERT_TRUE(WriteWordList(form, dir.File("out.tgl")));
    // Written in list order, so EMU, added after the read, lands between ANT and ZEBRA. Each word
    // and each clue gets its own quoted line.
    EXPECT_EQ(ReadBytes(dir.File("out.tgl")),
              "\"ANT\"\r\n\"Small, busy\"\r\n\"EMU\"\r\n\"Bird\"\r\n\"ZEBRA\"\r\n\"Striped\"\r\n");
    form.List1.Clear();
    // An empty list writes an empty file.
    ASSERT_TRUE(WriteWordList(form, dir.File("empty.tgl")));
    EXPECT_EQ(ReadBytes(dir.File("empty.tgl")), "");
}

TEST_F(WordListFiles, OpenWordFileStartsANewListForANewName) {
    // A list that has a file is replaced without a question.
    form.List1.Add("OLD", 0);
    form.WordListPath = dir.File("old.tgl");
    // The chosen name has no extension: ".tgl" is added and an empty file is created under that
    // name.
    dialogs.fileAnswers.push_back(FileChoice{dir.File("fresh"), "fresh"});
    std::vector<bool> hourglass;
    form.SetHourglass = [&](bool on) { hourglass.push_back(on); };
    OpenWordFile(form);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_TRUE(FileExists(dir.File("fresh.tgl")));
    EXPECT_EQ(form.List1.Count(), 0);
    EXPECT_EQ(form.WordListPath, dir.File("fresh.tgl"));
    EXPECT_EQ(form.LblWordFile, "fresh.tgl");
    // The hourglass is turned on once and then off once.
    EXPECT_EQ(hourglass, (std::vector<bool>{true, false}));
}

TEST_F(WordListFiles, OpenWordFileCancelledChangesNothing) {
    form.WordListPath = "/a/b.tgl";
    form.List1.Add("OLD", 0);
    // No answer is queued, so the file dialog counts as cancelled.
    OpenWordFile(form);
    EXPECT_EQ(form.WordListPath, "/a/b.tgl");
    EXPECT_EQ(form.List1.Count(), 1);
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);
}

TEST_F(WordListFiles, OpenWordFileThatCannotCreateTheFileSaysSo) {
    form.WordListPath = "/a/b.tgl";
    form.WordFileTitle = "b.tgl";
    dialogs.fileAnswers.push_back(FileChoice{dir.File("no/such/new.tgl"), "new.tgl"});
    OpenWordFile(form);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    // rfind with start 0 checks that the message begins with the path and the fixed text. The rest
    // of the message may vary.
    EXPECT_EQ(dialogs.boxes[0].text.rfind(
                  dir.File("no/such/new.tgl") + "\rThis file could not be created: ", 0),
              0u);
    EXPECT_EQ(form.WordListPath, "/a/b.tgl");
    EXPECT_EQ(form.WordFileTitle, "b.tgl");
}

TEST_F(WordListFiles, SaveWordListAsksForANameOnlyWithoutAFile) {
    form.StoreClue(0, "Pet");
    form.List1.Add("CAT", 0);
    // No answer is queued, so the name request is cancelled and the path stays empty.
    SaveWordList(form);  // no file, dialog cancelled
    EXPECT_EQ(form.WordListPath, "");
    EXPECT_EQ(form.LblWordFile, "");
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(dialogs.fileRequests[0].title, "Save Words List");

    // The chosen ".txt" name is saved with ".tgl" in its place.
    dialogs.fileAnswers.push_back(FileChoice{dir.File("pets.txt"), "pets.txt"});
    EXPECT_EQ(SaveWordList(form), SaveOutcome::kWritten);
    EXPECT_EQ(form.WordListPath, dir.File("pets.tgl"));
    EXPECT_EQ(form.LblWordFile, "pets.tgl");
    EXPECT_EQ(ReadBytes(dir.File("pets.tgl")), "\"CAT\"\r\n\"Pet\"\r\n");

    // ANT shares clue index 0 with CAT, so both are written with "Pet".
    form.List1.Add("ANT", 0);
    // The list now has a file, so saving writes it without a second request.
    EXPECT_EQ(SaveWordList(form), SaveOutcome::kWritten);  // no second dialog
    EXPECT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_EQ(ReadBytes(dir.File("pets.tgl")), "\"ANT\"\r\n\"Pet\"\r\n\"CAT\"\r\n\"Pet\"\r\n");
}

TEST_F(WordListFiles, SaveWordListAsReplacesAnExistingFileAndAFailureKeepsRunning) {
    form.StoreClue(0, "Pet");
    form.List1.Add("CAT", 0);
    WriteBytes(dir.File("old.tgl"), "\"X\",\"Y\"\r\n");
    dialogs.fileAnswers.push_back(FileChoice{dir.File("old.tgl"), "old.tgl"});
    EXPECT_EQ(SaveWordListAs(form), SaveOutcome::kWritten);
    EXPECT_EQ(ReadBytes(dir.File("old.tgl")), "\"CAT\"\r\n\"Pet\"\r\n");

    // The directory does not exist, so the write fails.
    dialogs.fileAnswers.push_back(FileChoice{dir.File("gone/new.tgl"), "new.tgl"});
    EXPECT_EQ(SaveWordListAs(form), SaveOutcome::kFailed);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text.rfind(
                  dir.File("gone/new.tgl") + "\rThis file could not be written: ", 0),
              0u);
    EXPECT_EQ(form.LblWordFile, "old.tgl");
    // The failed write leaves the list under its old name, so the next save goes there.
    EXPECT_EQ(form.WordListPath, dir.File("old.tgl"));
    EXPECT_EQ(form.WordFileTitle, "old.tgl");
    form.List1.Add("DOG", 0);
    // A plain save after the failed Save As writes to old.tgl again.
    EXPECT_EQ(SaveWordList(form), SaveOutcome::kWritten);
    EXPECT_EQ(ReadBytes(dir.File("old.tgl")), "\"CAT\"\r\n\"Pet\"\r\n\"DOG\"\r\n\"Pet\"\r\n");
}

// Open Word File names the new file only when its words came in: a file that cannot be
// read, or is refused unread, leaves the old list under its old name; a file cut short
// keeps the pairs before the cut and names that file.
TEST_F(WordListFiles, OpenWordFileThatCannotBeReadKeepsTheOldListUnderItsName) {
    // A named pipe, a link to /dev/zero, and a file whose last word has no clue.
    ASSERT_EQ(::mkfifo(dir.File("pipe.tgl").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir.File("zero.tgl"));
    WriteBytes(dir.File("cut.tgl"), "\"B\",\"bee\"\r\n\"C\"\r\n");
    const std::string damaged =
        "\rAn error occured while reading from this file.\rThe file may have been corrupted "
        "at some time.";
    struct Case {
        std::string name;
        std::vector<std::string> words;  // the list afterwards
        bool named;                      // the list then names the chosen file
    };
    const Case cases[] = {
        {"pipe.tgl", {"OLD"}, false},
        {"zero.tgl", {"OLD"}, false},
        {"cut.tgl", {"B"}, true},
    };
    for (const Case& c : cases) {
        // Each case starts from the same one-word list read from old.tgl.
        UseList("old.tgl", "\"OLD\",\"old clue\"\r\n");
        ReadWordList(form);
        dialogs.boxes.clear();
        dialogs.fileAnswers.push_back(FileChoice{dir.File(c.name), c.name});
        OpenWordFile(form);
        // All three cases give the same "damaged file" message, naming the chosen file.
        EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{dir.File(c.name) + damaged}) << c.name;
        EXPECT_EQ(Words(), c.words) << c.name;
        EXPECT_EQ(form.WordListPath, dir.File(c.named ? c.name : "old.tgl")) << c.name;
        EXPECT_EQ(form.WordFileTitle, c.named ? c.name : "old.tgl") << c.name;
        EXPECT_EQ(form.LblWordFile, c.named ? c.name : "old.tgl") << c.name;
    }
}

TEST_F(WordListFiles, TheLabelShowsTheFileTitleAsLatin1) {
    // The name is UTF-8: o-umlaut is the two bytes C3 B6.
    const std::string utf8 = "W\xc3\xb6rter.tgl";
    WriteBytes(dir.File(utf8), "\"CAT\",\"Pet\"\r\n");
    dialogs.fileAnswers.push_back(FileChoice{dir.File(utf8), utf8});
    OpenWordFile(form);
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(form.WordFileTitle, utf8);  // the file's own name stays bytes
    // The label shows the same name with o-umlaut as its single Latin-1 byte F6.
    EXPECT_EQ(form.LblWordFile, "W\xf6rter.tgl");
}

}  // namespace
}  // namespace tg::test
