/*
 * Reads a WordNet database from a folder on the first query and answers lookups by folded
 * spelling. Load needs all four index files. The sense counts, exception lists and mapped data
 * files are optional, and a missing one only leaves its answers empty. Index entries of every part
 * of speech share three flat arrays and are sorted by folded key. A table of where each
 * two-character prefix begins lets EntriesOf binary-search a small bucket. The queries call
 * Available first, which runs Load once. ReadSynset then parses the line found at a synset's byte
 * offset in the mapped data file.
 */
#include "dictionary/wordnet.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <span>

#include "platform/file_io.h"

namespace tg {
namespace {

// The file names of each part of speech, by PosIndex: index.noun, data.verb, adj.exc and so on.
constexpr const char* kPosNames[] = {"noun", "verb", "adj", "adv"};
// The index files of WordNet 3.0 are under 5 MB; a file far larger is no index.
constexpr std::size_t kMaxIndexBytes = 64u << 20;
// The longest synset line of WordNet 3.0 is about 11 KB.
constexpr std::size_t kMaxSynsetLine = 1u << 20;

// "s", an adjective satellite, counts as an adjective. Any other code gives nothing.
std::optional<PartOfSpeech> PosOfCode(std::string_view code) {
    if (code == "n") return PartOfSpeech::kNoun;
    if (code == "v") return PartOfSpeech::kVerb;
    if (code == "a" || code == "s") return PartOfSpeech::kAdjective;
    if (code == "r") return PartOfSpeech::kAdverb;
    return std::nullopt;
}

// The fields of a line, split at blanks.
class Fields {
  public:
    // Splits on spaces only, with a run of them counting as one separator. Next gives nothing once
    // the line is used up, so callers can test each field.
    explicit Fields(std::string_view line) : line_(line) {}
    std::optional<std::string_view> Next() {
        while (at_ < line_.size() && line_[at_] == ' ') ++at_;
        if (at_ >= line_.size()) return std::nullopt;
        const std::size_t start = at_;
        while (at_ < line_.size() && line_[at_] != ' ') ++at_;
        return line_.substr(start, at_ - start);
    }
    std::string_view Rest() const { return line_.substr(std::min(at_, line_.size())); }

  private:
    std::string_view line_;
    std::size_t at_ = 0;
};

// A number of the given base made of at most `maxDigits` digits; nothing for anything else.
std::optional<std::uint32_t> Number(std::optional<std::string_view> field, int base,
                                    std::size_t maxDigits = 9) {
    // An empty field, one longer than maxDigits, or one holding a sign or any other character
    // gives nothing. Number("0a", 16) is 10; Number("0a", 10) is nothing.
    if (!field || field->empty() || field->size() > maxDigits) return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : *field) {
        int digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        value = value * static_cast<std::uint32_t>(base) + static_cast<std::uint32_t>(digit);
    }
    return value;
}

// A word of a synset as it reads: blanks for underscores, without an adjective's syntactic
// marker such as "(a)" or "(ip)".
std::string WordText(std::string_view word) {
    // A marker is cut only when the word ends in ")" and its "(" is not the first character:
    // "good(a)" reads "good", and "ice_cream" reads "ice cream".
    if (!word.empty() && word.back() == ')') {
        const std::size_t open = word.rfind('(');
        if (open != std::string_view::npos && open > 0) word = word.substr(0, open);
    }
    std::string text(word);
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

// Calls f with each line of a text.
template <typename F>
void ForEachLine(std::string_view text, F f) {
    // A last line without a newline is still passed. A closing newline adds no empty line, but
    // empty lines inside the text are passed as empty.
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        f(text.substr(start, end - start));
        start = end + 1;
    }
}

// The rules of detachment: a suffix and the ending that takes its place, in capitals.
struct Detachment {
    std::string_view suffix;
    std::string_view ending;
};
// Each rule is tried on its own, and BaseForms keeps a result only when the index holds it. The
// rule MEN to MAN, tried on WOMEN, gives WOMAN.
constexpr Detachment kNounRules[] = {{"S", ""},      {"SES", "S"},   {"XES", "X"},   {"ZES", "Z"},
                                     {"CHES", "CH"}, {"SHES", "SH"}, {"MEN", "MAN"}, {"IES", "Y"}};
// Beside WordNet's own rules, those of a y turned i (CARRIED, CRUNCHIER) that its exception
// lists hold for common words only.
constexpr Detachment kVerbRules[] = {{"S", ""},    {"IES", "Y"}, {"ES", "E"},
                                     {"ES", ""},   {"ED", "E"},  {"ED", ""},
                                     {"ING", "E"}, {"ING", ""},  {"IED", "Y"}};
constexpr Detachment kAdjectiveRules[] = {{"ER", ""},   {"EST", ""},  {"ER", "E"},
                                          {"EST", "E"}, {"IER", "Y"}, {"IEST", "Y"}};
// Endings after which a doubled final consonant is undone (COSTARRED, WETTEST).
constexpr std::string_view kDoublingVerbEndings[] = {"ED", "ING"};
constexpr std::string_view kDoublingAdjectiveEndings[] = {"ER", "EST"};

}  // namespace

