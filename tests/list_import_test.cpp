#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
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
#include "unprivileged.h"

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
        bool header = false;  // the first row is guessed to name the columns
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
         0,
         true},
        // CSV with its header, a quoted comma, doubled quotes and a line break in quotes.
        {"list.csv",
         "Word,Clue\r\n\"cat\",\"Small, furry\"\r\ndog,\"He said \"\"woof\"\"\"\r\n"
         "emu,\"Big\r\nbird\"\r\n",
         ListFormat::kCsv,
         {{"CAT", "Small, furry"}, {"DOG", "He said 'woof'"}, {"EMU", "Big  bird"}},
         0,
         true},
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
        // A spreadsheet's "Text" export: every text cell quoted, doubled quotes, a line break
        // inside a cell, the header row quoted too.
        {"sheet.txt",
         "\"Word\"\t\"Clue\"\r\n\"ice cream\"\t\"Frozen dessert, \"\"soft\"\"\"\r\n"
         "\"emu\"\t\"Big\nbird\"\r\n\"owl\"\t\"\"\r\n",
         ListFormat::kTabSeparated,
         {{"ICECREAM", "Frozen dessert, 'soft'"}, {"EMU", "Big bird"}, {"OWL", ""}},
         0,
         true},
        // The same saved as UTF-16, as spreadsheets save "Unicode text".
        {"sheet.csv",
         Utf16Le("\"Word\"\t\"Clue\"\r\n\"ice cream\"\t\"Frozen dessert, \"\"soft\"\"\"\r\n"
                 "\"emu\"\t\"Big\nbird\"\r\n"),
         ListFormat::kTabSeparated,
         {{"ICECREAM", "Frozen dessert, 'soft'"}, {"EMU", "Big bird"}},
         0,
         true},
        // Semicolons between the fields and commas in every clue, under a German header.
        {"orte.csv",
         "Wort;Hinweis\nK\xC3\xB6ln;Stadt, am Rhein\nBonn;Stadt, einst Hauptstadt\n",
         ListFormat::kCsvSemicolon,
         {{"KOLN", "Stadt, am Rhein"}, {"BONN", "Stadt, einst Hauptstadt"}},
         0,
         true},
        // One Windows-1252 byte in a UTF-8 file: that line alone is read as Windows-1252.
        {"stray.txt",
         "caf\xC3\xA9\nna\xEFve\r\n\xC3\x86on\n",
         ListFormat::kPlain,
         {{"CAFE", ""}, {"NAIVE", ""}, {"AEON", ""}},
         0},
        // A comma CSV whose clues all hold a semicolon, as spreadsheets write it (unquoted).
        {"capitals.csv",
         "Paris,Capital; France\r\nRome,Capital; Italy\r\n",
         ListFormat::kCsv,
         {{"PARIS", "Capital; France"}, {"ROME", "Capital; Italy"}},
         0},
        // Scored with TABs, with commas under a header row, with decimals: a point, or a comma
        // where the separator is none; the score compared as it is.
        {"frequencies.txt",
         "apple\t60\npear\t40\nplum\t55.5\nfig\t49,9\n",
         ListFormat::kScored,
         {{"APPLE", ""}, {"PLUM", ""}},
         2},
        {"scores.csv",
         "word,score\r\napple,60.5\r\nfig,50\r\nkiwi,49.99\r\n",
         ListFormat::kScored,
         {{"APPLE", ""}, {"FIG", ""}},
         1,
         true},
        {"punkte.txt",
         "apple;60,5\npear;49,9\nlime;+50,0\n",
         ListFormat::kScored,
         {{"APPLE", ""}, {"LIME", ""}},
         1},
        // Excel's first line names the separator and is no record; the header after it is.
        {"excel.csv",
         "sep=;\r\nWord;Clue\r\nkiwi;Bird, small\r\nemu;Big, flightless\r\n",
         ListFormat::kCsvSemicolon,
         {{"KIWI", "Bird, small"}, {"EMU", "Big, flightless"}},
         0,
         true},
        {"excel.txt",
         "SEP=\t\napple\t70\npear\t80\n",
         ListFormat::kScored,
         {{"APPLE", ""}, {"PEAR", ""}},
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
        EXPECT_EQ(GuessHeader(text, c.format), c.header);
        const auto list = ImportList(text, c.format, c.header, kDefaultMinimumScore);
        ASSERT_TRUE(list.has_value());
        EXPECT_EQ(PairsOf(*list), c.pairs);
        EXPECT_EQ(list->leftOut, c.leftOut);
    }
}

