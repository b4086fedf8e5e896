#include "files/list_import.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#include "files/file_names.h"
#include "files/word_folding.h"
#include "platform/windows1252.h"

namespace tg {
namespace {

constexpr std::size_t kMaxStoredClue = 50;
// Records between two reports of progress.
constexpr std::size_t kProgressStep = 8192;
// Lines looked at to guess a format.
constexpr std::size_t kSampleLines = 2000;

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() && EndsWithIgnoringCase(text, lower);
}

// The lines of a text, each without its end: LF, CR LF or a lone CR.
class LineReader {
  public:
    explicit LineReader(std::string_view text) : text_(text) {}
    std::size_t Position() const { return pos_; }
    bool Next(std::string_view& line) {
        if (pos_ >= text_.size()) return false;
        const char* begin = text_.data() + pos_;
        const char* end = text_.data() + text_.size();
        // The next line feed, unless a carriage return comes first (a lone CR ends a line too).
        const auto* p = static_cast<const char*>(std::memchr(begin, '\n', end - begin));
        if (!p) p = end;
        const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', p - begin));
        if (cr && cr + 1 < p) p = cr;
        line =
            std::string_view(begin, static_cast<std::size_t>((cr && cr + 1 == p ? cr : p) - begin));
        pos_ = static_cast<std::size_t>(p - text_.data()) + (p < end ? 1 : 0);
        return true;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// A score as scored lists write it: digits, with a sign, and decimals after a decimal point
// or, with decimalComma, a decimal comma; blanks around it.
bool ParseScore(std::string_view number, bool decimalComma, double& score) {
    number = TrimBlanks(number);
    bool negative = false;
    if (!number.empty() && (number.front() == '-' || number.front() == '+')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    double value = 0;
    bool decimals = false;  // after the decimal separator
    double scale = 0.1;     // the value of the next decimal
    bool digits = false;
    for (const char c : number) {
        if (c >= '0' && c <= '9') {
            digits = true;
            if (!decimals) {
                // Far beyond any score: kept from growing without end.
                if (value < 1e12) value = value * 10 + (c - '0');
            } else {
                value += scale * (c - '0');
                scale /= 10;
            }
        } else if (!decimals && (c == '.' || (decimalComma && c == ','))) {
            decimals = true;
        } else {
            return false;
        }
    }
    if (!digits) return false;
    score = negative ? -value : value;
    return true;
}

// A scored line: a number after the last separator, with a decimal comma where the separator
// is no comma. The word is what stands before that separator.
bool SplitScored(std::string_view line, char separator, std::string_view& word, double& score) {
    const auto at = line.rfind(separator);
    if (at == std::string_view::npos || !ParseScore(line.substr(at + 1), separator != ',', score))
        return false;
    word = line.substr(0, at);
    return true;
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](std::size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        // A surrogate without its other half is no character.
        if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
        AppendUtf8(out, c);
    }
    return out;
}

// Appends a clue as a list stores it; true when a character that Windows-1252 cannot hold
// became "?".
bool AppendStoredClue(std::string_view utf8, std::string& out) {
    bool replaced = false;
    std::size_t stored = 0;
    std::size_t i = 0;
    while (i < utf8.size() && stored < kMaxStoredClue) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        char c;
        if (b < 0x80) {
            c = static_cast<char>(b);
            ++i;
        } else {
            const Utf8Char next = NextUtf8Char(utf8, i);
            const int byte = next.valid ? UnicodeToWindows1252(next.c) : -1;
            c = byte < 0 ? '?' : static_cast<char>(byte);
            replaced = replaced || byte < 0;
            i += next.length;
        }
        if (c == '"') c = '\'';
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
        out += c;
        ++stored;
    }
    return replaced;
}

// Where a stored pair's word and clue lie in the stored text, and whether the clue had a
// character replaced.
struct StoredPair {
    std::uint32_t wordAt, wordLength, clueAt;
    std::uint32_t clueLength : 31, clueReplaced : 1;
};

// A hash of a word, eight bytes at a time: words are short and many.
std::uint32_t HashWord(std::string_view word) {
    std::uint64_t h = 0x9E3779B97F4A7C15ULL ^ word.size();
    std::size_t i = 0;
    for (; i + 8 <= word.size(); i += 8) {
        std::uint64_t eight;
        std::memcpy(&eight, word.data() + i, 8);
        h = (h ^ eight) * 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 31;
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, word.data() + i, word.size() - i);
    h = (h ^ rest) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>((h ^ (h >> 29)) >> 32);
}

// Gathers the stored pairs. The same word twice is kept once, with the first clue that is not
// empty: a preview, which stops after a few pairs, looks for it among them as it reads; a
// whole list finds all repeated words at the end, in one sort of the words' hashes, which
// reads memory in order where a table of hundreds of thousands of words would jump about.
class Gatherer {
  public:
    Gatherer(std::size_t textSize, std::size_t lines, std::size_t maxPairs)
        : text_(std::make_shared<std::string>()), maxPairs_(maxPairs) {
        text_->reserve(textSize + 16);
        pairs_.reserve(lines < maxPairs ? lines : maxPairs);
    }
    bool Full() const { return pairs_.size() >= maxPairs_; }
    void LeaveOut() { ++leftOut_; }