// The environment variable wins when it is set and not empty.
std::string DictionaryFolder() {
    const char* named = std::getenv("TESSAGRAM_WORDNET");
    if (named && *named) return named;
    return "/usr/share/wordnet";
}

// Capitals and digits are kept and everything else is dropped: "t-shirt" and "T shirt" both fold
// to TSHIRT, and "ice_cream" folds to ICECREAM.
std::string FoldSpelling(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (const char c : text) {
        if (c >= 'a' && c <= 'z') {
            folded += static_cast<char>(c - 'a' + 'A');
        } else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            folded += c;
        }
    }
    return folded;
}

WordNet::WordNet(std::string folder) : folder_(std::move(folder)) {}

WordNet::~WordNet() {
    // Only the data files that were mapped, those with a pointer, are unmapped, each with the size
    // it was mapped with.
    for (std::size_t i = 0; i < data_.size(); ++i)
        if (data_[i]) ::munmap(const_cast<char*>(data_[i]), dataSize_[i]);
}

bool WordNet::Available() {
    if (!loaded_) Load();
    return available_;
}

void WordNet::Load() {
    // Set first, so a load that fails halfway is never repeated, and available_ stays false for
    // the object's life.
    loaded_ = true;
    // Every index is needed: without one, the database is not there as a whole.
    std::array<std::string, 4> indexTexts;
    for (const PartOfSpeech pos : kPartsOfSpeech) {
        const std::string path = folder_ + "/index." + kPosNames[PosIndex(pos)];
        // Any one index that cannot be read leaves the database unavailable.
        if (!ReadWholeFile(path, indexTexts[PosIndex(pos)], kMaxIndexBytes)) return;
    }
    // Without the counts every sense counts 0 and the index's order stands.
    std::array<SenseCounts, 4> counts;
    std::string countText;
    if (ReadWholeFile(folder_ + "/cntlist.rev", countText, kMaxIndexBytes))
        ReadSenseCounts(countText, counts);
    for (const PartOfSpeech pos : kPartsOfSpeech) {
        ReadIndex(pos, indexTexts[PosIndex(pos)], counts[PosIndex(pos)]);
        // Each index text is dropped once read, since the entries keep folded copies of their
        // keys.
        indexTexts[PosIndex(pos)] = std::string();
        std::string exceptions;
        // A missing exception list only leaves its irregular forms unknown.
        if (ReadWholeFile(folder_ + "/" + kPosNames[PosIndex(pos)] + ".exc", exceptions,
                          kMaxIndexBytes))
            ReadExceptions(pos, exceptions);
        const std::string data = folder_ + "/data." + kPosNames[PosIndex(pos)];
        const int fd = ::open(data.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) continue;
        // A failed lseek, or an empty file, maps nothing.
        const off_t size = ::lseek(fd, 0, SEEK_END);
        void* mapped = size > 0 ? ::mmap(nullptr, static_cast<std::size_t>(size), PROT_READ,
                                         MAP_PRIVATE, fd, 0)
                                : MAP_FAILED;
        ::close(fd);
        // The mapping outlives the closed descriptor. A data file that fails to map leaves
        // ReadSynset returning nothing for that part of speech.
        if (mapped == MAP_FAILED) continue;
        data_[PosIndex(pos)] = static_cast<const char*>(mapped);
        dataSize_[PosIndex(pos)] = static_cast<std::uint64_t>(size);
    }
    // keys_, offsets_ and counts_ are shared by all four parts of speech, so they are trimmed only
    // after the last index is read.
    keys_.shrink_to_fit();
    offsets_.shrink_to_fit();
    counts_.shrink_to_fit();
    // Where the keys that begin with each pair of characters begin.
    for (const PartOfSpeech pos : kPartsOfSpeech) {
        const std::vector<IndexEntry>& entries = index_[PosIndex(pos)];
        std::vector<std::uint32_t>& starts = pairStarts_[PosIndex(pos)];
        // The scan relies on PairOf rising with the sorted key order. Digits code below letters,
        // just as '0' sorts below 'A', and a missing second character codes 0, so "A" (407) comes
        // before "AB" (419). Each starts[pair] is the first entry at or after that bucket, and
        // starts[kPairs] closes the last.
        starts.assign(kPairs + 1, 0);
        std::size_t at = 0;
        for (std::size_t pair = 0; pair < kPairs; ++pair) {
            starts[pair] = static_cast<std::uint32_t>(at);
            while (at < entries.size() && PairOf(KeyOf(entries[at])) == pair) ++at;
        }
        starts[kPairs] = static_cast<std::uint32_t>(entries.size());
    }
    available_ = true;
}