// Words read again are counted, once in a preview as in the whole import; clues that held a
// character the code page cannot hold are counted once each, with the clue that is kept.
TEST(ImportList, RepeatedWordsAndChangedCluesAreCounted) {
    const std::string text =
        "owl,Hoots \xF0\x9F\xA6\x89 \xF0\x9F\xA6\x89\n"  // two emoji in one clue
        "OWL,Other \xE2\x86\x92\n"                       // repeated: its clue is not kept
        "emu,\n"
        "Emu,Runs \xE2\x86\x92\n"  // repeated, but its clue goes to the first EMU
        "cat,Pet \xE2\x82\xAC\n"   // the euro sign is in the code page
        "e-m-u,Third\n";
    for (const std::size_t maxPairs : {std::size_t{4}, static_cast<std::size_t>(-1)}) {
        SCOPED_TRACE(maxPairs);
        const auto list = ImportList(text, ListFormat::kCsv, false, 0, {}, maxPairs);
        ASSERT_TRUE(list.has_value());
        EXPECT_EQ(PairsOf(*list),
                  (Pairs{{"OWL", "Hoots ? ?"}, {"EMU", "Runs ?"}, {"CAT", "Pet \x80"}}));
        EXPECT_EQ(list->repeated, 3u);
        EXPECT_EQ(list->replacedClues, 2u);
        EXPECT_EQ(list->leftOut, 0u);
    }
}

TEST(ImportList, TheMinimumScoreLeavesOutWhatIsBelowIt) {
    const std::string text = "a1;10\nb2;50\nc3;90\nd4;-5\n";
    EXPECT_EQ(ImportList(text, ListFormat::kScored, false, 50)->words.size(), 2u);
    EXPECT_EQ(ImportList(text, ListFormat::kScored, false, 0)->words.size(), 3u);
    EXPECT_EQ(ImportList(text, ListFormat::kScored, false, -10)->words.size(), 4u);
    EXPECT_EQ(ImportList(text, ListFormat::kScored, false, 91)->leftOut, 4u);
}

