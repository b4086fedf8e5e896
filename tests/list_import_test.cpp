#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "commands/import_commands.h"
#include "commands/word_list_commands.h"
#include "commands/word_list_editor_commands.h"
#include "fakes.h"
#include "files/list_import.h"
#include "files/word_folding.h"
#include "form_fixture.h"
#include "model/word_list_editor.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs PairsOf(const ImportedList& list) {
    Pairs pairs;
    for (std::size_t i = 0; i < list.words.size(); ++i)
        pairs.emplace_back(list.words[i], list.clues[i]);
    return pairs;
}

// UTF-16 little-endian text of ASCII, with its byte-order mark.
std::string Utf16Le(std::string_view ascii) {
    std::string out = "\xFF\xFE";
    for (const char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

// Small files, one for each format and its edges, read as a file of that name would be: the
// format guessed, then the pairs as they are stored.
TEST(ImportList, EachFormatGivesThePairsAsStored) {
    struct Case {
        const char* name;
        std::string bytes;
        ListFormat format;
        Pairs pairs;
        std::size_t leftOut;
    };
    const Case cases[] = {
        // A byte-order mark, CR LF line ends and an empty line.
        {"words.txt",
         "\xEF\xBB\xBF"
         "cat\r\n\r\ndog\r\n",
         ListFormat::kPlain,
         {{"CAT", ""}, {"DOG", ""}},
         0},
        // Marks go, accented letters fold; a 21-letter word and a Greek one are left out.
        {"words.dict",
         "ice cream\nice-cream\no'clock\nCAF\xC3\x89\nstra\xC3\x9F"
         "e\n\xC3\x86on\n\xC5\x81"
         "odz\n"
         "abcdefghijklmnopqrstu\nabcdefghijklmnopqrst\n\xCE\xB1\xCE\xB2\xCE\xB3\n--\n",
         ListFormat::kPlain,
         {{"ICECREAM", ""},
          {"OCLOCK", ""},
          {"CAFE", ""},
          {"STRASSE", ""},
          {"AEON", ""},
          {"LODZ", ""},
          {"ABCDEFGHIJKLMNOPQRST", ""}},
         3},
        // Scored: below the minimum and without a number are left out; the number follows the
        // last semicolon.
        {"scores.txt",
         "apple;60\nbanana;40\ncherry;\ndate; 75 \nsemi;colon;50\n",
         ListFormat::kScored,
         {{"APPLE", ""}, {"DATE", ""}, {"SEMICOLON", ""}},
         2},
        // Tab-separated: the header row is skipped, further columns are ignored.
        {"list.tsv",
         "word\tclue\nCAT\tA pet\tignored\nDOG\n",
         ListFormat::kTabSeparated,
         {{"CAT", "A pet"}, {"DOG", ""}},
         0},
        // CSV with its header, a quoted comma, doubled quotes and a line break in quotes.
        {"list.csv",
         "Word,Clue\r\n\"cat\",\"Small, furry\"\r\ndog,\"He said \"\"woof\"\"\"\r\n"
         "emu,\"Big\r\nbird\"\r\n",
         ListFormat::kCsv,
         {{"CAT", "Small, furry"}, {"DOG", "He said 'woof'"}, {"EMU", "Big  bird"}},
         0},
        // The same word twice: once, with the first clue that is not empty.
        {"twice.csv", "CAT,\ncat,Pet\nC-A-T,Other\n", ListFormat::kCsv, {{"CAT", "Pet"}}, 0},
        // Not UTF-8: read as Windows-1252, the quotes and the euro sign kept as typed.
        {"old.csv",
         "caf\xE9,\x93Quoted\x94 \x80"
         "5\n",
         ListFormat::kCsv,
         {{"CAFE",
           "\x93Quoted\x94 \x80"
           "5"}},
         0},
        // UTF-16 with its byte-order mark, as spreadsheets save "Unicode text".
        {"unicode.txt",
         Utf16Le("cat\tPet\r\ndog\tBarks\r\n"),
         ListFormat::kTabSeparated,
         {{"CAT", "Pet"}, {"DOG", "Barks"}},
         0},
        // Semicolons without numbers: CSV with semicolons.
        {"euro.txt",
         "cat;Pet\ndog;Barks, loud\n",
         ListFormat::kCsvSemicolon,
         {{"CAT", "Pet"}, {"DOG", "Barks, loud"}},
         0},
        // Clues: cut to 50 characters; what the code page cannot hold becomes "?".
        {"long.csv",
         "owl,\"" + std::string(60, 'x') + "\"\nyak,\xE6\x97\xA5 \xE2\x82\xAC\n",
         ListFormat::kCsv,
         {{"OWL", std::string(50, 'x')}, {"YAK", "? \x80"}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = DecodeListText(c.bytes);
        EXPECT_EQ(GuessListFormat(c.name, text), c.format);
        const auto list = ImportList(text, c.format, kDefaultMinimumScore);
        ASSERT_TRUE(list.has_value());
        EXPECT_EQ(PairsOf(*list), c.pairs);
        EXPECT_EQ(list->leftOut, c.leftOut);
    }
}

TEST(ImportList, TheMinimumScoreLeavesOutWhatIsBelowIt) {
    const std::string text = "a1;10\nb2;50\nc3;90\nd4;-5\n";
    EXPECT_EQ(ImportList(text, ListFormat::kScored, 50)->words.size(), 2u);
    EXPECT_EQ(ImportList(text, ListFormat::kScored, 0)->words.size(), 3u);
    EXPECT_EQ(ImportList(text, ListFormat::kScored, -10)->words.size(), 4u);
    EXPECT_EQ(ImportList(text, ListFormat::kScored, 91)->leftOut, 4u);
}

TEST(ImportList, AFormatIsGuessedFromTheLinesWhenTheNameSaysNothing) {
    const std::pair<std::string, ListFormat> cases[] = {
        {"a\tb\nc\td\ne\n", ListFormat::kTabSeparated},
        {"a;1\nb;2\nc,d\n", ListFormat::kScored},
        {"a,b\nc,d\ne\n", ListFormat::kCsv},
        {"a;b\nc;d\n", ListFormat::kCsvSemicolon},
        {"a\nb,c\nd\n", ListFormat::kPlain},
        {"", ListFormat::kPlain},
    };
    for (const auto& [text, format] : cases)
        EXPECT_EQ(GuessListFormat("list.lst", text), format) << text;
    // The extension comes first.
    EXPECT_EQ(GuessListFormat("LIST.CSV", "a\tb\n"), ListFormat::kCsv);
    EXPECT_EQ(GuessListFormat("list.tsv", "a,b\n"), ListFormat::kTabSeparated);
    EXPECT_TRUE(IsTessagramListName("Pets.TGL"));
    EXPECT_FALSE(IsTessagramListName("pets.tgl.txt"));
}

TEST(FoldWord, WordsAreStoredAsPlacingExpectsThem) {
    const std::pair<std::string, std::string> stored[] = {
        {"\xC3\x89t\xC3\xA9", "ETE"},
        {"\xC3\x98re", "ORE"},
        {"stra\xC3\x9F"
         "e",
         "STRASSE"},
        {"\xC3\x86"
         "sop",
         "AESOP"},
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         "LODZ"},
        {"na\xC3\xAFve", "NAIVE"},
        {"R2-D2", "R2D2"},
        {"o\xE2\x80\x99"
         "clock",
         "OCLOCK"},
        {"e\xCC\x81t\xCC\x81", "ET"},        // letters followed by combining accents
        {"\xEF\xBC\xA1\xEF\xBC\xA2", "AB"},  // full-width letters
    };
    for (const auto& [word, expected] : stored) {
        std::string out;
        EXPECT_EQ(FoldWord(word, out), FoldResult::kStored) << word;
        EXPECT_EQ(out, expected) << word;
    }
    const std::pair<std::string, FoldResult> refused[] = {
        {"\xD0\xBA\xD0\xBE\xD1\x82", FoldResult::kForeignLetter},  // Cyrillic
        {"caf\xE9", FoldResult::kForeignLetter},                   // a broken sequence
        {"' - '", FoldResult::kNothingLeft},
        {std::string(21, 'a'), FoldResult::kTooLong},
    };
    for (const auto& [word, result] : refused) {
        std::string out = "kept";
        EXPECT_EQ(FoldWord(word, out), result) << word;
        EXPECT_EQ(out, "kept") << word;
    }
}

// What the export writes, the import reads back to the same pairs.
TEST(ImportList, ExportedListsReadBackToTheSamePairs) {
    const std::vector<std::string_view> words = {"CAT", "DOG", "EMU", "OWL"};
    const std::vector<std::string_view> clues = {"Small, furry", " spaced ", "",
                                                 "\x93"
                                                 "Hoots\x94 \x80"
                                                 "5"};
    const std::string csv = FormatCsvList(words, clues);
    EXPECT_EQ(csv,
              "word,clue\r\nCAT,\"Small, furry\"\r\nDOG,\" spaced \"\r\nEMU,\r\n"
              "OWL,\xE2\x80\x9CHoots\xE2\x80\x9D \xE2\x82\xAC"
              "5\r\n");
    const std::string tsv = FormatTabSeparatedList(words, clues);
    EXPECT_EQ(tsv,
              "word\tclue\r\nCAT\tSmall, furry\r\nDOG\t spaced \r\nEMU\t\r\n"
              "OWL\t\xE2\x80\x9CHoots\xE2\x80\x9D \xE2\x82\xAC"
              "5\r\n");
    Pairs expected;
    for (std::size_t i = 0; i < words.size(); ++i) expected.emplace_back(words[i], clues[i]);
    for (const auto& [name, bytes] : {std::pair{"out.csv", csv}, std::pair{"out.tsv", tsv}}) {
        const std::string text = DecodeListText(bytes);
        const auto list = ImportList(text, GuessListFormat(name, text), kDefaultMinimumScore);
        ASSERT_TRUE(list.has_value());
        EXPECT_EQ(PairsOf(*list), expected) << name;
        EXPECT_EQ(list->leftOut, 0u);
    }
}

// A big list finds its repeated words in another way than a small one: the same result, each
// word once in the order of its first line, with its first clue that is not empty.
TEST(ImportList, ABigListKeepsEachWordOnceWithItsFirstClue) {
    std::string text;
    for (int i = 0; i < 70000; ++i) text += "w" + std::to_string(i) + ",\n";
    text += "w5,First\nW5,Second\nw-7,Seven\nw70000,New\nw3,\n";
    const auto list = ImportList(text, ListFormat::kCsv, 0);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->words.size(), 70001u);
    for (std::size_t i = 0; i < 70000; ++i) ASSERT_EQ(list->words[i], "W" + std::to_string(i));
    EXPECT_EQ(list->words[70000], "W70000");
    EXPECT_EQ(list->clues[5], "First");
    EXPECT_EQ(list->clues[7], "Seven");
    EXPECT_EQ(list->clues[70000], "New");
    EXPECT_EQ(list->clues[3], "");
}

// Progress: reported as reading goes on; a cancel stops it and gives nothing.
TEST(ImportList, ProgressIsReportedAndCanCancel) {
    std::string text;
    for (int i = 0; i < 40000; ++i) text += "w" + std::to_string(i) + ";60\n";
    std::vector<std::size_t> reports;
    const auto all =
        ImportList(text, ListFormat::kScored, 50, [&](std::size_t done, std::size_t total) {
            EXPECT_EQ(total, text.size());
            reports.push_back(done);
            return true;
        });
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->words.size(), 40000u);
    ASSERT_GE(reports.size(), 2u);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    int calls = 0;
    EXPECT_FALSE(ImportList(text, ListFormat::kScored, 50, [&](std::size_t, std::size_t) {
                     return ++calls < 2;
                 }).has_value());
    EXPECT_EQ(calls, 2);
}

// The window's answers, the progress, and a cancel at the progress's first report.
class Importing : public FormTest {
  protected:
    Importing() {
        services.askImport = [this](const ImportQuestion& q) {
            questions.push_back({q.fileName, std::string(q.text), q.guess, q.listHasWords});
            return answer;
        };
    }
    void Import(const std::string& name, const std::string& bytes) {
        WriteBytes(dir.File(name), bytes);
        ImportWordListFile(form, services, dir.File(name), name);
    }
    Pairs MainPairs() const {
        Pairs pairs;
        for (int i = 0; i < form.List1.Count(); ++i)
            pairs.emplace_back(form.List1.Text(i),
                               form.ListClues[static_cast<std::size_t>(form.List1.ItemData(i))]);
        return pairs;
    }
    void UseList(const std::string& bytes) {
        WriteBytes(dir.File("mine.tgl"), bytes);
        OpenWordListFile(form, dir.File("mine.tgl"), "mine.tgl");
    }

    struct Question {
        std::string fileName;
        std::string text;
        ListFormat guess;
        bool listHasWords;
    };
    TempDir dir;
    FakeProgress reports;
    ImportServices services{{}, reports};
    std::optional<ImportChoice> answer = ImportChoice{};
    std::vector<Question> questions;
};

TEST_F(Importing, ReplaceMakesANewListWithoutAFileAfterThePrompt) {
    UseList("\"OLD\",\"Gone\"\r\n");
    form.WordListChanged = true;  // as after the editor's Add
    answer = ImportChoice{ListFormat::kCsv, 50, true};
    dialogs.answers = {kAnswerNo};
    Import("new.csv", "zebra,Stripes\nant,Small\n!!,x\n");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].guess, ListFormat::kCsv);
    EXPECT_TRUE(questions[0].listHasWords);
    EXPECT_EQ(dialogs.Texts(), (std::vector<std::string>{"Save changes to Words list First ?",
                                                         "Imported 2 words (1 left out)."}));
    EXPECT_EQ(MainPairs(), (Pairs{{"ANT", "Small"}, {"ZEBRA", "Stripes"}}));
    EXPECT_EQ(form.WordListPath, "");
    EXPECT_EQ(form.LblWordFile, "");
    EXPECT_TRUE(form.WordListChanged);
    // The imported file is never written over: saving asks for a name.
    dialogs.fileAnswers = {std::nullopt};
    SaveWordList(form);
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(ReadBytes(dir.File("mine.tgl")), "\"OLD\",\"Gone\"\r\n");
}

