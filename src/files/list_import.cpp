#include "files/list_import.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "files/word_folding.h"
#include "platform/windows1252.h"

namespace tg {
namespace {

constexpr std::size_t kMaxStoredClue = 50;
// Records between two reports of progress.
constexpr std::size_t kProgressStep = 8192;
// Lines looked at to guess a format.
constexpr std::size_t kSampleLines = 2000;

bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
    if (text.size() < end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
        char c = text[text.size() - end.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        if (c != end[i]) return false;
    }
    return true;
}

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
        const char* p = begin;
        while (p < end && *p != '\n' && *p != '\r') ++p;
        line = std::string_view(begin, static_cast<std::size_t>(p - begin));
        if (p < end && *p == '\r' && p + 1 < end && p[1] == '\n') ++p;
        pos_ = static_cast<std::size_t>(p - text_.data()) + (p < end ? 1 : 0);
        return true;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The score of a scored line: a whole number after its last semicolon, with blanks around it.
// The word is what stands before that semicolon.
bool SplitScored(std::string_view line, std::string_view& word, long long& score) {
    const auto semicolon = line.rfind(';');
    if (semicolon == std::string_view::npos) return false;
    std::string_view number = TrimBlanks(line.substr(semicolon + 1));
    bool negative = false;
    if (!number.empty() && (number.front() == '-' || number.front() == '+')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    if (number.empty()) return false;
    long long value = 0;
    for (const char c : number) {
        if (c < '0' || c > '9') return false;
        // Far beyond any score: kept from overflowing.
        if (value < 1'000'000'000'000LL) value = value * 10 + (c - '0');
    }
    word = line.substr(0, semicolon);
    score = negative ? -value : value;
    return true;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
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

// Appends a clue as a list stores it.
void AppendStoredClue(std::string_view utf8, std::string& out) {
    std::size_t stored = 0;
    std::size_t i = 0;
    while (i < utf8.size() && stored < kMaxStoredClue) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        char c;
        if (b < 0x80) {
            c = static_cast<char>(b);
            ++i;
        } else {
            // One character: its whole sequence, or the bytes of a broken one.
            std::size_t length = 1;
            while (i + length < utf8.size() && length < 4 &&
                   (static_cast<unsigned char>(utf8[i + length]) & 0xC0) == 0x80)
                ++length;
            const std::string one = Utf8ToWindows1252(utf8.substr(i, length));
            c = one.size() == 1 ? one[0] : '?';
            i += length;
        }
        if (c == '"') c = '\'';
        if (c == '\r' || c == '\n' || c == '\t') c = ' ';
        out += c;
        ++stored;
    }
}

// The words stored so far, found by their text: open addressing over their indexes.
class WordIndex {
  public:
    WordIndex(const std::string& text, const std::vector<std::uint32_t>& at,
              const std::vector<std::uint32_t>& length)
        : text_(text), at_(at), length_(length) {}

    void Reserve(std::size_t count) {
        std::size_t size = 16;
        while (size < count * 2) size *= 2;
        if (size > slots_.size()) Rehash(size);
    }
    // The index of the stored word equal to word, or -1.
    std::int64_t Find(std::string_view word) const {
        if (slots_.empty()) return -1;
        for (std::size_t s = Hash(word) & (slots_.size() - 1);; s = (s + 1) & (slots_.size() - 1)) {
            const std::uint32_t slot = slots_[s];
            if (slot == 0) return -1;
            if (Word(slot - 1) == word) return slot - 1;
        }
    }
    void Insert(std::uint32_t index) {
        if ((count_ + 1) * 2 > slots_.size()) Rehash(slots_.empty() ? 16 : slots_.size() * 2);
        Place(index);
        ++count_;
    }

  private:
    static std::uint64_t Hash(std::string_view word) {
        std::uint64_t h = 1469598103934665603ULL;
        for (const char c : word) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
        return h ^ (h >> 29);
    }
    std::string_view Word(std::uint32_t index) const {
        return std::string_view(text_).substr(at_[index], length_[index]);
    }
    void Place(std::uint32_t index) {
        std::size_t s = Hash(Word(index)) & (slots_.size() - 1);
        while (slots_[s] != 0) s = (s + 1) & (slots_.size() - 1);
        slots_[s] = index + 1;
    }
    void Rehash(std::size_t size) {
        std::vector<std::uint32_t> old = std::move(slots_);
        slots_.assign(size, 0);
        for (const std::uint32_t slot : old)
            if (slot != 0) Place(slot - 1);
    }

    const std::string& text_;
    const std::vector<std::uint32_t>& at_;
    const std::vector<std::uint32_t>& length_;
    std::vector<std::uint32_t> slots_;
    std::size_t count_ = 0;
};

// Gathers the stored pairs.
class Gatherer {
  public:
    Gatherer(std::size_t textSize, std::size_t lines, std::size_t maxPairs)
        : text_(std::make_shared<std::string>()),
          index_(*text_, wordAt_, wordLength_),
          maxPairs_(maxPairs) {
        text_->reserve(textSize + 16);
        const std::size_t expected = lines < maxPairs ? lines : maxPairs;
        wordAt_.reserve(expected);
        wordLength_.reserve(expected);
        clueAt_.reserve(expected);
        clueLength_.reserve(expected);
        index_.Reserve(expected);
    }
    bool Full() const { return wordAt_.size() >= maxPairs_; }
    void LeaveOut() { ++leftOut_; }

    void Add(std::string_view word, std::string_view clue) {
        std::string& text = *text_;
        const std::size_t wordAt = text.size();
        if (FoldWord(word, text) != FoldResult::kStored) {
            ++leftOut_;
            return;
        }
        const std::string_view stored = std::string_view(text).substr(wordAt);
        const std::int64_t same = index_.Find(stored);
        if (same >= 0) {
            text.resize(wordAt);
            // The first clue that is not empty.
            const auto i = static_cast<std::size_t>(same);
            if (clueLength_[i] == 0 && !clue.empty()) {
                clueAt_[i] = static_cast<std::uint32_t>(text.size());
                AppendStoredClue(clue, text);
                clueLength_[i] = static_cast<std::uint32_t>(text.size() - clueAt_[i]);
            }
            return;
        }
        wordAt_.push_back(static_cast<std::uint32_t>(wordAt));
        wordLength_.push_back(static_cast<std::uint32_t>(stored.size()));
        clueAt_.push_back(static_cast<std::uint32_t>(text.size()));
        AppendStoredClue(clue, text);
        clueLength_.push_back(static_cast<std::uint32_t>(text.size() - clueAt_.back()));
        index_.Insert(static_cast<std::uint32_t>(wordAt_.size() - 1));
    }

    ImportedList Finish() {
        ImportedList list;
        const std::string_view text(*text_);
        list.words.reserve(wordAt_.size());
        list.clues.reserve(wordAt_.size() + 11);
        for (std::size_t i = 0; i < wordAt_.size(); ++i) {
            list.words.push_back(text.substr(wordAt_[i], wordLength_[i]));
            list.clues.push_back(text.substr(clueAt_[i], clueLength_[i]));
        }
        list.leftOut = leftOut_;
        list.text = std::move(text_);
        return list;
    }

  private:
    std::shared_ptr<std::string> text_;
    std::vector<std::uint32_t> wordAt_, wordLength_, clueAt_, clueLength_;
    WordIndex index_;
    std::size_t maxPairs_;
    std::size_t leftOut_ = 0;
};

// The records of CSV text as spreadsheets write it: fields separated by the delimiter,
// records by line ends; a quoted field may hold delimiters, line ends and doubled quotes.
// Only the first two fields of a record are kept.
class CsvReader {
  public:
    CsvReader(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {}
    std::size_t Position() const { return pos_; }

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
    // A field up to the delimiter or the line end; quoted fields are unquoted into the
    // field's own scratch text.
    std::string_view ReadField(int index) {
        const std::size_t start = pos_;
        if (pos_ >= text_.size() || text_[pos_] != '"') {
            while (pos_ < text_.size() && text_[pos_] != delimiter_ && !IsLineEnd(text_[pos_]))
                ++pos_;
            return text_.substr(start, pos_ - start);
        }
        std::string& out = scratch_[index < 2 ? index : 2];
        out.clear();
        ++pos_;
        for (;;) {
            const auto quote = text_.find('"', pos_);
            if (quote == std::string_view::npos) {
                out.append(text_.substr(pos_));
                pos_ = text_.size();
                return out;
            }
            out.append(text_.substr(pos_, quote - pos_));
            pos_ = quote + 1;
            if (pos_ < text_.size() && text_[pos_] == '"') {
                out += '"';
                ++pos_;
                continue;
            }
            break;
        }
        // Text after the closing quote belongs to the field too.
        const std::size_t rest = pos_;
        while (pos_ < text_.size() && text_[pos_] != delimiter_ && !IsLineEnd(text_[pos_])) ++pos_;
        out.append(text_.substr(rest, pos_ - rest));
        return out;
    }

    std::string_view text_;
    char delimiter_;
    std::size_t pos_ = 0;
    std::string scratch_[3];
};

bool IsHeader(std::string_view word, std::string_view clue) {
    return EqualsIgnoringCase(TrimBlanks(word), "word") &&
           EqualsIgnoringCase(TrimBlanks(clue), "clue");
}

std::size_t CountLines(std::string_view text) {
    std::size_t lines = 1;
    for (const char c : text) lines += c == '\n';
    return lines;
}

}  // namespace

std::string DecodeListText(std::string_view bytes) {
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE)
        return Utf16ToUtf8(bytes.substr(2), false);
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFE &&
        static_cast<unsigned char>(bytes[1]) == 0xFF)
        return Utf16ToUtf8(bytes.substr(2), true);
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    if (IsValidUtf8(bytes)) return std::string(bytes);
    return Windows1252ToUtf8(bytes);
}

bool IsTessagramListName(std::string_view fileName) {
    return EndsWithIgnoringCase(fileName, ".tgl");
}

ListFormat GuessListFormat(std::string_view fileName, std::string_view utf8) {
    std::size_t lines = 0, tabs = 0, scored = 0, commas = 0, semicolons = 0;
    LineReader reader(utf8);
    std::string_view line;
    while (lines < kSampleLines && reader.Next(line)) {
        if (TrimBlanks(line).empty()) continue;
        ++lines;
        tabs += line.find('\t') != std::string_view::npos;
        commas += line.find(',') != std::string_view::npos;
        semicolons += line.find(';') != std::string_view::npos;
        std::string_view word;
        long long score = 0;
        scored += SplitScored(line, word, score);
    }
    auto most = [lines](std::size_t count) { return count * 2 > lines; };
    const ListFormat csv =
        most(semicolons) && !most(commas) ? ListFormat::kCsvSemicolon : ListFormat::kCsv;
    if (EndsWithIgnoringCase(fileName, ".csv")) return csv;
    if (EndsWithIgnoringCase(fileName, ".tsv")) return ListFormat::kTabSeparated;
    if (lines == 0) return ListFormat::kPlain;
    if (most(tabs)) return ListFormat::kTabSeparated;
    if (most(scored)) return ListFormat::kScored;
    if (most(commas)) return ListFormat::kCsv;
    if (most(semicolons)) return ListFormat::kCsvSemicolon;
    return ListFormat::kPlain;
}

std::optional<ImportedList> ImportList(std::string_view utf8, ListFormat format, int minimumScore,
                                       const ImportProgress& progress, std::size_t maxPairs) {
    Gatherer gatherer(utf8.size(), CountLines(utf8), maxPairs);
    std::size_t records = 0;
    // Reports progress every so many records; false when cancelled.
    auto goOn = [&](std::size_t position) {
        return !progress || ++records % kProgressStep != 0 || progress(position, utf8.size());
    };
    bool first = true;
    if (format == ListFormat::kCsv || format == ListFormat::kCsvSemicolon) {
        CsvReader reader(utf8, format == ListFormat::kCsv ? ',' : ';');
        std::string_view word, clue;
        int fields = 0;
        while (!gatherer.Full() && reader.Next(word, clue, fields)) {
            if (!goOn(reader.Position())) return std::nullopt;
            if (fields == 0 || (fields == 1 && TrimBlanks(word).empty())) continue;
            if (std::exchange(first, false) && IsHeader(word, clue)) continue;
            gatherer.Add(word, clue);
        }
        return gatherer.Finish();
    }
    LineReader reader(utf8);
    std::string_view line;
    while (!gatherer.Full() && reader.Next(line)) {
        if (!goOn(reader.Position())) return std::nullopt;
        if (TrimBlanks(line).empty()) continue;
        switch (format) {
            case ListFormat::kScored: {
                std::string_view word;
                long long score = 0;
                if (!SplitScored(line, word, score) || score < minimumScore) {
                    gatherer.LeaveOut();
                } else {
                    gatherer.Add(word, {});
                }
                break;
            }
            case ListFormat::kTabSeparated: {
                const auto tab = line.find('\t');
                const std::string_view word = line.substr(0, tab);
                std::string_view clue;
                if (tab != std::string_view::npos) {
                    clue = line.substr(tab + 1);
                    clue = clue.substr(0, clue.find('\t'));
                }
                if (std::exchange(first, false) && IsHeader(word, clue)) break;
                gatherer.Add(word, clue);
                break;
            }
            default:
                gatherer.Add(line, {});
                break;
        }
    }
    return gatherer.Finish();
}

std::string StoredClue(std::string_view utf8) {
    std::string clue;
    AppendStoredClue(utf8, clue);
    return clue;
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

}  // namespace

std::string FormatCsvList(const std::vector<std::string_view>& words,
                          const std::vector<std::string_view>& clues) {
    std::string out = "word,clue\r\n";
    for (std::size_t i = 0; i < words.size(); ++i) {
        AppendCsvField(out, words[i]);
        out += ',';
        AppendCsvField(out, clues[i]);
        out += "\r\n";
    }
    return out;
}

std::string FormatTabSeparatedList(const std::vector<std::string_view>& words,
                                   const std::vector<std::string_view>& clues) {
    std::string out = "word\tclue\r\n";
    for (std::size_t i = 0; i < words.size(); ++i) {
        AppendTabField(out, words[i]);
        out += '\t';
        AppendTabField(out, clues[i]);
        out += "\r\n";
    }
    return out;
}

}  // namespace tg