// Scored when most lines end in a separator and a number; otherwise the separator that splits
// the most records, outside quotes, into its most common number of fields; ties go to the
// one whose first fields read as words, then to TAB, then the semicolon; a first line
// "sep=X" names the separator; the name decides only when no separator splits a record.
TEST(ImportList, TheFormatIsTheSeparatorThatSplitsTheMostRecords) {
    const std::tuple<std::string, std::string, ListFormat> cases[] = {
        {"list.lst", "a\tb\nc\td\ne\n", ListFormat::kTabSeparated},
        {"list.lst", "a;1\nb;2\nc,d\n", ListFormat::kScored},
        {"list.lst", "a,b\nc,d\ne\n", ListFormat::kCsv},
        {"list.lst", "a;b\nc;d\n", ListFormat::kCsvSemicolon},
        {"list.lst", "a\nb c\nd\n", ListFormat::kPlain},
        {"list.lst", "", ListFormat::kPlain},
        // Each clue's commas split it another way: the semicolons split every line alike.
        {"list.lst", "a;b, c\nd;e, f, g\nh;i, j, k, l\n", ListFormat::kCsvSemicolon},
        // Ties: TAB before semicolon before comma.
        {"list.lst", "a\tb;c\n", ListFormat::kTabSeparated},
        {"list.lst", "a;b,c\n", ListFormat::kCsvSemicolon},
        // Separators inside quotes split nothing, over line breaks too.
        {"list.lst", "\"a;b\",c\n\"d;\ne;f\",g\n", ListFormat::kCsv},
        {"list.lst", "\"b\tc\",a\n\"e\tf\",d\n", ListFormat::kCsv},
        // The most common count of fields counts, not every line with the separator.
        {"list.lst", "a,b,c\nd,e,f\ng;h\ni;j\nk;l\n", ListFormat::kCsvSemicolon},
        {"list.lst", "a,b,c\nd,e,f\ng,h\ni;j\nk;l\n", ListFormat::kCsvSemicolon},
        {"list.lst", "a,b,c\nd,e,f\ng,h,i\nj;k\nl;m\n", ListFormat::kCsv},
        // Two that split every line alike: the one whose first fields read as words.
        {"list.lst", "a,b; c\nd,e; f\n", ListFormat::kCsv},
        {"list.lst", "a;b,c\nd;e,f\n", ListFormat::kCsvSemicolon},
        {"list.lst", "a b,c;d\ne,f;g\n", ListFormat::kCsv},  // one of two reads as a word
        {"list.lst", "a\tb,c\nd e\tf,g\n", ListFormat::kTabSeparated},
        // A first line "sep=X" names the separator, whatever the others split.
        {"list.lst", "sep=,\na;b\nc;d\n", ListFormat::kCsv},
        {"list.lst", "sep=;\r\na,b\n", ListFormat::kCsvSemicolon},
        {"list.lst", "sep=|\na;b\n", ListFormat::kCsvSemicolon},  // no separator of ours
        {"list.lst", "sep=;x\na,b\nc,d\n", ListFormat::kCsv},
        // Scored by the separator that most lines end in with a number.
        {"list.lst", "a\t1\nb\t2,5\nc\n", ListFormat::kScored},
        {"list.lst", "a,1\nb,2.5\nc,d\n", ListFormat::kScored},
        {"list.lst", "word;score\na;1\n", ListFormat::kScored},
        // The name decides only when no separator splits a record.
        {"LIST.CSV", "a\tb\n", ListFormat::kTabSeparated},
        {"list.tsv", "a,b\n", ListFormat::kCsv},
        {"LIST.CSV", "a\nb\n", ListFormat::kCsv},
        {"list.tsv", "a\nb\n", ListFormat::kTabSeparated},
    };
    for (const auto& [name, text, format] : cases)
        EXPECT_EQ(GuessListFormat(name, text), format) << name << ": " << text;
    EXPECT_TRUE(IsTessagramListName("Pets.TGL"));
    EXPECT_FALSE(IsTessagramListName("pets.tgl.txt"));
}

// The first row names the columns when its first field is a column name, in any case.
TEST(ImportList, AHeaderIsAFirstRowThatNamesTheWordColumn) {
    const std::tuple<std::string, ListFormat, bool> cases[] = {
        {"Word,Clue\ncat,Pet\n", ListFormat::kCsv, true},
        {"\n\nWORDS,x\n", ListFormat::kCsv, true},
        {"ANSWER;clue\n", ListFormat::kCsvSemicolon, true},
        {"\"Solution\"\tHint\n", ListFormat::kTabSeparated, true},
        {" Entry \tHint\n", ListFormat::kTabSeparated, true},
        {"wort;hinweis\n", ListFormat::kCsvSemicolon, true},
        {"Mot,d\xC3\xA9"
         "finition\n",
         ListFormat::kCsv, true},
        {"palabra;50\nsol;60\n", ListFormat::kScored, true},
        {"Word;Score\ncat;60\n", ListFormat::kScored, true},
        {"parola\ncasa\n", ListFormat::kPlain, true},
        {"cat,word\n", ListFormat::kCsv, false},
        {"wordy,x\n", ListFormat::kCsv, false},
        {"clue\tword\n", ListFormat::kTabSeparated, false},
        {"word list\n", ListFormat::kPlain, false},
        {"", ListFormat::kCsv, false},
    };
    for (const auto& [text, format, header] : cases)
        EXPECT_EQ(GuessHeader(text, format), header) << text;
    // The row is skipped when it is said to name the columns, whatever it holds, and read when
    // it is not.
    const std::string text = "\n\"Word\",Clue\ncat,Pet\n";
    EXPECT_EQ(PairsOf(*ImportList(text, ListFormat::kCsv, true, 0)), (Pairs{{"CAT", "Pet"}}));
    EXPECT_EQ(PairsOf(*ImportList(text, ListFormat::kCsv, false, 0)),
              (Pairs{{"WORD", "Clue"}, {"CAT", "Pet"}}));
    EXPECT_EQ(PairsOf(*ImportList("dog\ncat\n", ListFormat::kPlain, true, 0)),
              (Pairs{{"CAT", ""}}));
    EXPECT_EQ(ImportList("x;1\ncat;60\n", ListFormat::kScored, true, 50)->leftOut, 0u);
}