void WordNet::ReadSenseCounts(std::string_view text, std::array<SenseCounts, 4>& counts) {
    // A line: "lemma%ss_type:lex_filenum:lex_id:head_word:head_id sense_number tag_cnt"; the
    // type 5 (an adjective satellite) counts with the adjectives.
    ForEachLine(text, [&](std::string_view line) {
        Fields fields(line);
        const auto key = fields.Next();
        const auto number = Number(fields.Next(), 10, 6);
        const auto count = Number(fields.Next(), 10, 9);
        // A sense number of 0 is dropped, since ReadIndex subtracts one from it.
        if (!key || !number || !count || *number == 0) return;
        const std::size_t percent = key->find('%');
        if (percent == std::string_view::npos || percent == 0 || percent + 1 >= key->size()) return;
        const char type = (*key)[percent + 1];
        if (type < '1' || type > '5') return;
        // Types 1 to 4 map to indexes 0 to 3, and a satellite (5) joins type 3, the adjectives.
        const std::size_t pos = type == '5' ? 2 : static_cast<std::size_t>(type - '1');
        counts[pos].push_back({key->substr(0, percent), *number, *count});
    });
    // The lists are sorted by lemma for ReadIndex's equal_range. The sort is stable, so the file's
    // order holds among one lemma's senses.
    for (SenseCounts& list : counts)
        std::stable_sort(list.begin(), list.end(),
                         [](const CountLine& a, const CountLine& b) { return a.lemma < b.lemma; });
}

// "CAT" gives 13 * 37 + 11 = 492. Any other character codes 0, but keys hold only capitals and
// digits.
std::size_t WordNet::PairOf(std::string_view folded) {
    // 0 for no character, 1 to 10 the digits, 11 to 36 the letters.
    auto code = [&](std::size_t i) -> std::size_t {
        if (i >= folded.size()) return 0;
        const char c = folded[i];
        if (c >= '0' && c <= '9') return static_cast<std::size_t>(c - '0') + 1;
        if (c >= 'A' && c <= 'Z') return static_cast<std::size_t>(c - 'A') + 11;
        return 0;
    };
    return code(0) * 37 + code(1);
}

std::pair<std::vector<WordNet::IndexEntry>::const_iterator,
          std::vector<WordNet::IndexEntry>::const_iterator>
WordNet::EntriesOf(std::string_view folded, PartOfSpeech pos) const {
    const std::vector<IndexEntry>& entries = index_[PosIndex(pos)];
    const std::vector<std::uint32_t>& starts = pairStarts_[PosIndex(pos)];
    // Nothing matches before Load has built the table, or for an empty key.
    if (starts.empty() || folded.empty()) return {entries.end(), entries.end()};
    const std::size_t pair = PairOf(folded);
    const auto first = entries.begin() + starts[pair];
    const auto last = entries.begin() + starts[pair + 1];
    // Less compares keys through this object and finds the run with exactly this key inside the
    // bucket.
    return std::equal_range(first, last, folded, Less{this});
}

