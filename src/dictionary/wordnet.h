#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tg {

inline constexpr const char* kNoDictionaryMessage =
    "The English dictionary (WordNet) is not installed. Install Debian's wordnet-base package.";

// The parts of speech in the order their senses are offered.
enum class PartOfSpeech : std::uint8_t { kNoun, kVerb, kAdjective, kAdverb };
inline constexpr std::array<PartOfSpeech, 4> kPartsOfSpeech = {
    PartOfSpeech::kNoun, PartOfSpeech::kVerb, PartOfSpeech::kAdjective, PartOfSpeech::kAdverb};

// The place of a part of speech in kPartsOfSpeech and in arrays kept by part of speech.
inline constexpr std::size_t PosIndex(PartOfSpeech pos) {
    return static_cast<std::size_t>(pos);
}

// The folder of the database: the one TESSAGRAM_WORDNET names, else Debian's.
std::string DictionaryFolder();

// A spelling as the grid holds it: its letters as capitals A to Z and its digits, everything
// else left out ("T-shirt" gives TSHIRT, "o'clock" OCLOCK).
std::string FoldSpelling(std::string_view text);

// A pointer of a synset to another synset. A lexical pointer ("+" derivation, "!" antonym)
// joins one word of each: their numbers, counted from 1; 0 for a pointer of the whole synset.
struct SynsetPointer {
    std::string symbol;  // "@" hypernym, ";u" usage domain, ...
    std::uint32_t offset = 0;
    PartOfSpeech pos = PartOfSpeech::kNoun;
    std::uint8_t sourceWord = 0;
    std::uint8_t targetWord = 0;
};

// One synset read from a data file.
struct Synset {
    std::vector<std::string> words;  // as entered, underscores as blanks, without markers
    std::vector<SynsetPointer> pointers;
    std::string gloss;
    bool satellite = false;  // an adjective satellite, similar to a head adjective
};

// A base form of a word and the part of speech in which it was found.
struct BaseForm {
    std::string folded;
    PartOfSpeech pos;
};

// A synset of a word, with how often the word was found in that sense in the tagged texts the
// database counts (0 when never).
struct Sense {
    std::uint32_t offset = 0;
    std::uint32_t count = 0;
    bool operator==(const Sense&) const = default;
};

// What the database holds of a folded spelling.
struct WordSenses {
    // The senses of the spelling itself in each part of speech, in the index's order.
    std::array<std::vector<Sense>, 4> own;
    // Its base forms by the exception lists and the rules of detachment, each with the senses
    // of its part of speech; in the order of the parts of speech.
    std::vector<std::pair<BaseForm, std::vector<Sense>>> bases;
};

// The WordNet database read in place: the index files are read once, at the first look-up,
// into a table from folded spellings to synsets; synsets are read from the data files by
// offset when asked for. Damaged files give fewer senses, never a read outside the files'
// bytes. Creating one reads nothing.
class WordNet {
  public:
    explicit WordNet(std::string folder);
    ~WordNet();
    WordNet(const WordNet&) = delete;
    WordNet& operator=(const WordNet&) = delete;

    // Whether the database can be read: reads the index files at the first call.
    bool Available();
    // Whether the index files have been read.
    bool Loaded() const { return loaded_; }

    // The senses of a folded spelling (see FoldSpelling) and of its base forms; counted as one
    // look-up.
    WordSenses LookUp(std::string_view folded);
    // The senses of a folded spelling in one part of speech, in the index's order (the most
    // frequent first), with their counts from cntlist.rev when the database has it.
    std::vector<Sense> Senses(std::string_view folded, PartOfSpeech pos);
    // How often a folded spelling was counted in one synset; 0 when never.
    std::uint32_t SenseCount(std::string_view folded, PartOfSpeech pos, std::uint32_t offset);
    // Whether the index of a part of speech holds a folded spelling; of any part of speech.
    bool Holds(std::string_view folded, PartOfSpeech pos);
    bool HoldsAny(std::string_view folded);
    // The base forms of a folded spelling in one part of speech that the index holds, other
    // than the spelling itself: the exception list's first, then the rules of detachment.
    std::vector<std::string> BaseForms(std::string_view folded, PartOfSpeech pos);
    // The exception list read backwards: the irregular forms (folded) whose base is the given
    // folded spelling, in the list's order.
    std::vector<std::string> IrregularForms(std::string_view folded, PartOfSpeech pos);
    // The synset at a byte offset of a data file; nothing when the line there is no synset.
    std::optional<Synset> ReadSynset(PartOfSpeech pos, std::uint32_t offset);

    // The words looked up so far.
    std::size_t LookUps() const { return lookUps_; }

  private:
    struct IndexEntry {
        std::uint32_t keyStart;
        std::uint32_t keyLength;
        std::uint32_t firstOffset;  // into offsets_
        std::uint32_t offsetCount;
    };
    struct Exception {
        std::string inflected;
        std::string base;
    };

    void Load();
    // A line of cntlist.rev: how often a lemma was counted in its sense of a number.
    struct CountLine {
        std::string_view lemma;  // into the file's text
        std::uint32_t number;
        std::uint32_t count;
    };
    using SenseCounts = std::vector<CountLine>;  // sorted by lemma
    static void ReadSenseCounts(std::string_view text, std::array<SenseCounts, 4>& counts);
    void ReadIndex(PartOfSpeech pos, std::string_view text, const SenseCounts& counts);
    void ReadExceptions(PartOfSpeech pos, std::string_view text);
    std::string_view KeyOf(const IndexEntry& entry) const {
        return std::string_view(keys_).substr(entry.keyStart, entry.keyLength);
    }
    // Orders entries and keys by key.
    struct Less {
        const WordNet* wordnet;
        bool operator()(const IndexEntry& e, std::string_view key) const {
            return wordnet->KeyOf(e) < key;
        }
        bool operator()(std::string_view key, const IndexEntry& e) const {
            return key < wordnet->KeyOf(e);
        }
    };

    std::string folder_;
    bool loaded_ = false;
    bool available_ = false;
    std::size_t lookUps_ = 0;
    std::string keys_;
    std::array<std::vector<IndexEntry>, 4> index_;  // sorted by key, then file order
    // The entries of each index whose keys begin with a pair of characters, as [first, end)
    // into the index: a key is looked for among a few hundred.
    static constexpr std::size_t kPairs = 37 * 37;
    static std::size_t PairOf(std::string_view folded);
    std::pair<std::vector<IndexEntry>::const_iterator, std::vector<IndexEntry>::const_iterator>
    EntriesOf(std::string_view folded, PartOfSpeech pos) const;
    std::array<std::vector<std::uint32_t>, 4> pairStarts_;  // kPairs + 1 each
    std::vector<std::uint32_t> offsets_;
    std::vector<std::uint32_t> counts_;                           // beside offsets_
    std::array<std::vector<Exception>, 4> exceptions_;            // sorted by inflected form
    std::array<std::vector<std::uint32_t>, 4> exceptionsByBase_;  // into exceptions_
    // The data files, mapped into memory: a synset is read where it stands, without a copy.
    std::array<const char*, 4> data_{};
    std::array<std::uint64_t, 4> dataSize_{};
};

}  // namespace tg