// A quote never closed ends at its line's end, and the lines after it are read as lines; a
// quoted field of ten lines or of 1,000 characters is still a field.
TEST(ImportList, AQuoteNeverClosedEndsAtItsLine) {
    std::string rows;
    for (int i = 0; i < 1000; ++i) rows += "w" + std::to_string(i) + ",Clue\n";
    const auto opened = ImportList("cat,\"Never closed\n" + rows, ListFormat::kCsv, false, 0);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->words.size(), 1001u);
    EXPECT_EQ(opened->clues[0], "Never closed");
    EXPECT_EQ(opened->words[1000], "W999");
    EXPECT_EQ(opened->unclosedQuotes, 1u);

    auto lines = [](int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += (i ? "\n" : "") + std::string(1, 'a' + i);
        return text;
    };
    const std::string x1000(1000, 'x');
    struct Case {
        std::string text;
        Pairs pairs;
        std::size_t unclosed;
    };
    const Case cases[] = {
        {"cat,\"" + lines(10) + "\"\ndog,d\n", {{"CAT", "a b c d e f g h i j"}, {"DOG", "d"}}, 0},
        {"cat,\"" + lines(11) + "\"\ndog,d\n",
         {{"CAT", "a"},
          {"B", ""},
          {"C", ""},
          {"D", ""},
          {"E", ""},
          {"F", ""},
          {"G", ""},
          {"H", ""},
          {"I", ""},
          {"J", ""},
          {"K", ""},
          {"DOG", "d"}},
         1},
        {"cat,\"" + x1000 + "\"\ndog,d\n", {{"CAT", x1000.substr(0, 50)}, {"DOG", "d"}}, 0},
        {"cat,\"" + x1000 + "x\",y\ndog,\"d\"\"\"\n",
         {{"CAT", x1000.substr(0, 50)}, {"DOG", "d'"}},
         1},
        // Characters, not bytes: 1,000 letters of two bytes each close.
        {"cat,\"" +
             [] {
                 std::string e;
                 for (int i = 0; i < 1000; ++i) e += "\xC3\xA9";
                 return e;
             }() +
             "\"\ndog,d\n",
         {{"CAT", std::string(50, '\xE9')}, {"DOG", "d"}},
         0},
        // At the end of the text: never closed.
        {"cat,Pet\nemu,\"Big\nbird\n", {{"CAT", "Pet"}, {"EMU", "Big"}, {"BIRD", ""}}, 1},
    };
    for (const Case& c : cases) {
        const auto list = ImportList(c.text, ListFormat::kCsv, false, 0);
        ASSERT_TRUE(list.has_value());
        EXPECT_EQ(PairsOf(*list), c.pairs) << c.text.substr(0, 40);
        EXPECT_EQ(list->unclosedQuotes, c.unclosed) << c.text.substr(0, 40);
    }
    // Tab-separated text follows the same rule.
    const auto tabs = ImportList("cat\t\"Open\ndog\tBarks\n", ListFormat::kTabSeparated, false, 0);
    EXPECT_EQ(PairsOf(*tabs), (Pairs{{"CAT", "Open"}, {"DOG", "Barks"}}));
    EXPECT_EQ(tabs->unclosedQuotes, 1u);
}