void WordNet::ReadIndex(PartOfSpeech pos, std::string_view text, const SenseCounts& counts) {
    std::vector<IndexEntry>& entries = index_[PosIndex(pos)];
    ForEachLine(text, [&](std::string_view line) {
        // The licence at the top: lines that begin with two blanks.
        if (line.empty() || line[0] == ' ') return;
        Fields fields(line);
        const auto lemma = fields.Next();
        const auto posCode = fields.Next();
        const auto synsetCount = Number(fields.Next(), 10, 6);
        const auto pointerCount = Number(fields.Next(), 10, 3);
        if (!lemma || !posCode || !synsetCount || !pointerCount) return;
        // The pointer symbols, and the two counts after them, are only stepped over and checked.
        // The synset offsets follow.
        for (std::uint32_t i = 0; i < *pointerCount; ++i)
            if (!fields.Next()) return;
        if (!Number(fields.Next(), 10, 6) || !Number(fields.Next(), 10, 6)) return;
        const std::string key = FoldSpelling(*lemma);
        if (key.empty()) return;
        const auto first = static_cast<std::uint32_t>(offsets_.size());
        // Offsets are read up to the first bad field, so count may fall below synsetCount. Every
        // offset starts with a count of 0.
        for (std::uint32_t i = 0; i < *synsetCount; ++i) {
            const auto offset = Number(fields.Next(), 10, 10);
            if (!offset) break;
            offsets_.push_back(*offset);
            counts_.push_back(0);
        }
        const auto count = static_cast<std::uint32_t>(offsets_.size()) - first;
        const auto counted = std::equal_range(
            counts.begin(), counts.end(), CountLine{*lemma, 0, 0},
            [](const CountLine& a, const CountLine& b) { return a.lemma < b.lemma; });
        // Sense n of the lemma is taken as the n-th offset read: number 3 sets counts_[first + 2],
        // and numbers past count are dropped. Counts are matched by the lemma as the index spells
        // it, before folding.
        for (auto c = counted.first; c != counted.second; ++c)
            if (c->number <= count) counts_[first + c->number - 1] = c->count;
        // A lemma with no readable offset adds no entry, and nothing was pushed for it.
        if (count == 0) return;
        // keys_ holds every key end to end. An entry keeps its start and length there.
        entries.push_back({static_cast<std::uint32_t>(keys_.size()),
                           static_cast<std::uint32_t>(key.size()), first, count});
        keys_ += key;
    });
    // Spellings that fold alike ("t-shirt", "tshirt") stay in the file's order.
    std::stable_sort(entries.begin(), entries.end(),
                     [this](const auto& a, const auto& b) { return KeyOf(a) < KeyOf(b); });
}

void WordNet::ReadExceptions(PartOfSpeech pos, std::string_view text) {
    std::vector<Exception>& list = exceptions_[PosIndex(pos)];
    ForEachLine(text, [&](std::string_view line) {
        // A line names an inflected form, then one or more bases, and each base makes its own
        // pair. Folded spellings that come out empty are dropped.
        Fields fields(line);
        const auto inflected = fields.Next();
        if (!inflected) return;
        const std::string key = FoldSpelling(*inflected);
        if (key.empty()) return;
        while (const auto base = fields.Next()) {
            std::string folded = FoldSpelling(*base);
            if (!folded.empty()) list.push_back({key, std::move(folded)});
        }
    });
    // The list is sorted by inflected form, for BaseForms.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.inflected < b.inflected; });
    std::vector<std::uint32_t>& byBase = exceptionsByBase_[PosIndex(pos)];
    // byBase holds indexes into list, sorted by base. The sort is stable, so the forms of one base
    // stay in list's order, which is by inflected form: SWAM comes before SWUM.
    byBase.resize(list.size());
    for (std::uint32_t i = 0; i < list.size(); ++i) byBase[i] = i;
    // The list's own order among the forms of one base.
    std::stable_sort(byBase.begin(), byBase.end(), [&list](std::uint32_t a, std::uint32_t b) {
        return list[a].base < list[b].base;
    });
}

std::vector<std::string> WordNet::IrregularForms(std::string_view folded, PartOfSpeech pos) {
    std::vector<std::string> forms;
    if (!Available()) return forms;
    const std::vector<Exception>& list = exceptions_[PosIndex(pos)];
    const std::vector<std::uint32_t>& byBase = exceptionsByBase_[PosIndex(pos)];
    auto at = std::lower_bound(
        byBase.begin(), byBase.end(), folded,
        [&list](std::uint32_t e, std::string_view key) { return list[e].base < key; });
    // Each inflected form appears once, even when several lines give it for this base.
    for (; at != byBase.end() && list[*at].base == folded; ++at)
        if (std::find(forms.begin(), forms.end(), list[*at].inflected) == forms.end())
            forms.push_back(list[*at].inflected);
    return forms;
}