    void Add(std::string_view word, std::string_view clue) {
        std::string& text = *text_;
        const std::size_t wordAt = text.size();
        if (FoldWord(word, text) != FoldResult::kStored) {
            ++leftOut_;
            return;
        }
        StoredPair pair{static_cast<std::uint32_t>(wordAt),
                        static_cast<std::uint32_t>(text.size() - wordAt), 0, 0, 0};
        if (maxPairs_ != kAll) {
            for (StoredPair& first : pairs_) {
                if (Word(first) != Word(pair)) continue;
                text.resize(wordAt);
                ++repeated_;
                TakeClueIfNone(first, clue);
                return;
            }
        }
        StoreClue(pair, clue);
        pairs_.push_back(pair);
    }

    ImportedList Finish() {
        if (maxPairs_ == kAll) KeepEachWordOnce();
        ImportedList list;
        const std::string_view text(*text_);
        list.words.reserve(pairs_.size());
        list.clues.reserve(pairs_.size() + 11);
        for (const StoredPair& pair : pairs_) {
            list.words.push_back(text.substr(pair.wordAt, pair.wordLength));
            list.clues.push_back(text.substr(pair.clueAt, pair.clueLength));
        }
        list.leftOut = leftOut_;
        list.repeated = repeated_;
        list.replacedClues = static_cast<std::size_t>(std::count_if(
            pairs_.begin(), pairs_.end(), [](const StoredPair& p) { return p.clueReplaced; }));
        list.text = std::move(text_);
        return list;
    }

    static constexpr std::size_t kAll = static_cast<std::size_t>(-1);
    // Lists from this many words on are sorted by the hash's digits, smaller ones by comparing.
    static constexpr std::size_t kRadixSortFrom = 1 << 16;

  private:
    std::string_view Word(const StoredPair& pair) const {
        return std::string_view(*text_).substr(pair.wordAt, pair.wordLength);
    }
    void StoreClue(StoredPair& pair, std::string_view clue) {
        pair.clueAt = static_cast<std::uint32_t>(text_->size());
        pair.clueReplaced = AppendStoredClue(clue, *text_);
        pair.clueLength = static_cast<std::uint32_t>(text_->size() - pair.clueAt);
    }
    void TakeClueIfNone(StoredPair& first, std::string_view clue) {
        if (first.clueLength == 0 && !clue.empty()) StoreClue(first, clue);
    }