TEST_F(Importing, ACancelledPromptOrWindowOrReadingLeavesTheListAsItWas) {
    UseList("\"OLD\",\"Kept\"\r\n");
    form.WordListChanged = true;
    const Pairs before = MainPairs();
    answer = ImportChoice{ListFormat::kPlain, 50, true};
    dialogs.answers = {kAnswerCancel};
    Import("a.txt", "cat\n");
    answer = std::nullopt;
    Import("a.txt", "cat\n");
    answer = ImportChoice{ListFormat::kPlain, 50, false};
    reports.cancel = true;
    std::string many;
    for (int i = 0; i < 20000; ++i) many += "w" + std::to_string(i) + "\n";
    Import("many.txt", many);
    EXPECT_GT(reports.advances, 0);
    EXPECT_EQ(reports.labels, std::vector<std::string>{kImportTitle});
    EXPECT_EQ(MainPairs(), before);
    EXPECT_EQ(form.WordListPath, dir.File("mine.tgl"));
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Save changes to Words list First ?"});
}

// Add: new words go in, the words the list holds keep their clue, and the editor, shown or
// not, stays in step and writes them at its Exit.
TEST_F(Importing, AddPutsInTheNewWordsAndTheEditorFollows) {
    UseList("\"DOG\",\"Barks\"\r\n\"ANT\",\"Insect\"\r\n");
    WordListEditor editor(form);
    OpenWordListEditor(editor);
    answer = ImportChoice{ListFormat::kTabSeparated, 50, false};
    Import("more.tsv", "cat\tPet\ndog\tHound\nbee\tBuzz\n");
    const Pairs expected{{"ANT", "Insect"}, {"BEE", "Buzz"}, {"CAT", "Pet"}, {"DOG", "Barks"}};
    EXPECT_EQ(MainPairs(), expected);
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Imported 3 words (0 left out)."});
    EXPECT_TRUE(form.WordListChanged);
    EXPECT_EQ(form.WordListPath, dir.File("mine.tgl"));
    ASSERT_EQ(editor.List1.Count(), 4);
    EXPECT_TRUE(editor.InStepWithMainList());
    ExitWordListEditor(editor);
    EXPECT_EQ(ReadBytes(dir.File("mine.tgl")),
              "\"ANT\",\"INSECT\"\r\n\"BEE\",\"BUZZ\"\r\n\"CAT\",\"PET\"\r\n\"DOG\",\"BARKS\"\r\n");

    // A hidden editor takes the added words at its next opening, and they stay changes.
    answer = ImportChoice{ListFormat::kPlain, 50, false};
    Import("one.txt", "emu\n");
    OpenWordListEditor(editor);
    EXPECT_TRUE(form.WordListChanged);
    EXPECT_EQ(editor.List1.Count(), 5);
    ExitWordListEditor(editor);
    EXPECT_NE(ReadBytes(dir.File("mine.tgl")).find("\"EMU\",\"\""), std::string::npos);
}