std::vector<Sense> WordNet::Senses(std::string_view folded, PartOfSpeech pos) {
    std::vector<Sense> senses;
    if (!Available()) return senses;
    const auto [first, last] = EntriesOf(folded, pos);
    // Entries whose spellings fold alike are merged. Senses come in the first entry's order,
    // followed by any new offsets from the next.
    for (auto at = first; at != last; ++at) {
        for (std::uint32_t i = 0; i < at->offsetCount; ++i) {
            const std::uint32_t offset = offsets_[at->firstOffset + i];
            const std::uint32_t count = counts_[at->firstOffset + i];
            const auto had = std::find_if(senses.begin(), senses.end(),
                                          [offset](const Sense& s) { return s.offset == offset; });
            // Spellings that fold alike share a synset: it counts as often as either.
            if (had == senses.end()) {
                senses.push_back({offset, count});
            } else {
                had->count = std::max(had->count, count);
            }
        }
    }
    return senses;
}

std::uint32_t WordNet::SenseCount(std::string_view folded, PartOfSpeech pos, std::uint32_t offset) {
    // Gathers all senses again on each call, and gives 0 when the word or the sense is missing.
    for (const Sense& sense : Senses(folded, pos))
        if (sense.offset == offset) return sense.count;
    return 0;
}

bool WordNet::HoldsAny(std::string_view folded) {
    for (const PartOfSpeech pos : kPartsOfSpeech)
        if (Holds(folded, pos)) return true;
    return false;
}

bool WordNet::Holds(std::string_view folded, PartOfSpeech pos) {
    if (!Available()) return false;
    // True when any index line of that part of speech folds to this key.
    const auto [first, last] = EntriesOf(folded, pos);
    return first != last;
}

std::vector<std::string> WordNet::BaseForms(std::string_view folded, PartOfSpeech pos) {
    std::vector<std::string> bases;
    if (!Available()) return bases;
    // add drops empty results, the word itself, repeats, and anything the index does not hold for
    // this part of speech. Bases come from the exception list first, then the detachment rules,
    // then an undone doubled consonant.
    auto add = [&](std::string base) {
        if (base.empty() || base == folded) return;
        if (std::find(bases.begin(), bases.end(), base) != bases.end()) return;
        if (Holds(base, pos)) bases.push_back(std::move(base));
    };
    const std::vector<Exception>& list = exceptions_[PosIndex(pos)];
    auto at = std::lower_bound(
        list.begin(), list.end(), folded,
        [](const Exception& e, std::string_view key) { return e.inflected < key; });
    // The exceptions are found by inflected form, from the list's sort.
    for (; at != list.end() && at->inflected == folded; ++at) add(at->base);
    std::span<const Detachment> rules;
    switch (pos) {
        case PartOfSpeech::kNoun:
            rules = kNounRules;
            break;
        case PartOfSpeech::kVerb:
            rules = kVerbRules;
            break;
        case PartOfSpeech::kAdjective:
            rules = kAdjectiveRules;
            break;
        case PartOfSpeech::kAdverb:
            // An adverb gets no rules, only its exceptions.
            break;
    }
    for (const Detachment& rule : rules) {
        // A suffix must leave at least one character, so "S" alone is never stripped.
        if (folded.size() <= rule.suffix.size() || !folded.ends_with(rule.suffix)) continue;
        // A noun that ends in "ss" (GLASS, BOSS) is no plural of one without.
        if (pos == PartOfSpeech::kNoun && rule.suffix == "S" && folded.ends_with("SS")) continue;
        std::string base(folded.substr(0, folded.size() - rule.suffix.size()));
        base += rule.ending;
        add(std::move(base));
    }
    // A doubled final consonant before the ending: COSTARRED, WETTEST.
    std::span<const std::string_view> doubling;
    if (pos == PartOfSpeech::kVerb) doubling = kDoublingVerbEndings;
    if (pos == PartOfSpeech::kAdjective) doubling = kDoublingAdjectiveEndings;
    for (const std::string_view ending : doubling) {
        const std::size_t n = folded.size();
        // At least three characters must precede the ending, and last is the place just before it.
        // WETTEST has n 7 and last 3; the T at 3 equals the T at 2, so WET is tried. COSTARRED
        // gives last 6 and COSTAR.
        if (n < ending.size() + 3 || !folded.ends_with(ending)) continue;
        const std::size_t last = n - ending.size() - 1;
        if (folded[last] != folded[last - 1]) continue;
        add(std::string(folded.substr(0, last)));
    }
    return bases;
}