    // Sorts (hash, index) keys, so that the words of each hash follow one another in the order
    // they came (a big list by the hash, sixteen bits a pass, keeping the order of equal
    // hashes); then the later of two equal words goes, giving its clue to the first when that
    // has none.
    void KeepEachWordOnce() {
        const std::size_t n = pairs_.size();
        if (n < 2) return;
        std::vector<std::uint64_t> keys(n);
        for (std::size_t i = 0; i < n; ++i)
            keys[i] = (static_cast<std::uint64_t>(HashWord(Word(pairs_[i]))) << 32) | i;
        if (n < kRadixSortFrom) {
            std::sort(keys.begin(), keys.end());
        } else {
            std::vector<std::uint64_t> sorted(n);
            std::vector<std::size_t> start(65537);
            for (const int shift : {32, 48}) {
                std::fill(start.begin(), start.end(), 0);
                for (const std::uint64_t key : keys) ++start[((key >> shift) & 0xFFFF) + 1];
                for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
                for (const std::uint64_t key : keys) sorted[start[(key >> shift) & 0xFFFF]++] = key;
                keys.swap(sorted);
            }
        }
        std::vector<std::uint8_t> repeated(n, 0);
        for (std::size_t a = 0; a < n;) {
            std::size_t b = a + 1;
            while (b < n && (keys[b] >> 32) == (keys[a] >> 32)) ++b;
            for (std::size_t j = a + 1; j < b; ++j) {
                const auto later = static_cast<std::uint32_t>(keys[j]);
                for (std::size_t k = a; k < j; ++k) {
                    const auto first = static_cast<std::uint32_t>(keys[k]);
                    if (repeated[first] || Word(pairs_[first]) != Word(pairs_[later])) continue;
                    repeated[later] = 1;
                    ++repeated_;
                    if (pairs_[first].clueLength == 0) {
                        pairs_[first].clueAt = pairs_[later].clueAt;
                        pairs_[first].clueLength = pairs_[later].clueLength;
                        pairs_[first].clueReplaced = pairs_[later].clueReplaced;
                    }
                    break;
                }
            }
            a = b;
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (!repeated[i]) pairs_[kept++] = pairs_[i];
        pairs_.resize(kept);
    }

    std::shared_ptr<std::string> text_;
    std::vector<StoredPair> pairs_;
    std::size_t maxPairs_;
    std::size_t leftOut_ = 0;
    std::size_t repeated_ = 0;
};

// A quoted field that runs on past either of these is a quote never closed.
constexpr int kMaxQuotedLines = 10;
constexpr std::size_t kMaxQuotedCharacters = 1000;

// The records of CSV or tab-separated text as spreadsheets write it: fields separated by the
// delimiter, records by line ends; a field that begins with a quote runs to its closing
// quote and may hold delimiters, line ends and doubled quotes. Only the first two fields of a
// record are kept.
class CsvReader {
  public:
    CsvReader(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {}
    std::size_t Position() const { return pos_; }
    std::size_t UnclosedQuotes() const { return unclosed_; }

    // Reads the next record; false at the end of the text. fields counts its fields, 0 for an
    // empty line.
    bool Next(std::string_view& first, std::string_view& second, int& fields) {
        if (pos_ >= text_.size()) return false;
        fields = 0;
        first = second = {};
        for (;;) {
            const bool lineEnded = pos_ >= text_.size() || IsLineEnd(text_[pos_]);
            if (lineEnded && fields == 0) {
                SkipLineEnd();
                return true;
            }
            std::string_view field = ReadField(fields);
            if (fields == 0) first = field;
            if (fields == 1) second = field;
            ++fields;
            if (pos_ < text_.size() && text_[pos_] == delimiter_) {
                ++pos_;
                continue;
            }
            SkipLineEnd();
            return true;
        }
    }

  private:
    static bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
    void SkipLineEnd() {
        if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    }
    void SkipToDelimiterOrLineEnd() {
        while (pos_ < text_.size() && text_[pos_] != delimiter_ && !IsLineEnd(text_[pos_])) ++pos_;
    }
    // Where the quoted field opened just before pos_ closes: the place of its closing quote,
    // or npos when it runs on too far or to the end of the text.
    std::size_t ClosingQuote() const {
        int lines = 1;
        std::size_t characters = 0;
        for (std::size_t p = pos_; p < text_.size(); ++p) {
            const char c = text_[p];
            if (c == '"') {
                if (p + 1 < text_.size() && text_[p + 1] == '"') {
                    ++p;
                } else {
                    return p;
                }
            } else if (IsLineEnd(c)) {
                if (c == '\r' && p + 1 < text_.size() && text_[p + 1] == '\n') ++p;
                if (++lines > kMaxQuotedLines) return std::string_view::npos;
            }
            // Characters, not bytes: a UTF-8 sequence counts once.
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 &&
                ++characters > kMaxQuotedCharacters)
                return std::string_view::npos;
        }
        return std::string_view::npos;
    }
    // A field up to the delimiter or the line end; quoted fields are unquoted into the
    // field's own scratch text.
    std::string_view ReadField(int index) {
        const std::size_t start = pos_;
        if (pos_ >= text_.size() || text_[pos_] != '"') {
            SkipToDelimiterOrLineEnd();
            return text_.substr(start, pos_ - start);
        }
        ++pos_;
        const std::size_t close = ClosingQuote();
        if (close == std::string_view::npos) {
            // A quote never closed: the field ends at its line's end, quote and all.
            ++unclosed_;
            while (pos_ < text_.size() && !IsLineEnd(text_[pos_])) ++pos_;
            return text_.substr(start + 1, pos_ - start - 1);
        }
        std::string& out = scratch_[index < 2 ? index : 2];
        out.clear();
        for (;;) {
            const auto quote = text_.find('"', pos_);
            out.append(text_.substr(pos_, quote - pos_));
            pos_ = quote + 1;
            if (quote == close) break;
            out += '"';
            ++pos_;
        }
        // Text after the closing quote belongs to the field too.
        const std::size_t rest = pos_;
        SkipToDelimiterOrLineEnd();
        out.append(text_.substr(rest, pos_ - rest));
        return out;
    }