// A Tessagram list is opened as Open Word File opens it; a file over the cap or missing gets
// the reader's message.
TEST_F(Importing, ATessagramListIsOpenedAndUnreadableFilesAreReported) {
    Import("pets.TGL", "\"cat\",\"Pet\"\r\n");
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(MainPairs(), (Pairs{{"cat", "Pet"}}));
    EXPECT_EQ(form.WordListPath, dir.File("pets.TGL"));
    ImportWordListFile(form, services, dir.File("missing.txt"), "missing.txt");
    // A file that is no regular file is refused unread, with the message of a damaged one.
    ASSERT_EQ(::mkfifo(dir.File("pipe.txt").c_str(), 0600), 0);
    ImportWordListFile(form, services, dir.File("pipe.txt"), "pipe.txt");
    EXPECT_EQ(dialogs.Texts(),
              (std::vector<std::string>{dir.File("missing.txt") + "\rFile not found.",
                                        dir.File("pipe.txt") +
                                            "\rAn error occured while reading from this file.\r"
                                            "The file may have been corrupted at some time."}));
    EXPECT_TRUE(questions.empty());
}

TEST_F(Importing, ExportWritesCsvOrTabSeparatedTextByTheFilter) {
    UseList("\"DOG\",\"Barks, loud\"\r\n\"ANT\",\"Insect\"\r\n");
    dialogs.fileAnswers = {FileChoice{dir.File("out"), "out", 0},
                           FileChoice{dir.File("out"), "out", 1}};
    ExportWordListCommand(form);
    ExportWordListCommand(form);
    EXPECT_EQ(ReadBytes(dir.File("out.csv")), "word,clue\r\nANT,Insect\r\nDOG,\"Barks, loud\"\r\n");
    EXPECT_EQ(ReadBytes(dir.File("out.tsv")), "word\tclue\r\nANT\tInsect\r\nDOG\tBarks, loud\r\n");
    EXPECT_TRUE(dialogs.boxes.empty());
}