// Decoded text is no text when it holds a NUL or more than a tenth of control characters.
TEST(ImportList, BinaryTextIsToldFromText) {
    const std::string controls9 = std::string(9, '\x01') + std::string(81, 'a');
    const std::string controls10 = std::string(10, '\x01') + std::string(89, 'a');
    const std::pair<std::string, bool> cases[] = {
        {"cat\tPet\r\ndog\n", false},
        {std::string("cat\0dog\n", 8), true},
        {std::string(70000, 'a') + std::string(1, '\0'), true},
        {controls9 + std::string(9, 'b'), false},                      // 9 of 99
        {controls10, true},                                            // 10 of 99
        {"a\xC2\x85\xC2\x90" + std::string(8, 'b'), true},             // C1 controls
        {std::string(70000, 'a') + std::string(8000, '\x02'), false},  // past the first 64 KB
        {"", false},
    };
    for (const auto& [text, binary] : cases)
        EXPECT_EQ(IsBinaryText(text), binary) << text.substr(0, 20);
    // UTF-16 is decoded first: its zero bytes are no NULs.
    EXPECT_FALSE(IsBinaryText(DecodeListText(Utf16Le("cat\r\n"))));
    EXPECT_TRUE(IsBinaryText(DecodeListText(std::string("c\0a\0t\0", 6))));
    EXPECT_TRUE(IsBlankText(" \r\n\t\n"));
    EXPECT_FALSE(IsBlankText(" a\n"));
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
        const ListFormat format = GuessListFormat(name, text);
        const auto list = ImportList(text, format, GuessHeader(text, format), kDefaultMinimumScore);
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
    const auto list = ImportList(text, ListFormat::kCsv, false, 0);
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
        ImportList(text, ListFormat::kScored, false, 50, [&](std::size_t done, std::size_t total) {
            EXPECT_EQ(total, text.size());
            reports.push_back(done);
            return true;
        });
    ASSERT_TRUE(all.has_value());
    EXPECT_EQ(all->words.size(), 40000u);
    ASSERT_GE(reports.size(), 2u);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    int calls = 0;
    EXPECT_FALSE(ImportList(text, ListFormat::kScored, false, 50, [&](std::size_t, std::size_t) {
                     return ++calls < 2;
                 }).has_value());
    EXPECT_EQ(calls, 2);
}