    std::string_view text_;
    char delimiter_;
    std::size_t pos_ = 0;
    std::size_t unclosed_ = 0;
    std::string scratch_[3];
};

char DelimiterOf(ListFormat format) {
    switch (format) {
        case ListFormat::kTabSeparated:
            return '\t';
        case ListFormat::kCsvSemicolon:
            return ';';
        default:
            return ',';
    }
}

bool IsDelimited(ListFormat format) {
    return format == ListFormat::kTabSeparated || format == ListFormat::kCsv ||
           format == ListFormat::kCsvSemicolon;
}

// Column names that a header row gives its word column.
bool IsColumnName(std::string_view field) {
    field = TrimBlanks(field);
    for (const std::string_view name :
         {"word", "words", "answer", "entry", "solution", "wort", "mot", "palabra", "parola"}) {
        if (EqualsIgnoringCase(field, name)) return true;
    }
    return false;
}

// How a scored list ends its lines: the separator before the score, and how many of the
// lines looked at hold a score after it.
struct ScoredLines {
    char separator = ';';
    std::size_t scored = 0;
    std::size_t lines = 0;
};

// The lines of the sample that end in the separator and a number; a first line whose first
// field names the word column is a header and does not count.
ScoredLines CountScored(std::string_view utf8, char separator) {
    ScoredLines counted{separator};
    LineReader reader(utf8);
    std::string_view line;
    bool first = true;
    while (counted.lines < kSampleLines && reader.Next(line)) {
        if (TrimBlanks(line).empty()) continue;
        std::string_view word;
        double score = 0;
        const bool scored = SplitScored(line, separator, word, score);
        if (std::exchange(first, false) && !scored &&
            IsColumnName(line.substr(0, line.rfind(separator))))
            continue;
        ++counted.lines;
        counted.scored += scored;
    }
    return counted;
}

// The separator of a scored list: the one that a separator line names, else of semicolon,
// TAB and comma the one after which the most lines hold a number, a tie going to the one
// named first.
ScoredLines ScoredSeparator(std::string_view utf8, char named) {
    if (named != 0) return CountScored(utf8, named);
    ScoredLines best = CountScored(utf8, ';');
    for (const char separator : {'\t', ','}) {
        const ScoredLines counted = CountScored(utf8, separator);
        if (counted.scored > best.scored) best = counted;
    }
    return best;
}

// The first line of a spreadsheet's text may name its separator, as Excel writes it:
// "sep=;". Such a line is no record.
struct SeparatorLine {
    char separator = 0;     // what it names, 0 without such a line
    std::string_view rest;  // the text after it
};

SeparatorLine ReadSeparatorLine(std::string_view utf8) {
    LineReader reader(utf8);
    std::string_view line;
    if (!reader.Next(line) || line.size() < 5 || !EqualsIgnoringCase(line.substr(0, 4), "sep="))
        return {0, utf8};
    const char named = line[4];
    // A spreadsheet that saved the line as cells of its own may add more separators.
    const bool rest = line.find_first_not_of(std::string{' ', '\t', named}, 5) == line.npos;
    if ((named != ',' && named != ';' && named != '\t') || !rest) return {0, utf8};
    return {named, utf8.substr(reader.Position())};
}

ListFormat FormatOfDelimiter(char delimiter) {
    return delimiter == '\t'  ? ListFormat::kTabSeparated
           : delimiter == ';' ? ListFormat::kCsvSemicolon
                              : ListFormat::kCsv;
}

// The first field of a line that is no delimited record: what stands before the last
// separator of a scored line (a header's "score" is no number), the line of a plain one.
std::string_view FirstFieldOfLine(std::string_view line, ListFormat format, char separator) {
    return format == ListFormat::kScored ? line.substr(0, line.rfind(separator)) : line;
}

std::size_t CountLines(std::string_view text) {
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// How a delimiter splits the records of the sample: how many it splits into its most common
// number of fields of two or more, and in how many of those the first field reads as a word
// (no blank, no other separator).
struct Split {
    std::size_t records = 0;
    std::size_t wordsFirst = 0;
};

Split RecordsSplitBy(std::string_view utf8, char delimiter) {
    CsvReader reader(utf8, delimiter);
    std::vector<Split> perCount;  // by the number of fields
    std::string_view first, second;
    int fields = 0;
    std::size_t records = 0;
    while (records < kSampleLines && reader.Next(first, second, fields)) {
        if (fields == 0) continue;
        ++records;
        if (fields < 2) continue;
        const auto n = static_cast<std::size_t>(fields);
        if (perCount.size() <= n) perCount.resize(n + 1);
        ++perCount[n].records;
        perCount[n].wordsFirst += first.find_first_of(" \t;,") == std::string_view::npos;
    }
    Split most;
    for (const Split& split : perCount)
        if (split.records > most.records) most = split;
    return most;
}

}  // namespace

std::string DecodeListText(std::string bytes) {
    const std::string_view view(bytes);
    if (view.size() >= 2 && static_cast<unsigned char>(view[0]) == 0xFF &&
        static_cast<unsigned char>(view[1]) == 0xFE)
        return Utf16ToUtf8(view.substr(2), false);
    if (view.size() >= 2 && static_cast<unsigned char>(view[0]) == 0xFE &&
        static_cast<unsigned char>(view[1]) == 0xFF)
        return Utf16ToUtf8(view.substr(2), true);
    if (view.substr(0, 3) == "\xEF\xBB\xBF") bytes.erase(0, 3);
    if (IsValidUtf8(bytes)) return bytes;
    // Line ends are ASCII and never inside a UTF-8 sequence, so each line is decoded alone.
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    const std::string_view text(bytes);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        end = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view line = text.substr(start, end - start);
        if (IsValidUtf8(line)) {
            out += line;
        } else {
            out += Windows1252ToUtf8(line);
        }
        start = end;
    }
    return out;
}

bool IsBinaryText(std::string_view utf8) {
    if (utf8.find('\0') != std::string_view::npos) return true;
    const std::string_view sample = utf8.substr(0, std::size_t{64} << 10);
    std::size_t characters = 0, controls = 0;
    for (std::size_t i = 0; i < sample.size();) {
        const Utf8Char next = NextUtf8Char(sample, i);
        const char32_t c = next.c;
        ++characters;
        if (next.valid &&
            ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || (c >= 0x7F && c <= 0x9F)))
            ++controls;
        i += next.length > 0 ? next.length : 1;
    }
    return controls * 10 > characters;
}

bool IsBlankText(std::string_view utf8) {
    return utf8.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

bool IsTessagramListName(std::string_view fileName) {
    return EndsWithIgnoringCase(fileName, ".tgl");
}

ListFormat GuessListFormat(std::string_view fileName, std::string_view utf8) {
    const SeparatorLine named = ReadSeparatorLine(utf8);
    const ScoredLines scored = ScoredSeparator(named.rest, named.separator);
    if (scored.scored * 2 > scored.lines) return ListFormat::kScored;
    if (named.separator != 0) return FormatOfDelimiter(named.separator);
    ListFormat best = ListFormat::kPlain;
    Split bestSplit;
    // In the order that wins a tie: commas are common inside clues. Of two that split as many
    // records, the one whose first fields read as words wins.
    for (const ListFormat format :
         {ListFormat::kTabSeparated, ListFormat::kCsvSemicolon, ListFormat::kCsv}) {
        const Split split = RecordsSplitBy(named.rest, DelimiterOf(format));
        if (split.records > bestSplit.records ||
            (split.records == bestSplit.records && split.wordsFirst > bestSplit.wordsFirst)) {
            best = format;
            bestSplit = split;
        }
    }
    if (bestSplit.records > 0) return best;
    if (EndsWithIgnoringCase(fileName, ".csv")) return ListFormat::kCsv;
    if (EndsWithIgnoringCase(fileName, ".tsv")) return ListFormat::kTabSeparated;
    return ListFormat::kPlain;
}

bool GuessHeader(std::string_view utf8, ListFormat format) {
    const SeparatorLine named = ReadSeparatorLine(utf8);
    if (IsDelimited(format)) {
        CsvReader reader(named.rest, DelimiterOf(format));
        std::string_view first, second;
        int fields = 0;
        while (reader.Next(first, second, fields)) {
            if (fields == 0 || (TrimBlanks(first).empty() && TrimBlanks(second).empty())) continue;
            return IsColumnName(first);
        }
        return false;
    }
    const char separator =
        format == ListFormat::kScored ? ScoredSeparator(named.rest, named.separator).separator : 0;
    LineReader reader(named.rest);
    std::string_view line;
    while (reader.Next(line)) {
        if (TrimBlanks(line).empty()) continue;
        return IsColumnName(FirstFieldOfLine(line, format, separator));
    }
    return false;
}

std::optional<ImportedList> ImportList(std::string_view utf8, ListFormat format, bool header,
                                       int minimumScore, const ImportProgress& progress,
                                       std::size_t maxPairs) {
    const SeparatorLine named = ReadSeparatorLine(utf8);
    const std::string_view text = named.rest;
    const std::size_t skipped = utf8.size() - text.size();
    Gatherer gatherer(text.size(), CountLines(text), maxPairs);
    std::size_t records = 0;
    // Reports progress every so many records; false when cancelled.
    auto goOn = [&](std::size_t position) {
        return !progress || ++records % kProgressStep != 0 ||
               progress(skipped + position, utf8.size());
    };
    bool skipFirst = header;
    if (IsDelimited(format)) {
        CsvReader reader(text, DelimiterOf(format));
        std::string_view word, clue;
        int fields = 0;
        while (!gatherer.Full() && reader.Next(word, clue, fields)) {
            if (!goOn(reader.Position())) return std::nullopt;
            if (fields == 0 || (TrimBlanks(word).empty() && TrimBlanks(clue).empty())) continue;
            if (std::exchange(skipFirst, false)) continue;
            gatherer.Add(word, clue);
        }
        ImportedList list = gatherer.Finish();
        list.unclosedQuotes = reader.UnclosedQuotes();
        return list;
    }
    const char separator =
        format == ListFormat::kScored ? ScoredSeparator(text, named.separator).separator : 0;
    LineReader reader(text);
    std::string_view line;
    while (!gatherer.Full() && reader.Next(line)) {
        if (!goOn(reader.Position())) return std::nullopt;
        if (TrimBlanks(line).empty() || std::exchange(skipFirst, false)) continue;
        if (format != ListFormat::kScored) {
            gatherer.Add(line, {});
            continue;
        }
        std::string_view word;
        double score = 0;
        if (!SplitScored(line, separator, word, score) || score < minimumScore) {
            gatherer.LeaveOut();
        } else {
            gatherer.Add(word, {});
        }
    }
    return gatherer.Finish();
}

namespace {

void AppendCsvField(std::string& out, std::string_view text) {
    const std::string utf8 = Windows1252ToUtf8(text);
    const bool quoted = utf8.find_first_of(",\"\r\n") != std::string::npos ||
                        (!utf8.empty() && (IsBlank(utf8.front()) || IsBlank(utf8.back())));
    if (!quoted) {
        out += utf8;
        return;
    }
    out += '"';
    for (const char c : utf8) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void AppendTabField(std::string& out, std::string_view text) {
    for (const char c : Windows1252ToUtf8(text))
        out += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
}

// The header, then a line for each pair: word, separator, clue.
std::string FormatList(std::string_view header, char separator,
                       void (*appendField)(std::string&, std::string_view),
                       const std::vector<std::string_view>& words,
                       const std::vector<std::string_view>& clues) {
    std::string out(header);
    out += "\r\n";
    for (std::size_t i = 0; i < words.size(); ++i) {
        appendField(out, words[i]);
        out += separator;
        appendField(out, clues[i]);
        out += "\r\n";
    }
    return out;
}

}  // namespace

std::string FormatCsvList(const std::vector<std::string_view>& words,
                          const std::vector<std::string_view>& clues) {
    return FormatList("word,clue", ',', AppendCsvField, words, clues);
}

std::string FormatTabSeparatedList(const std::vector<std::string_view>& words,
                                   const std::vector<std::string_view>& clues) {
    return FormatList("word\tclue", '\t', AppendTabField, words, clues);
}

}  // namespace tg