WordSenses WordNet::LookUp(std::string_view folded) {
    // Every call is counted, even one that finds nothing.
    ++lookUps_;
    WordSenses senses;
    if (!Available() || folded.empty()) return senses;
    // own holds the word's own senses for each part of speech. bases then holds each base form
    // with its part and its senses, in the order of kPartsOfSpeech.
    for (const PartOfSpeech pos : kPartsOfSpeech) senses.own[PosIndex(pos)] = Senses(folded, pos);
    for (const PartOfSpeech pos : kPartsOfSpeech) {
        for (std::string& base : BaseForms(folded, pos)) {
            std::vector<Sense> baseSenses = Senses(base, pos);
            senses.bases.push_back({BaseForm{std::move(base), pos}, std::move(baseSenses)});
        }
    }
    return senses;
}

std::optional<Synset> WordNet::ReadSynset(PartOfSpeech pos, std::uint32_t offset) {
    if (!Available()) return std::nullopt;
    const char* data = data_[PosIndex(pos)];
    const std::uint64_t size = dataSize_[PosIndex(pos)];
    // offset is a byte offset into this part's mapped data file. An offset at or past its end
    // gives nothing.
    if (!data || offset >= size) return std::nullopt;
    // The line from the offset; one cut short by the end of the file is no synset.
    const std::string_view rest(data + offset, static_cast<std::size_t>(std::min<std::uint64_t>(
                                                   size - offset, kMaxSynsetLine)));
    // The view is capped at kMaxSynsetLine, so a line longer than that also gives nothing.
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = rest.substr(0, end);
    // The fields end at " | ", after which the gloss begins.
    const std::size_t bar = line.find(" | ");
    if (bar == std::string::npos) return std::nullopt;
    Fields fields(line.substr(0, bar));
    // The line must start with its own offset, so an offset that points inside another line fails
    // here.
    if (Number(fields.Next(), 10, 10) != offset) return std::nullopt;
    if (!Number(fields.Next(), 10, 2)) return std::nullopt;  // lex_filenum
    const auto type = fields.Next();
    // The type must be this part of speech; "s" passes for adjectives and sets satellite.
    if (!type || PosOfCode(*type) != pos) return std::nullopt;
    // The word count is two hex digits and must be at least 1. Each word is followed by a hex
    // field that is only checked.
    const auto wordCount = Number(fields.Next(), 16, 2);
    if (!wordCount || *wordCount == 0) return std::nullopt;
    Synset synset;
    synset.satellite = *type == "s";
    for (std::uint32_t i = 0; i < *wordCount; ++i) {
        const auto word = fields.Next();
        if (!word || !Number(fields.Next(), 16, 2)) return std::nullopt;
        synset.words.push_back(WordText(*word));
    }
    const auto pointerCount = Number(fields.Next(), 10, 3);
    if (!pointerCount) return std::nullopt;
    // The reserve is capped at 16, so a large count allocates nothing ahead of the fields actually
    // present.
    synset.pointers.reserve(std::min<std::uint32_t>(*pointerCount, 16));
    for (std::uint32_t i = 0; i < *pointerCount; ++i) {
        const auto symbol = fields.Next();
        const auto offsetField = fields.Next();
        const auto targetPos = fields.Next();
        const auto sourceTarget = fields.Next();
        // All four fields are read before a pointer is skipped, so the fields after it stay in
        // step.
        if (!symbol || !offsetField || !targetPos || !sourceTarget) return std::nullopt;
        // The long lists of narrower senses and parts are never followed: only counted.
        if (*symbol == "~" || *symbol == "~i" || symbol->starts_with('%') ||
            symbol->starts_with('#'))
            continue;
        const auto target = Number(offsetField, 10, 10);
        if (!target) return std::nullopt;
        const auto p = PosOfCode(*targetPos);
        if (!p) return std::nullopt;
        // A field that is no four hex digits names no words: the pointer holds for the synset.
        const std::uint32_t words = Number(sourceTarget, 16, 4).value_or(0);
        // "0102" gives source word 1 and target word 2, and 0 in both names the whole synset.
        synset.pointers.push_back({std::string(*symbol), *target, *p,
                                   static_cast<std::uint8_t>(words >> 8),
                                   static_cast<std::uint8_t>(words & 0xFF)});
    }
    // The gloss is everything after " | ", with trailing blanks trimmed. Any fields after the
    // pointers, such as a verb's frames, are not read.
    synset.gloss = line.substr(bar + 3);
    while (!synset.gloss.empty() && synset.gloss.back() == ' ') synset.gloss.pop_back();
    return synset;
}

}  // namespace tg