// Files named on the command line or dropped: each kind opens as its command opens it.
TEST_F(Importing, NamedFilesOpenAsTheirKindOpens) {
    WriteBytes(dir.File("gone.tgp"), "");
    std::filesystem::remove(dir.File("gone.tgp"));
    OpenNamedFile(form, services, dir.File("gone.tgp"));
    EXPECT_EQ(dialogs.Texts(),
              std::vector<std::string>{dir.File("gone.tgp") + "\rFile not found."});
    EXPECT_FALSE(std::filesystem::exists(dir.File("gone.tgp")));

    WriteBytes(dir.File("pets.tgl"), "\"cat\",\"Pet\"\r\n");
    OpenNamedFile(form, services, dir.File("pets.tgl"));
    EXPECT_EQ(form.WordListPath, dir.File("pets.tgl"));
    answer = ImportChoice{ListFormat::kPlain, 50, false};
    WriteBytes(dir.File("more.txt"), "dog\n");
    OpenNamedFile(form, services, dir.File("more.txt"));
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(MainPairs(), (Pairs{{"cat", "Pet"}, {"DOG", ""}}));

    // A changed list is asked about before a named list replaces it; Cancel keeps it.
    dialogs.boxes.clear();
    dialogs.answers = {kAnswerCancel};
    OpenNamedFile(form, services, dir.File("pets.tgl"));
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Save changes to Words list First ?"});
    EXPECT_EQ(form.List1.Count(), 2);
}

}  // namespace
}  // namespace tg::test
