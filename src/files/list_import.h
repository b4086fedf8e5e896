#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// The kinds of word list that other programs and people keep.
enum class ListFormat {
    kPlain,         // one word a line, no clue
    kScored,        // word;score: a number after the last semicolon, TAB or comma
    kTabSeparated,  // word, TAB, clue; further columns are ignored
    kCsv,           // word,clue as spreadsheets write CSV, quoted fields and all
    kCsvSemicolon,  // the same with semicolons between the fields
};

inline constexpr int kDefaultMinimumScore = 50;

// The text of a list file as UTF-8: UTF-16 when it starts with a byte-order mark; otherwise
// line by line, UTF-8 as it stands (a byte-order mark dropped) and Windows-1252 for each line
// that is not valid UTF-8, so that one stray byte does not change the other lines.
std::string DecodeListText(std::string bytes);

// Whether decoded text is no text at all: it holds a NUL, or more than a tenth of its first
// 64 KB are control characters other than TAB, CR and LF.
bool IsBinaryText(std::string_view utf8);
// Whether the text holds nothing but blanks and line ends.
bool IsBlankText(std::string_view utf8);

// Whether a file of this name is a Tessagram word list (.tgl in any case): such a file is read
// as Open Word File reads it, never guessed.
bool IsTessagramListName(std::string_view fileName);

// The format of a list, by its lines. A first line "sep=X" (as Excel writes it) names the
// separator X (a comma, a semicolon or a TAB) and is no record. Scored when most lines (not
// counting a first row that names the columns) end in the separator and a number: of
// semicolon, TAB and comma the one that most lines end in so (a tie going to the one named
// first), or the one that the first line names; the number may have decimals after a point,
// or after a comma where the separator is no comma. Otherwise the separator that the first
// line names; else the separator (TAB, semicolon, comma) that splits the most records,
// outside quotes, into its most common number of fields of two or more; of two that split as
// many, the one whose first fields read as words (no blank and no other separator) in more
// records, and then the one named first; when no separator splits a record, the extension
// (.csv, .tsv), else plain.
ListFormat GuessListFormat(std::string_view fileName, std::string_view utf8);

// Whether the first row of the list names its columns: its first field is word, words,
// answer, entry, solution, wort, mot, palabra or parola, in any case.
bool GuessHeader(std::string_view utf8, ListFormat format);

// The pairs of a list as Tessagram stores them. A first line "sep=X" is skipped whatever the
// format. Words are folded (see FoldWord); a word that cannot be stored, a scored line without
// a number or below the minimum score (compared as it is, decimals and all) is left out and
// counted; a scored list takes the separator that GuessListFormat finds for it. Clues are
// Windows-1252 ("?" for what the code page cannot hold), a double quote becomes an apostrophe and a
// line break or a TAB a blank, cut to 50 characters. The same word twice is kept once, with the
// first clue that is not empty. Empty lines count for nothing, and so does the first row when it
// names the columns. In CSV and tab-separated text a quoted field that runs on for more than 10
// lines or 1,000 characters, or to the end of the text, is a quote never closed: it ends at its
// first line end, and the import goes on.
struct ImportedList {
    std::shared_ptr<const std::string> text;  // keeps the stored words and clues
    std::vector<std::string_view> words;      // in the order of their first line
    std::vector<std::string_view> clues;      // clue i belongs to word i
    std::size_t leftOut = 0;
    std::size_t repeated = 0;        // words read again after their first line
    std::size_t unclosedQuotes = 0;  // fields with a quote never closed
    std::size_t replacedClues = 0;   // stored clues with a character made "?"
};

// Told now and then how far reading has come (bytes read of the total); false cancels.
using ImportProgress = std::function<bool(std::size_t done, std::size_t total)>;

// Reads the list in the format, skipping its first row when header is set; nothing when the
// progress cancelled. With maxPairs, reading stops once that many pairs are stored (for a
// preview).
std::optional<ImportedList> ImportList(std::string_view utf8, ListFormat format, bool header,
                                       int minimumScore, const ImportProgress& progress = {},
                                       std::size_t maxPairs = static_cast<std::size_t>(-1));

// The list as CSV (a word,clue header, fields quoted where they hold a comma, a quote, a line
// break or blanks at an end, quotes doubled, CR LF) and as tab-separated text (a word TAB clue
// header; a TAB or line break of a clue written as a blank; stored clues hold no quote), in
// UTF-8. word i has clue i.
std::string FormatCsvList(const std::vector<std::string_view>& words,
                          const std::vector<std::string_view>& clues);
std::string FormatTabSeparatedList(const std::vector<std::string_view>& words,
                                   const std::vector<std::string_view>& clues);

}  // namespace tg