// The window's answers, the progress, and a cancel at the progress's first report.
class Importing : public FormTest {
  protected:
    Importing() {
        services.askImport = [this](const ImportQuestion& q) {
            questions.push_back(
                {q.fileName, std::string(q.text), q.guess, q.header, q.listHasWords});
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
        bool header;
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

// The closing message counts one word as one, the words read again, and says on a line of its
// own how many clues changed and how.
TEST_F(Importing, TheClosingMessageCountsWhatBecameOfTheLines) {
    struct Case {
        std::string bytes;
        bool replace;
        std::string message;
    };
    const Case cases[] = {
        {"owl,Hoots\n", true, "Imported 1 word (0 left out)."},
        {"owl,Hoots\nOWL,Wise\nowl,\n", true, "Imported 1 word (0 left out, 2 repeated)."},
        {"owl,Hoots \xF0\x9F\xA6\x89\nemu,Runs \xE2\x86\x92 fast\ncat,Pet\n", true,
         "Imported 3 words (0 left out).\r2 clues held characters a word list cannot store; "
         "each became ?"},
        {"yak,Ox \xE2\x86\x92\n", false,
         "Imported 1 word (1 added, 0 already there, 0 left out).\r1 clue held characters a "
         "word list cannot store; each became ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        dialogs.boxes.clear();
        dialogs.answers = {kAnswerNo};  // the list imported before is not saved
        answer = ImportChoice{ListFormat::kCsv, 50, c.replace};
        Import("list.csv", c.bytes);
        ASSERT_FALSE(dialogs.boxes.empty());
        EXPECT_EQ(dialogs.Texts().back(), c.message);
    }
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
    EXPECT_EQ(dialogs.Texts(),
              std::vector<std::string>{"Imported 3 words (2 added, 1 already there, 0 left out)."});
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

// A word the list holds with an empty clue takes the imported clue; one with a clue keeps it.
TEST_F(Importing, AddGivesAnEmptyClueTheImportedOne) {
    UseList("\"EMU\",\"\"\r\n\"OWL\",\"Hoots\"\r\n");
    WordListEditor editor(form);
    OpenWordListEditor(editor);
    answer = ImportChoice{ListFormat::kCsv, 50, false};
    Import("birds.csv", "emu,Big bird\nowl,Wise\nkiwi,\"Small, brown\n!!,x\n");
    EXPECT_EQ(MainPairs(),
              (Pairs{{"EMU", "Big bird"}, {"KIWI", "Small, brown"}, {"OWL", "Hoots"}}));
    EXPECT_EQ(dialogs.Texts(),
              std::vector<std::string>{"Imported 3 words (1 added, 2 already there, 1 left out, 1 "
                                       "line with a quote never closed)."});
    ExitWordListEditor(editor);
    EXPECT_EQ(ReadBytes(dir.File("mine.tgl")),
              "\"EMU\",\"BIG BIRD\"\r\n\"KIWI\",\"SMALL, BROWN\"\r\n\"OWL\",\"HOOTS\"\r\n");
}

// A spreadsheet's tab-separated export comes in with its quotes taken off and its header row
// skipped, in UTF-16 as in UTF-8; the window is shown the guess.
TEST_F(Importing, ASpreadsheetsTextExportComesInAsItsCsvExportDoes) {
    const std::string sheet =
        "\"Word\"\t\"Clue\"\r\n\"ice cream\"\t\"Frozen dessert, \"\"soft\"\"\"\r\n"
        "\"emu\"\t\"Big\nbird\"\r\n";
    const std::string csv =
        "Word,Clue\r\nice cream,\"Frozen dessert, \"\"soft\"\"\"\r\nemu,\"Big\nbird\"\r\n";
    std::string utf16 = "\xFF\xFE";
    for (const char c : sheet) utf16 += std::string{c, '\0'};
    const Pairs expected{{"EMU", "Big bird"}, {"ICECREAM", "Frozen dessert, 'soft'"}};
    for (const auto& [name, bytes] : {std::pair{"sheet.txt", sheet}, std::pair{"sheet.csv", csv},
                                      std::pair{"unicode.txt", utf16}}) {
        SCOPED_TRACE(name);
        answer = std::nullopt;
        questions.clear();
        Import(name, bytes);
        ASSERT_EQ(questions.size(), 1u);
        answer = ImportChoice{questions[0].guess, 50, true, questions[0].header};
        dialogs.answers = {kAnswerNo};
        dialogs.boxes.clear();
        Import(name, bytes);
        EXPECT_EQ(MainPairs(), expected);
        EXPECT_EQ(dialogs.Texts().back(), "Imported 2 words (0 left out).");
    }
}

// A Tessagram list is opened as Open Word File opens it. A file that cannot be imported names
// itself and the reason, and the window is not shown.
TEST_F(Importing, ATessagramListIsOpenedAndFilesThatCannotBeImportedSayWhy) {
    Import("pets.TGL", "\"cat\",\"Pet\"\r\n");
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(MainPairs(), (Pairs{{"cat", "Pet"}}));
    EXPECT_EQ(form.WordListPath, dir.File("pets.TGL"));

    ASSERT_EQ(::mkfifo(dir.File("pipe.txt").c_str(), 0600), 0);
    std::filesystem::create_directory(dir.File("folder.txt"));
    WriteBytes(dir.File("big.txt"), "");
    std::filesystem::resize_file(dir.File("big.txt"), (std::uintmax_t{1} << 30) + 1);
    std::filesystem::create_directory(dir.File("folder.tgl"));
    const std::pair<std::string, std::string> refused[] = {
        {"folder.txt", "is a folder"},
        {"folder.tgl", "is a folder"},
        {"pipe.txt", "is not a regular file"},
        {"big.txt", "is larger than 1 GiB"},
    };
    const std::pair<std::string, std::string> written[] = {
        {"empty.csv", ""},
        {"blank.txt", " \r\n\n\t\n"},
        {"bom.txt", "\xEF\xBB\xBF"},
        {"binary.dat", std::string("\x7F"
                                   "ELF\x02\x01\x01\0\0\0",
                                   10)},
        {"controls.txt", "ab\x01\x02\x03\x04\x05\x06\x07\x08\x0B\x0C\x0E"},
        {"sunday.tgp", "CAT"},
        {"old.PZL", "CAT"},
    };
    const std::string reasons[] = {"is empty",
                                   "is empty",
                                   "is empty",
                                   "holds no text",
                                   "holds no text",
                                   "is a puzzle, not a word list",
                                   "is a puzzle, not a word list"};
    std::vector<std::string> expected = {dir.File("missing.txt") + "\rFile not found."};
    ImportWordListFile(form, services, dir.File("missing.txt"), "missing.txt");
    for (const auto& [name, reason] : refused) {
        ImportWordListFile(form, services, dir.File(name), name);
        expected.push_back(dir.File(name) + "\rThis file could not be read: " + reason + ".");
    }
    for (std::size_t i = 0; i < std::size(written); ++i) {
        Import(written[i].first, written[i].second);
        expected.push_back(dir.File(written[i].first) +
                           "\rThis file could not be read: " + reasons[i] + ".");
    }
    EXPECT_EQ(dialogs.Texts(), expected);
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(MainPairs(), (Pairs{{"cat", "Pet"}}));
}

// A file the user may not read says so.
TEST_F(Importing, AFileThatMayNotBeReadSaysSo) {
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    WriteBytes(dir.File("secret.txt"), "cat\n");
    ASSERT_EQ(::chmod(dir.File("secret.txt").c_str(), 0600), 0);
    const int status = RunUnprivileged([&] {
        ImportWordListFile(form, services, dir.File("secret.txt"), "secret.txt");
        return dialogs.Texts() ==
               std::vector<std::string>{dir.File("secret.txt") +
                                        "\rThis file could not be read: Permission denied."};
    });
    EXPECT_EQ(status, 0);
}

// A list that holds words and has no file exists nowhere else: Open Word File and the import
// of a .tgl ask first; a list that has a file is replaced without a question, changed or not.
TEST_F(Importing, AListWithoutAFileIsNotReplacedWithoutAQuestion) {
    WriteBytes(dir.File("pets.tgl"), "\"CAT\",\"Pet\"\r\n");
    answer = ImportChoice{ListFormat::kPlain, 50, true};
    Import("words.txt", "ant\nbee\n");
    ASSERT_EQ(form.WordListPath, "");
    dialogs.boxes.clear();

    // Cancel keeps the list; the dialog is not shown.
    dialogs.answers = {kAnswerCancel, kAnswerCancel};
    OpenWordFile(form);
    EXPECT_TRUE(dialogs.fileRequests.empty());
    ImportWordListFile(form, services, dir.File("pets.tgl"), "pets.tgl");
    EXPECT_EQ(dialogs.Texts(), (std::vector<std::string>{"Save changes to Words list First ?",
                                                         "Save changes to Words list First ?"}));
    EXPECT_EQ(MainPairs(), (Pairs{{"ANT", ""}, {"BEE", ""}}));

    // No goes on to the dialog and the file.
    dialogs.boxes.clear();
    dialogs.answers = {kAnswerNo};
    dialogs.fileAnswers = {FileChoice{dir.File("pets.tgl"), "pets.tgl"}};
    OpenWordFile(form);
    EXPECT_EQ(dialogs.Texts(), std::vector<std::string>{"Save changes to Words list First ?"});
    EXPECT_EQ(dialogs.fileRequests.size(), 1u);
    EXPECT_EQ(MainPairs(), (Pairs{{"CAT", "Pet"}}));

    // A list with a file: no question, even when it was changed.
    dialogs.boxes.clear();
    form.WordListChanged = true;
    WriteBytes(dir.File("more.tgl"), "\"DOG\",\"Barks\"\r\n");
    dialogs.fileAnswers = {FileChoice{dir.File("more.tgl"), "more.tgl"}};
    OpenWordFile(form);
    ImportWordListFile(form, services, dir.File("pets.tgl"), "pets.tgl");
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(form.WordListPath, dir.File("pets.tgl"));

    // An empty list without a file has nothing to lose.
    UseList("");
    form.WordListPath.clear();
    ImportWordListFile(form, services, dir.File("more.tgl"), "more.tgl");
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(MainPairs(), (Pairs{{"DOG", "Barks"}}));
}

// The import's dialog shows every file first: lists often have no extension.
TEST(ImportDialog, TheFirstFilterShowsEveryFile) {
    const FileDialogRequest request = ImportDialogRequest("/start");
    ASSERT_FALSE(request.filters.empty());
    EXPECT_EQ(request.filters[0].pattern, "*");
}

TEST_F(Importing, ExportWritesCsvOrTabSeparatedTextByTheFilter) {
    UseList("\"DOG\",\"Barks, loud\"\r\n\"ANT\",\"Insect\"\r\n");
    dialogs.fileAnswers = {FileChoice{dir.File("out"), "out", 0},
                           FileChoice{dir.File("out"), "out", 1}};
    ExportWordListCommand(form);
    ExportWordListCommand(form);
    const std::string csv = "word,clue\r\nANT,Insect\r\nDOG,\"Barks, loud\"\r\n";
    const std::string tsv = "word\tclue\r\nANT\tInsect\r\nDOG\tBarks, loud\r\n";
    EXPECT_EQ(ReadBytes(dir.File("out.csv")), csv);
    EXPECT_EQ(ReadBytes(dir.File("out.tsv")), tsv);
    EXPECT_TRUE(dialogs.boxes.empty());
    // A typed .csv or .tsv is kept and gives the format, whichever filter was chosen; another
    // extension takes the filter's.
    dialogs.fileAnswers = {FileChoice{dir.File("typed.TSV"), "typed.TSV", 0},
                           FileChoice{dir.File("typed.csv"), "typed.csv", 1},
                           FileChoice{dir.File("typed.txt"), "typed.txt", 1}};
    ExportWordListCommand(form);
    ExportWordListCommand(form);
    ExportWordListCommand(form);
    EXPECT_EQ(ReadBytes(dir.File("typed.TSV")), tsv);
    EXPECT_EQ(ReadBytes(dir.File("typed.csv")), csv);
    EXPECT_EQ(ReadBytes(dir.File("typed.tsv")), tsv);
    EXPECT_FALSE(std::filesystem::exists(dir.File("typed.txt")));
}

// Files named on the command line or dropped: each kind opens as its command opens it.
TEST_F(Importing, NamedFilesOpenAsTheirKindOpens) {
    WriteBytes(dir.File("gone.tgp"), "");
    std::filesystem::remove(dir.File("gone.tgp"));
    OpenNamedFile(form, services, dir.File("gone.tgp"));
    EXPECT_EQ(dialogs.Texts(),
              std::vector<std::string>{dir.File("gone.tgp") + "\rFile not found."});
    EXPECT_FALSE(std::filesystem::exists(dir.File("gone.tgp")));

    // A folder or another path that names no file to read says what it is.
    dialogs.boxes.clear();
    OpenNamedFile(form, services, dir.path());
    ASSERT_EQ(::mkfifo(dir.File("pipe.tgp").c_str(), 0600), 0);
    OpenNamedFile(form, services, dir.File("pipe.tgp"));
    EXPECT_EQ(dialogs.Texts(),
              (std::vector<std::string>{
                  dir.path() + "\rThis file could not be read: is a folder.",
                  dir.File("pipe.tgp") + "\rThis file could not be read: is not a regular file."}));
    dialogs.boxes.clear();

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
