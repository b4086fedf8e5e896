#include "dictionary/clue_candidates.h"

#include <algorithm>
#include <array>
#include <functional>

#include "platform/windows1252.h"

namespace tg {
namespace {

// The words that name a usage domain whose senses are never offered.
constexpr std::string_view kOffensiveDomains[] = {"obscenity", "vulgarism", "ethnic slur",
                                                  "disparagement"};
// The words of a gloss that call its sense offensive; "offensive" itself only as the gloss
// calls a term offensive ("offensive term for", "(offensive)"), not the offensive of a team;
// "ethnic slur".
constexpr std::string_view kOffensiveGlossWords[] = {"obscene",       "obscenely",  "vulgar",
                                                     "vulgarly",      "vulgarism",  "disparaging",
                                                     "disparagingly", "derogatory", "derogatorily"};
constexpr std::string_view kOffensiveTerms[] = {"term", "terms", "word", "words", "name", "slang"};
// Senses the database marks nowhere, by the first words of their synsets.
constexpr std::string_view kBlockedSynsets[] = {"cunt, puss, pussy", "arse, arsehole", "minge",
                                                "the shits"};

// The senses looked at for one word, in their order; more are seldom used and rarely give a
// draft the first ones did not.
constexpr std::size_t kMaxSources = 16;
// The senses of a word and of its base forms read for the words derived from them.
constexpr std::size_t kMaxRelatedSynsets = 24;
// The base forms of draft words kept between words, at most.
constexpr std::size_t kMaxKeptBases = 100000;
// A shortened definition with this many content words or fewer says too little to stand
// before the drafts of other senses ("A proper fraction", "A facial expression").
constexpr std::size_t kVagueContentWords = 2;

// Abbreviations looked for among a short word's senses have at most this many letters.
constexpr std::size_t kLongestAbbreviation = 5;

// The order of drafts within one sense.
enum Tier : int {
    kDefinitionTier,   // a definition as the dictionary wrote it
    kSynonymTier,      // another word of the sense
    kAntonymTier,      // an adjective's antonym ("Not wide", "Less wide")
    kSimilarTier,      // an adjective similar to a head adjective
    kShortenedTier,    // a definition cut short where it is whole
    kBlankTier,        // an example with the answer as "___"
    kWeakTier,         // "Kind of ...", a vague shortened definition
    kBroaderVerbTier,  // a verb's broader verb ("Travel" for "gallop"): seldom says enough
};

// Broader senses so broad that "Kind of ..." says nothing (the top of the dictionary's tree).
constexpr std::string_view kTooBroad[] = {"ENTITY",
                                          "PHYSICALENTITY",
                                          "ABSTRACTION",
                                          "ABSTRACTENTITY",
                                          "THING",
                                          "OBJECT",
                                          "PHYSICALOBJECT",
                                          "WHOLE",
                                          "UNIT",
                                          "GROUP",
                                          "GROUPING",
                                          "MATTER",
                                          "ACT",
                                          "DEED",
                                          "EVENT",
                                          "STATE",
                                          "ATTRIBUTE",
                                          "RELATION",
                                          "MEASURE",
                                          "QUANTITY",
                                          "PSYCHOLOGICALFEATURE",
                                          "COMMUNICATION"};

// Prepositions whose phrase may follow an adjective after its noun ("common in", "native to").
constexpr std::string_view kAdjectivePrepositions[] = {"in",   "to",  "of",   "at", "on",
                                                       "from", "for", "with", "by", "as"};

// Words that open a verb's object ("make a sound"): a word before them is a verb, not a noun.
constexpr std::string_view kObjectOpenings[] = {
    "a", "an", "the", "someone", "something", "oneself", "one's", "it", "them", "us", "him", "her"};

// The words of "any of various ..." that say how many kinds there are.
constexpr std::string_view kQuantityWords[] = {"various", "numerous", "several", "many", "diverse"};

// The particles of phrasal verbs ("cut off").
constexpr std::string_view kVerbParticles[] = {"up",   "down", "out", "off",    "away", "back",
                                               "over", "in",   "on",  "around", "along"};

// Words that are also the affixes of many words (TARTNESS and SOURNESS share NESS only as an
// ending): a draft's word that holds one holds no part of the answer.
constexpr std::string_view kAffixWords[] = {
    "NESS",  "LESS", "ABLE", "ABLY", "ALLY", "SHIP", "HOOD", "WARD", "WISE",  "SOME", "OVER",
    "UNDER", "MENT", "TION", "SION", "IOUS", "ICAL", "ENCE", "ANCE", "ATION", "ISTIC"};

// Pointers to a word derived from another ("farmer" and "farm"), an adjective's noun
// ("poetic" and "poet") and a participle's verb.
constexpr std::string_view kDerivationPointers[] = {"+", "\\", "<"};

std::uint64_t SenseKey(PartOfSpeech pos, std::uint32_t offset) {
    return (static_cast<std::uint64_t>(pos) << 32) | offset;
}

// Whether two folded words are spellings of one word (BRASIER, BRAZIER; CAESAREAN, CESARIAN):
// five letters or more, the same first letter and one letter changed, added or left out, two in
// words of eight letters or more.
bool SpellingVariant(std::string_view a, std::string_view b) {
    if (a.size() < 5 || b.size() < 5 || a[0] != b[0]) return false;
    if (a.size() > b.size() + 2 || b.size() > a.size() + 2) return false;
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    // Two changes only in long words: BROOMS and BESOMS are two words.
    return row[b.size()] <= (std::min(a.size(), b.size()) >= 8 ? 2u : 1u);
}

// Whether a folded word shares the answer's stem: a clipping of it (REF for REFEREE), a word
// that differs from it in the last letter only (POEM for POET, BAKED for BAKER), or that
// begins as its stem with y turned i (ENVIOUSNESS for ENVY).
bool SameStem(std::string_view run, std::string_view answer) {
    if (run.size() >= 3 && run.size() < answer.size() && answer.starts_with(run) &&
        !IsFunctionWord(LowerText(run)))
        return true;
    if (answer.size() >= 4 && run.size() + 1 >= answer.size() && run.size() <= answer.size() + 1) {
        std::size_t common = 0;
        while (common < run.size() && common < answer.size() && run[common] == answer[common])
            ++common;
        if (common + 1 >= answer.size()) return true;
    }
    return answer.size() >= 4 && answer.ends_with('Y') &&
           run.starts_with(std::string(answer.substr(0, answer.size() - 1)) + "I");
}

// Whether the synset holds the answer only as an abbreviation, in capitals ("DOE").
bool Abbreviates(const Synset& synset, std::string_view answer) {
    bool found = false;
    for (const std::string& word : synset.words) {
        if (FoldSpelling(word) != answer) continue;
        if (std::any_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            return false;
        found = true;
    }
    return found;
}

// The text with one word replaced.
std::string Replaced(std::string_view text, const TextWord& word, std::string_view by) {
    return std::string(text.substr(0, word.start)) + std::string(by) +
           std::string(text.substr(word.start + word.size));
}

std::string WordText(std::string_view text, const TextWord& word) {
    return LowerText(text.substr(word.start, word.size));
}

// A definition's "etc." at its end goes: a draft never ends in a period.
std::string WithoutEtc(std::string text) {
    for (const std::string_view end : {", etc.", " etc.", ",etc."}) {
        if (text.size() > end.size() && text.ends_with(end)) {
            text.resize(text.size() - end.size());
            break;
        }
    }
    return text;
}

}  // namespace

// The parts of speech of words, by the dictionary's index and rules of detachment, kept.
class ClueFinder::Classes : public WordClasses {
  public:
    explicit Classes(WordNet& wordnet) : wordnet_(wordnet) {}
    bool IsForm(std::string_view word, PartOfSpeech pos) override {
        const std::string folded = FoldSpelling(word);
        if (folded.empty()) return false;
        auto [at, added] = known_.try_emplace(folded, 0);
        if (added) {
            for (const PartOfSpeech p : kPartsOfSpeech) {
                if (wordnet_.Holds(folded, p) || !wordnet_.BaseForms(folded, p).empty())
                    at->second |= static_cast<std::uint8_t>(1u << PosIndex(p));
            }
        }
        return (at->second >> PosIndex(pos)) & 1u;
    }

  private:
    WordNet& wordnet_;
    std::unordered_map<std::string, std::uint8_t> known_;
};

// A sense to draw drafts from: one of the word's own, or one of a base form's with how the word
// inflects it.
struct ClueFinder::Source {
    PartOfSpeech pos = PartOfSpeech::kNoun;
    Sense sense;
    std::string lemma;  // folded: the word itself or the base form
    std::string base;   // folded base form; empty for the word's own senses
    Inflection inflection = Inflection::kNone;
};

struct ClueFinder::Draft {
    std::string text;
    int tier = kDefinitionTier;
    std::string base;  // the base form it defines without agreeing; empty for the own form
};

// A word derived from the answer or a base form: the synset it is in, and which of its words.
struct ClueFinder::Derivation {
    PartOfSpeech pos;
    std::uint32_t offset;
    std::uint8_t targetWord;  // counted from 1; 0 for every word of the synset
};

// The word being drafted for, with what its checks need.
struct ClueFinder::Word {
    std::string answer;
    std::vector<std::string> bases;
    std::vector<Source> sources;
    std::optional<std::vector<Derivation>> derivations;
    std::optional<std::vector<std::string>> parts;  // words of four letters or more inside it
    std::unordered_map<std::uint64_t, std::optional<Synset>> synsets;  // read for this word
};

const std::optional<Synset>& ClueFinder::SynsetOf(Word& word, PartOfSpeech pos,
                                                  std::uint32_t offset) {
    auto [at, added] = word.synsets.try_emplace(SenseKey(pos, offset));
    if (added) at->second = wordnet_.ReadSynset(pos, offset);
    return at->second;
}

const std::vector<std::string>& ClueFinder::BasesOf(const std::string& folded) {
    if (bases_.size() > kMaxKeptBases) bases_.clear();
    auto [at, added] = bases_.try_emplace(folded);
    if (added)
        for (const PartOfSpeech pos : kPartsOfSpeech)
            for (std::string& base : wordnet_.BaseForms(folded, pos))
                if (std::find(at->second.begin(), at->second.end(), base) == at->second.end())
                    at->second.push_back(std::move(base));
    return at->second;
}

ClueFinder::ClueFinder(WordNet& wordnet)
    : wordnet_(wordnet), inflector_(wordnet), classes_(std::make_unique<Classes>(wordnet)) {}

ClueFinder::~ClueFinder() = default;

bool GlossIsOffensive(std::string_view gloss) {
    // The words of what the gloss says, without the examples it quotes, in small letters, each
    // with the word before it.
    std::string before, word;
    bool quoted = false;
    auto marks = [&] {
        return InList(kOffensiveGlossWords, word) || (before == "ethnic" && word == "slur") ||
               (before == "offensive" && InList(kOffensiveTerms, word));
    };
    for (const char c : gloss) {
        if (!quoted && IsWordChar(c)) {
            word += LowerLetter(c);
            continue;
        }
        if (!word.empty()) {
            if (marks()) return true;
            before = std::move(word);
            word.clear();
        }
        if (c == '"') quoted = !quoted;
        if (!quoted && c == ')' && before == "offensive") return true;
    }
    return !word.empty() && marks();
}

bool IsBlockedSynset(const Synset& synset) {
    std::string words;
    for (const std::string& word : synset.words) {
        if (!words.empty()) words += ", ";
        words += LowerText(word);
    }
    for (const std::string_view blocked : kBlockedSynsets) {
        if (words.starts_with(blocked) &&
            (words.size() == blocked.size() || words[blocked.size()] == ','))
            return true;
    }
    return false;
}

bool ClueFinder::OffensiveDomain(std::uint32_t offset, PartOfSpeech pos) {
    const std::uint64_t key = SenseKey(pos, offset);
    if (const auto known = offensiveDomains_.find(key); known != offensiveDomains_.end())
        return known->second;
    bool offensive = false;
    if (const auto domain = wordnet_.ReadSynset(pos, offset)) {
        for (const std::string& word : domain->words) {
            const std::string name = LowerText(word);
            if (std::find(std::begin(kOffensiveDomains), std::end(kOffensiveDomains), name) !=
                std::end(kOffensiveDomains))
                offensive = true;
        }
    }
    offensiveDomains_[key] = offensive;
    return offensive;
}

bool ClueFinder::OffensiveSense(PartOfSpeech pos, std::uint32_t offset, const Synset& synset) {
    const std::uint64_t key = SenseKey(pos, offset);
    if (const auto known = offensiveSenses_.find(key); known != offensiveSenses_.end())
        return known->second;
    bool offensive = GlossIsOffensive(synset.gloss) || IsBlockedSynset(synset);
    for (const SynsetPointer& pointer : synset.pointers) {
        if (offensive) break;
        if (pointer.symbol == ";u") offensive = OffensiveDomain(pointer.offset, pointer.pos);
    }
    offensiveSenses_[key] = offensive;
    return offensive;
}

bool ClueFinder::OffensiveSense(PartOfSpeech pos, std::uint32_t offset) {
    const std::uint64_t key = SenseKey(pos, offset);
    if (const auto known = offensiveSenses_.find(key); known != offensiveSenses_.end())
        return known->second;
    const auto synset = wordnet_.ReadSynset(pos, offset);
    // A sense that cannot be read cannot be shown either.
    return synset ? OffensiveSense(pos, offset, *synset) : false;
}

// A word that has an offensive sense in any part of speech is not offered as a clue for
// another word.
bool ClueFinder::OffensiveWord(const std::string& folded) {
    if (const auto known = offensiveWords_.find(folded); known != offensiveWords_.end())
        return known->second;
    bool offensive = false;
    for (const PartOfSpeech pos : kPartsOfSpeech) {
        for (const Sense& sense : wordnet_.Senses(folded, pos)) {
            if (OffensiveSense(pos, sense.offset)) {
                offensive = true;
                break;
            }
        }
    }
    offensiveWords_[folded] = offensive;
    return offensive;
}

// A genus ("Helianthus"), or a genus and a species ("Equus caballus", "Apium graveolens
// dulce"): the dictionary holds "genus Helianthus".
bool ClueFinder::ScientificName(std::string_view words) {
    if (words.empty()) return false;
    const std::size_t blank = std::min(words.find(' '), words.size());
    for (const char c : words.substr(blank))
        if (c != ' ' && (c < 'a' || c > 'z')) return false;
    return wordnet_.Holds("GENUS" + FoldSpelling(words.substr(0, blank)), PartOfSpeech::kNoun);
}

const std::vector<ClueFinder::Derivation>& ClueFinder::Derivations(Word& word) {
    if (word.derivations) return *word.derivations;
    word.derivations.emplace();
    std::size_t reads = 0;
    for (const Source& source : word.sources) {
        if (reads++ >= kMaxRelatedSynsets) break;
        const auto& synset = SynsetOf(word, source.pos, source.sense.offset);
        if (!synset) continue;
        std::uint8_t position = 0;
        for (std::size_t i = 0; i < synset->words.size() && i < 255; ++i)
            if (FoldSpelling(synset->words[i]) == source.lemma)
                position = static_cast<std::uint8_t>(i + 1);
        for (const SynsetPointer& pointer : synset->pointers) {
            if (!InList(kDerivationPointers, pointer.symbol)) continue;
            if (pointer.sourceWord != 0 && pointer.sourceWord != position) continue;
            word.derivations->push_back({pointer.pos, pointer.offset, pointer.targetWord});
        }
    }
    return *word.derivations;
}

bool ClueFinder::Derived(Word& word, const std::string& run) {
    const std::vector<Derivation>& derivations = Derivations(word);
    if (derivations.empty() || run == word.answer) return false;
    // The run is derived when it is the pointed word of a synset it has a sense in; that
    // synset is read only then.
    for (const auto& [pos, offset] : SensesOf(run)) {
        for (const Derivation& d : derivations) {
            if (d.pos != pos || d.offset != offset) continue;
            if (d.targetWord == 0) return true;
            const auto& target = SynsetOf(word, pos, offset);
            if (target && d.targetWord <= target->words.size() &&
                FoldSpelling(target->words[d.targetWord - 1]) == run)
                return true;
        }
    }
    return false;
}

const std::vector<std::string>& ClueFinder::AnswerParts(Word& word) {
    if (word.parts) return *word.parts;
    // Every stretch of four letters or more inside the answer, or inside its base forms when it
    // is inflected: TING is no word of ABETTING ("Assisting"), PACK is one of BACKPACKS. Which of
    // them are words is asked only when a draft's word holds one.
    word.parts.emplace();
    for (const std::string& stem :
         word.bases.empty() ? std::vector<std::string>{word.answer} : word.bases)
        for (std::size_t size = 4; size < stem.size(); ++size)
            for (std::size_t at = 0; at + size <= stem.size(); ++at)
                word.parts->push_back(stem.substr(at, size));
    return *word.parts;
}

const std::vector<std::pair<PartOfSpeech, std::uint32_t>>& ClueFinder::SensesOf(
    const std::string& folded) {
    if (senses_.size() > kMaxKeptBases) senses_.clear();
    auto [at, added] = senses_.try_emplace(folded);
    if (added)
        for (const PartOfSpeech pos : kPartsOfSpeech)
            for (const Sense& sense : wordnet_.Senses(folded, pos))
                at->second.push_back({pos, sense.offset});
    return at->second;
}

bool ClueFinder::Leaks(Word& word, std::string_view text) {
    if (GivesAnswerAway(text, word.answer, word.bases)) return true;
    // A word of four or more letters inside the answer (BACK in BACKPACK), or one of its base
    // forms (FALLS, as FALL in WATERFALL); a form derived from the answer or its base form.
    // No article, preposition or such is derived from a word.
    auto part = [&](const std::string& run) {
        return (run.size() >= 4 && word.answer.find(run) != std::string::npos) ||
               SpellingVariant(run, word.answer) || SameStem(run, word.answer) ||
               (run.size() >= 3 && !IsFunctionWord(LowerText(run)) && Derived(word, run));
    };
    for (const std::string& run : Runs(text)) {
        if (part(run)) return true;
        // A word holding a word of the answer: PACKSACK for BACKPACK.
        if (run.size() > 4)
            for (const std::string& p : AnswerParts(word))
                if (p.size() < run.size() && run.find(p) != std::string::npos &&
                    !InList(kAffixWords, p) && wordnet_.HoldsAny(p))
                    return true;
        // A form of the answer or of its base form (USING for USE).
        for (const std::string& base : BasesOf(run))
            if (part(base) || base == word.answer ||
                std::find(word.bases.begin(), word.bases.end(), base) != word.bases.end())
                return true;
    }
    return false;
}

std::optional<std::string> ClueFinder::InflectNounPhrase(std::string_view text) {
    const std::vector<TextWord> words = WordsOf(text);
    if (words.empty()) return std::nullopt;
    const std::string opening = WordText(text, words.front());
    // "Any of numerous small fruits" names its kind in the plural already.
    if (opening == "any" && words.size() > 2 && WordText(text, words[1]) == "of") {
        std::size_t next = 2;
        const std::string quantity = WordText(text, words[next]);
        if (quantity == "various" || quantity == "numerous" || quantity == "several" ||
            quantity == "many")
            ++next;
        if (next >= words.size()) return std::nullopt;
        return Capitalized(text.substr(words[next].start));
    }
    // "One of the groups of Christians": no head to make plural.
    if (opening == "one" && words.size() > 1 && WordText(text, words[1]) == "of")
        return std::nullopt;
    std::size_t first = 0;
    if (opening == "a" || opening == "an" || opening == "the") first = 1;
    if (first >= words.size()) return std::nullopt;
    // The head noun: the word before the first function word, participle, comma or
    // parenthesis after the start; the last word when there is none.
    std::size_t head = words.size() - 1;
    for (std::size_t i = first + 1; i < words.size(); ++i) {
        const std::string word = WordText(text, words[i]);
        const std::string_view gap =
            text.substr(words[i - 1].start + words[i - 1].size,
                        words[i].start - words[i - 1].start - words[i - 1].size);
        // A participle begins a phrase ("dessert containing cream", "fruit eaten as a
        // vegetable"), unless it stands before its noun ("adult castrated bull").
        const std::string following = i + 1 < words.size() ? WordText(text, words[i + 1]) : "";
        const bool participle =
            ((word.ends_with("ing") && classes_->IsForm(word, PartOfSpeech::kVerb)) ||
             (LooksLikeParticiple(word) && !word.ends_with("ing") &&
              (following.empty() || IsFunctionWord(following)))) &&
            !classes_->IsForm(word, PartOfSpeech::kNoun);
        // An adverb after the head begins what qualifies it ("mammal usually having").
        if (IsFunctionWord(word) || participle || OnlyAdverb(word, *classes_) ||
            gap.find_first_of(",(;:") != gap.npos) {
            head = i - 1;
            break;
        }
    }
    // An adjective after its noun, with its phrase ("viper common in Eurasia"): the noun is the
    // head.
    const std::string afterHead = head + 1 < words.size() ? WordText(text, words[head + 1]) : "";
    if (head > first && InList(kAdjectivePrepositions, afterHead) &&
        classes_->IsForm(WordText(text, words[head]), PartOfSpeech::kAdjective) &&
        classes_->IsForm(WordText(text, words[head - 1]), PartOfSpeech::kNoun) &&
        !classes_->IsForm(WordText(text, words[head - 1]), PartOfSpeech::kAdjective))
        --head;
    if (head < first || head > first + 4) return std::nullopt;
    // "One part in sixty": a number before the head counts it.
    for (std::size_t i = first; i < head; ++i)
        if (IsFunctionWord(WordText(text, words[i])) || WordText(text, words[i]) == "one")
            return std::nullopt;
    const std::string headWord(text.substr(words[head].start, words[head].size));
    if (!classes_->IsForm(headWord, PartOfSpeech::kNoun)) return std::nullopt;
    // "Any one of several areas": no head to make plural.
    if (LowerText(headWord) == "one") return std::nullopt;
    // A definition in the plural already ("hard bonelike structures") agrees as it is.
    const std::string headFolded = FoldSpelling(headWord);
    if (first == 0 && !wordnet_.Holds(headFolded, PartOfSpeech::kNoun) &&
        !wordnet_.BaseForms(headFolded, PartOfSpeech::kNoun).empty())
        return Capitalized(text);
    // A first word that may be an adjective ("native to South America") is no sure head.
    if (head == 0 && classes_->IsForm(headWord, PartOfSpeech::kAdjective)) return std::nullopt;
    // "Someone who takes more time" gives "People who take more time".
    const std::string lowered = LowerText(headWord);
    const auto plural =
        lowered == "someone" || lowered == "somebody" || (lowered == "person" && head == first)
            ? std::optional<std::string>(headWord[0] == 'S' || headWord[0] == 'P' ? "People"
                                                                                  : "people")
            : inflector_.Inflect(headWord, PartOfSpeech::kNoun, Inflection::kPlural);
    if (!plural) return std::nullopt;
    std::string rest(text.substr(words[head].start + words[head].size));
    std::vector<TextWord> after = WordsOf(rest);
    if (!after.empty()) {
        const std::string next = WordText(rest, after.front());
        // "A word or phrase": which of them is the head is not sure.
        if (next == "or" || next == "and") return std::nullopt;
        // A remark in parentheses after the head speaks of one: it goes.
        const std::size_t open = rest.find_first_not_of(' ');
        if (open != std::string::npos && rest[open] == '(') {
            const std::size_t close = rest.find(')', open);
            if (close == std::string::npos) return std::nullopt;
            rest = rest.substr(0, open) + rest.substr(close + 1);
            while (rest.starts_with("  ")) rest.erase(0, 1);
            if (rest == " ") rest.clear();
            after = WordsOf(rest);
        }
    }
    // A relative clause's verb agrees with the plural: "supports that consist"; not with a
    // quality or goods that stand as they are ("footwear that covers").
    const bool uncountable = inflector_.Uncountable(headFolded);
    for (std::size_t i = 0; i + 1 < after.size() && !uncountable; ++i) {
        const std::string word = WordText(rest, after[i]);
        if (word != "that" && word != "which" && word != "who") {
            if (i == 0) continue;
            break;
        }
        std::size_t v = i + 1;
        const std::string adverb = WordText(rest, after[v]);
        if ((adverb.ends_with("ly") || adverb == "often" || adverb == "always" ||
             adverb == "sometimes" || adverb == "also") &&
            v + 1 < after.size())
            ++v;
        const std::string verb = WordText(rest, after[v]);
        // "A man who is a fool": the noun after it would want its plural too.
        if ((verb == "is" || verb == "was") && v + 1 < after.size()) {
            const std::string next = WordText(rest, after[v + 1]);
            if (next == "a" || next == "an") return std::nullopt;
        }
        auto agree = [&](const std::string& one) -> std::optional<std::string> {
            static const std::pair<std::string_view, std::string_view> kAgreement[] = {
                {"is", "are"}, {"was", "were"}, {"has", "have"}, {"does", "do"}};
            for (const auto& [single, many] : kAgreement)
                if (one == single) return std::string(many);
            if (one.size() <= 3 || !one.ends_with('s') || one.ends_with("ss")) return std::nullopt;
            const auto bases = wordnet_.BaseForms(FoldSpelling(one), PartOfSpeech::kVerb);
            if (bases.empty()) return std::nullopt;
            return LowerText(bases.front());
        };
        const auto agreed = agree(verb);
        if (!agreed) break;
        // The verbs joined to it agree too: "who grow or make things", "who cut hair and shave
        // beards"; after an object, only one that has an object of its own.
        std::vector<std::pair<std::size_t, std::string>> changes = {{v, *agreed}};
        for (std::size_t j = v + 1; j + 1 < after.size(); ++j) {
            const std::string joint = WordText(rest, after[j]);
            if (joint != "and" && joint != "or") continue;
            const std::string next = j + 2 < after.size() ? WordText(rest, after[j + 2]) : "";
            const bool object = InList(kObjectOpenings, next) ||
                                (!next.empty() && classes_->IsForm(next, PartOfSpeech::kNoun));
            if (j != changes.back().first + 1 && !object) break;
            const auto also = agree(WordText(rest, after[j + 1]));
            if (!also) break;
            changes.push_back({j + 1, *also});
        }
        // From the last so that the positions of the earlier words hold.
        for (auto c = changes.rbegin(); c != changes.rend(); ++c)
            rest = Replaced(rest, after[c->first], c->second);
        break;
    }
    // A remark before the head reads as part of it: "A (usually rectangular) container" gives
    // "Usually rectangular containers".
    std::string lead(text.substr(words[first].start, words[head].start - words[first].start));
    std::erase(lead, '(');
    std::erase(lead, ')');
    return Capitalized(lead + *plural + rest);
}

std::optional<std::string> ClueFinder::InflectVerbPhrase(std::string_view text,
                                                         Inflection inflection) {
    std::vector<TextWord> words = WordsOf(text);
    std::string body(text);
    if (!words.empty() && WordText(body, words.front()) == "to") {
        body = body.substr(words[1 % words.size()].start);
        words = WordsOf(body);
    }
    if (words.empty()) return std::nullopt;
    const std::string first = WordText(body, words.front());
    const bool auxiliary = first == "be" || first == "have" || first == "do";
    if ((IsFunctionWord(first) && !auxiliary) || !classes_->IsForm(first, PartOfSpeech::kVerb))
        return std::nullopt;
    // Only a verb as the dictionary lists it: not a form of one ("moving fast").
    if (!wordnet_.Holds(FoldSpelling(first), PartOfSpeech::kVerb)) return std::nullopt;
    // Verbs joined to the first ("move or cause to move", "grip, cut off, or tear") take the
    // same form; each may have its particle.
    std::vector<std::size_t> verbs = {0};
    for (std::size_t i = 1; i < words.size();) {
        const std::size_t end = words[i - 1].start + words[i - 1].size;
        const bool comma = body.find(',', end) < words[i].start;
        std::size_t j = i;
        const std::string joint = WordText(body, words[i]);
        if (joint == "or" || joint == "and") {
            ++j;
        } else if (!comma) {
            break;
        }
        if (j >= words.size() ||
            !wordnet_.Holds(FoldSpelling(WordText(body, words[j])), PartOfSpeech::kVerb)) {
            // After a comma, what is no verb ends the list: "encourage, usually in ...".
            if (j == i) break;
            return std::nullopt;
        }
        verbs.push_back(j);
        i = j + 1;
        if (i < words.size() && InList(kVerbParticles, WordText(body, words[i]))) ++i;
    }
    // Another verb joined further on wants its form too: the first verb again ("cut in half or
    // cut in two") or one with its object after it ("breathe spasmodically, and make a
    // sound"), when no "to" before it may have begun an infinitive. Any other is not sure.
    for (std::size_t i = verbs.back() + 1; i < words.size(); ++i) {
        const std::string joint = WordText(body, words[i]);
        const std::size_t end = words[i - 1].start + words[i - 1].size;
        const bool comma = body.find(',', end) < words[i].start;
        std::size_t following = i;
        if (joint == "or" || joint == "and") {
            following = i + 1;
        } else if (!comma) {
            continue;
        }
        if (following >= words.size()) break;
        const std::string next = WordText(body, words[following]);
        const bool infinitive =
            std::any_of(words.begin() + static_cast<std::ptrdiff_t>(verbs.back()) + 1,
                        words.begin() + static_cast<std::ptrdiff_t>(i),
                        [&](const TextWord& w) { return WordText(body, w) == "to"; });
        const bool object = following + 1 < words.size() &&
                            InList(kObjectOpenings, WordText(body, words[following + 1]));
        if (!infinitive && (next == first || object) && !IsFunctionWord(next) &&
            wordnet_.Holds(FoldSpelling(next), PartOfSpeech::kVerb)) {
            verbs.push_back(following);
            i = following;
            continue;
        }
        if (next == "be" || next == "have" ||
            (classes_->IsForm(next, PartOfSpeech::kVerb) &&
             !classes_->IsForm(next, PartOfSpeech::kNoun) &&
             !classes_->IsForm(next, PartOfSpeech::kAdjective)))
            return std::nullopt;
    }
    // From the last so that the positions of the earlier words hold.
    for (auto v = verbs.rbegin(); v != verbs.rend(); ++v) {
        const auto form =
            inflector_.Inflect(WordText(body, words[*v]), PartOfSpeech::kVerb, inflection);
        if (!form) return std::nullopt;
        body = Replaced(body, words[*v], *form);
    }
    return Capitalized(body);
}

std::optional<std::string> ClueFinder::InflectDefinition(std::string_view definition,
                                                         PartOfSpeech pos, Inflection inflection) {
    switch (pos) {
        case PartOfSpeech::kNoun:
            return InflectNounPhrase(definition);
        case PartOfSpeech::kVerb:
            return InflectVerbPhrase(definition, inflection);
        case PartOfSpeech::kAdjective:
        case PartOfSpeech::kAdverb: {
            // "Great in vertical dimension" gives "Greater in vertical dimension"; a definition
            // that begins otherwise ("Having ...", "Of ...", "Very ...") gives none, nor one of
            // an adjective that an adverb or a noun is made from.
            if (inflection != Inflection::kComparative && inflection != Inflection::kSuperlative)
                return std::nullopt;
            const std::vector<TextWord> words = WordsOf(definition);
            if (words.empty()) return std::nullopt;
            const std::string first = WordText(definition, words.front());
            if (IsFunctionWord(first) || first == "not" || LooksLikeParticiple(first) ||
                !wordnet_.Holds(FoldSpelling(first), pos))
                return std::nullopt;
            if (words.size() > 1) {
                const std::string next = WordText(definition, words[1]);
                if (next == "or" || next == "and") return std::nullopt;
            }
            const auto form = inflector_.Inflect(first, pos, inflection);
            if (!form) return std::nullopt;
            return Capitalized(Replaced(definition, words.front(), *form));
        }
    }
    return std::nullopt;
}

std::optional<std::string> ClueFinder::InflectPhrase(std::string_view phrase, PartOfSpeech pos,
                                                     Inflection inflection) {
    if (phrase.find(' ') == std::string_view::npos) {
        const auto form = inflector_.Inflect(phrase, pos, inflection);
        if (!form) return std::nullopt;
        // An adverb or a noun made by a rule is offered only when the dictionary knows it: not
        // "Nextly", "Alively" or "Obsceneness".
        if ((inflection == Inflection::kAdverb || inflection == Inflection::kNess) &&
            !wordnet_.Holds(FoldSpelling(*form), inflection == Inflection::kAdverb
                                                     ? PartOfSpeech::kAdverb
                                                     : PartOfSpeech::kNoun))
            return std::nullopt;
        return Capitalized(*form);
    }
    switch (pos) {
        case PartOfSpeech::kNoun: {
            // The head of "man of war" is its first word, of "ice cream" its last.
            const std::size_t of = phrase.find(" of ");
            const std::size_t end = of == std::string_view::npos ? phrase.size() : of;
            const std::size_t start = phrase.rfind(' ', end - 1);
            const std::size_t from =
                start == std::string_view::npos || start >= end ? 0 : start + 1;
            const auto form = inflector_.Inflect(phrase.substr(from, end - from), pos, inflection);
            if (!form) return std::nullopt;
            return Capitalized(std::string(phrase.substr(0, from)) + *form +
                               std::string(phrase.substr(end)));
        }
        case PartOfSpeech::kVerb: {
            const std::size_t blank = phrase.find(' ');
            const auto form = inflector_.Inflect(phrase.substr(0, blank), pos, inflection);
            if (!form) return std::nullopt;
            return Capitalized(*form + std::string(phrase.substr(blank)));
        }
        case PartOfSpeech::kAdjective:
        case PartOfSpeech::kAdverb:
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> ClueFinder::OneOfKind(std::string_view text) {
    // "Any of various small songbirds of North America that ...": the kind, up to where a
    // relative clause, a participle phrase, a comma or a parenthesis begins, so that nothing
    // left has to agree with it; its head noun (before "of") made singular.
    const std::vector<TextWord> words = WordsOf(text);
    if (words.size() < 4 || WordText(text, words[0]) != "any" || WordText(text, words[1]) != "of")
        return std::nullopt;
    std::size_t first = 2;
    if (InList(kQuantityWords, WordText(text, words[first]))) ++first;
    std::size_t end = words.size();
    std::size_t of = words.size();
    for (std::size_t i = first + 1; i < words.size() && end == words.size(); ++i) {
        const std::string word = WordText(text, words[i]);
        const std::size_t gap = words[i - 1].start + words[i - 1].size;
        const std::string after = i + 1 < words.size() ? WordText(text, words[i + 1]) : "";
        const std::string before = WordText(text, words[i - 1]);
        // "of the genus ...", "of North America" stay; an adverb begins what qualifies the kind
        // ("vertebrates usually having scales").
        const bool article = before == "of" && (word == "the" || word == "a" || word == "an");
        if (text.substr(gap, words[i].start - gap).find_first_of(",;:(") != std::string::npos ||
            (IsFunctionWord(word) && word != "of" && !article) || OnlyAdverb(word, *classes_) ||
            ParticiplePhrase(word, before, after, *classes_)) {
            end = i;
        } else if (word == "of" && of == words.size()) {
            of = i;
        }
    }
    // "breeds of small to medium-sized dogs", "herbs of the genera Artemisia or Seriphidium": a
    // list or a range within the phrase after "of" would be cut in two; that phrase goes.
    if (end < words.size() && of < end) {
        const std::string joint = WordText(text, words[end]);
        if (joint == "to" || joint == "and" || joint == "or") end = of;
    }
    const std::size_t head = std::min(of, end) - 1;
    if (head < first) return std::nullopt;
    const std::string headWord = WordText(text, words[head]);
    const auto singular = wordnet_.BaseForms(FoldSpelling(headWord), PartOfSpeech::kNoun);
    if (singular.empty() || singular.front() == FoldSpelling(headWord)) return std::nullopt;
    const std::size_t stop = words[end - 1].start + words[end - 1].size;
    const std::string kind(text.substr(words[first].start, stop - words[first].start));
    TextWord at = words[head];
    at.start -= words[first].start;
    const std::string one = Replaced(kind, at, LowerText(singular.front()));
    if (ContentWords(one) < 2 || !EndsWhole(one, true, *classes_)) return std::nullopt;
    return Capitalized(one);
}

std::optional<ClueFinder::Draft> ClueFinder::DefinitionDraft(Word& word, const std::string& text,
                                                             const std::string& base) {
    const std::string definition = WithoutEtc(text);
    if (definition.size() <= kClueCharacters) {
        if (!EndsWhole(definition, false, *classes_)) return std::nullopt;
        return Draft{definition, kDefinitionTier, base};
    }
    // The longest cut that keeps the answer out.
    auto shortened = ShortenDefinition(definition, *classes_,
                                       [&](std::string_view cut) { return !Leaks(word, cut); });
    // "Any of various ..." too long to cut whole: one of the kind it names.
    if (!shortened && base.empty())
        if (const auto one = OneOfKind(definition))
            shortened = ShortenDefinition(*one, *classes_,
                                          [&](std::string_view cut) { return !Leaks(word, cut); });
    if (!shortened) return std::nullopt;
    const int tier = ContentWords(*shortened) <= kVagueContentWords ? kWeakTier : kShortenedTier;
    return Draft{*shortened, tier, base};
}

void ClueFinder::SenseDrafts(Word& word, const Source& source, const Synset& synset,
                             bool ownFormOnly, const std::function<bool(Draft&)>& take) {
    const bool inflected = !source.base.empty();
    const PartOfSpeech pos = source.pos;
    // The drafts are made tier by tier and handed on in that order, so that the first draft a
    // word needs is found without making the others; drafts that define the base form go last.
    std::vector<Draft> later;     // own drafts of the later tiers, made along with earlier ones
    std::vector<Draft> labelled;  // drafts that define the base form
    bool stopped = false;
    auto give = [&](Draft draft) {
        if (!stopped) stopped = take(draft);
    };
    // Hands on the held drafts of the tiers up to `tier`.
    auto flush = [&](int tier) {
        std::stable_sort(later.begin(), later.end(),
                         [](const Draft& a, const Draft& b) { return a.tier < b.tier; });
        while (!later.empty() && later.front().tier <= tier && !stopped) {
            give(std::move(later.front()));
            later.erase(later.begin());
        }
    };
    // Own-form drafts of an inflected word are made to agree; what cannot agree defines the
    // base form and says so.
    auto agreeing = [&](std::optional<std::string> text, std::string_view plain, int tier) {
        if (!inflected) {
            later.push_back({std::string(plain), tier, ""});
        } else if (text) {
            later.push_back({*text, tier, ""});
        } else if (!ownFormOnly) {
            labelled.push_back({std::string(plain), tier, source.base});
        }
    };

    const std::string definition = DefinitionText(synset.gloss);
    if (!definition.empty()) {
        if (!inflected) {
            if (auto draft = DefinitionDraft(word, definition, "")) later.push_back(*draft);
        } else if (const auto agreed =
                       InflectDefinition(WithoutEtc(definition), pos, source.inflection)) {
            if (auto draft = DefinitionDraft(word, *agreed, "")) later.push_back(*draft);
        } else if (!ownFormOnly) {
            if (auto draft = DefinitionDraft(word, definition, source.base))
                labelled.push_back(*draft);
        }
    }
    flush(kDefinitionTier);
    if (stopped) return;

    // The other words of the sense, the most used in it first.
    std::vector<std::pair<std::uint32_t, std::string>> others;
    for (const std::string& other : synset.words) {
        const std::string folded = FoldSpelling(other);
        // An abbreviation ("cd") has no vowel.
        if (folded.find_first_of("AEIOUY") == std::string::npos) continue;
        if (folded == source.lemma || folded == word.answer || ScientificName(other)) continue;
        others.push_back({wordnet_.SenseCount(folded, pos, source.sense.offset), other});
    }
    std::stable_sort(others.begin(), others.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [count, other] : others) {
        if (OffensiveWord(FoldSpelling(other))) continue;
        agreeing(inflected ? InflectPhrase(Utf8ToWindows1252(other), pos, source.inflection)
                           : std::nullopt,
                 Capitalized(Utf8ToWindows1252(other)), kSynonymTier);
        flush(kSynonymTier);
        if (stopped) return;
    }

    if (pos == PartOfSpeech::kAdjective) {
        std::uint8_t position = 0;
        for (std::size_t i = 0; i < synset.words.size() && i < 255; ++i)
            if (FoldSpelling(synset.words[i]) == source.lemma)
                position = static_cast<std::uint8_t>(i + 1);
        // A head adjective's similar words, the most used first; a satellite's head is a broad
        // word ("chromatic" for "olive") and gives none.
        std::vector<std::pair<std::uint32_t, std::string>> similar;
        for (const SynsetPointer& pointer : synset.pointers) {
            const bool antonym = pointer.symbol == "!" &&
                                 (pointer.sourceWord == 0 || pointer.sourceWord == position);
            // Similar adjectives: a head's satellites ("&") and the heads it names as near
            // ("^": GLAD for HAPPY).
            const bool near = (pointer.symbol == "&" || pointer.symbol == "^") &&
                              pointer.pos == PartOfSpeech::kAdjective && !synset.satellite;
            if (!antonym && !near) continue;
            if (OffensiveSense(pointer.pos, pointer.offset)) continue;
            const auto target = wordnet_.ReadSynset(pointer.pos, pointer.offset);
            if (!target || target->words.empty()) continue;
            const std::size_t at = pointer.targetWord > 0 ? pointer.targetWord - 1 : 0;
            if (at >= target->words.size()) continue;
            const std::string other = Utf8ToWindows1252(target->words[at]);
            const std::string folded = FoldSpelling(other);
            if (OffensiveWord(folded)) continue;
            if (antonym) {
                const Inflection i = source.inflection;
                if (i == Inflection::kAdverb || i == Inflection::kNess) continue;
                const char* lead = i == Inflection::kComparative   ? "Less "
                                   : i == Inflection::kSuperlative ? "Least "
                                                                   : "Not ";
                later.push_back({lead + other, kAntonymTier, ""});
            } else {
                similar.push_back({wordnet_.SenseCount(folded, pos, pointer.offset), other});
            }
        }
        flush(kAntonymTier);
        if (stopped) return;
        std::stable_sort(similar.begin(), similar.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        if (similar.size() > 2) similar.resize(2);
        for (const auto& [count, other] : similar)
            agreeing(inflected ? InflectPhrase(other, pos, source.inflection) : std::nullopt,
                     Capitalized(other), kSimilarTier);
    }
    flush(kShortenedTier);
    if (stopped) return;

    for (const std::string& example : GlossExamples(synset.gloss))
        if (const auto blank = BlankDraft(example, word.answer))
            later.push_back({*blank, kBlankTier, ""});
    flush(kBlankTier);
    if (stopped) return;

    // The broader senses: the first two, since one may hold the answer ("salmonid"). One
    // person or place is no kind of what it is an instance of (Chandler, the writer).
    std::size_t broader = 0;
    for (const SynsetPointer& pointer : synset.pointers) {
        if (pointer.symbol != "@") continue;
        if (pos != PartOfSpeech::kNoun && pos != PartOfSpeech::kVerb) break;
        if (++broader > 2) break;
        const auto hypernym = wordnet_.ReadSynset(pointer.pos, pointer.offset);
        if (!hypernym || OffensiveSense(pointer.pos, pointer.offset, *hypernym)) continue;
        std::string name = Utf8ToWindows1252(hypernym->words.front());
        // A broader sense named with a part of the answer ("frog" for BULLFROG): the next one
        // up ("amphibian").
        std::optional<Synset> climbed = hypernym;
        for (int up = 0; up < 2 && pos == PartOfSpeech::kNoun && Leaks(word, name) &&
                         !InList(kTooBroad, FoldSpelling(name));
             ++up) {
            const auto next = std::find_if(
                climbed->pointers.begin(), climbed->pointers.end(),
                [](const SynsetPointer& p) { return p.symbol == "@" || p.symbol == "@i"; });
            if (next == climbed->pointers.end()) break;
            // The pointer lives in the synset that the read replaces.
            const PartOfSpeech upPos = next->pos;
            const std::uint32_t upOffset = next->offset;
            climbed = wordnet_.ReadSynset(upPos, upOffset);
            if (!climbed || climbed->words.empty() || OffensiveSense(upPos, upOffset, *climbed))
                break;
            name = Utf8ToWindows1252(climbed->words.front());
        }
        if (pos == PartOfSpeech::kNoun && InList(kTooBroad, FoldSpelling(name))) continue;
        // "be" or "have" says nothing of the verb.
        if (pos == PartOfSpeech::kVerb && IsFunctionWord(name)) continue;
        if (pos == PartOfSpeech::kVerb) {
            agreeing(inflected ? InflectPhrase(name, pos, source.inflection) : std::nullopt,
                     Capitalized(name), kBroaderVerbTier);
        } else if (inflected) {
            agreeing(InflectPhrase(name, pos, source.inflection), "Kind of " + name, kWeakTier);
        } else {
            later.push_back({"Kind of " + name, kWeakTier, ""});
        }
    }
    flush(kBroaderVerbTier);
    std::stable_sort(labelled.begin(), labelled.end(),
                     [](const Draft& a, const Draft& b) { return a.tier < b.tier; });
    for (Draft& draft : labelled) give(std::move(draft));
}

std::vector<ClueCandidate> ClueFinder::Candidates(std::string_view text, std::size_t limit,
                                                  bool ownFormOnly) {
    std::vector<ClueCandidate> candidates;
    Word word;
    word.answer = FoldSpelling(text);
    if (word.answer.empty() || limit == 0 || !wordnet_.Available()) return candidates;
    const WordSenses senses = wordnet_.LookUp(word.answer);
    for (const PartOfSpeech pos : kPartsOfSpeech)
        for (const Sense& sense : senses.own[PosIndex(pos)])
            word.sources.push_back({pos, sense, word.answer, "", Inflection::kNone});
    for (const auto& [base, baseSenses] : senses.bases) {
        if (std::find(word.bases.begin(), word.bases.end(), base.folded) == word.bases.end())
            word.bases.push_back(base.folded);
        const Inflection inflection = inflector_.Classify(word.answer, base.folded, base.pos);
        for (const Sense& sense : baseSenses)
            word.sources.push_back({base.pos, sense, base.folded, base.folded, inflection});
    }
    // The most used senses first; ties, and the senses never counted, keep the index's order.
    std::stable_sort(
        word.sources.begin(), word.sources.end(),
        [](const Source& a, const Source& b) { return a.sense.count > b.sense.count; });
    // The same letters as an abbreviation (DOE, the Department of Energy; RAM, the memory) are
    // seldom what a solver thinks of first: those senses go after the word's others.
    // Only where the word is also a word of its own: not in CIS or DDS, nor a Roman numeral.
    if (word.answer.size() <= kLongestAbbreviation &&
        word.answer.find_first_not_of("IVXLCDM") != std::string::npos) {
        std::vector<std::uint64_t> abbreviations;
        bool plain = false;
        for (const Source& s : word.sources) {
            const auto& synset = SynsetOf(word, s.pos, s.sense.offset);
            if (synset && Abbreviates(*synset, word.answer))
                abbreviations.push_back(SenseKey(s.pos, s.sense.offset));
            else if (s.base.empty())
                plain = true;
        }
        if (plain && !abbreviations.empty())
            std::stable_partition(word.sources.begin(), word.sources.end(), [&](const Source& s) {
                return std::find(abbreviations.begin(), abbreviations.end(),
                                 SenseKey(s.pos, s.sense.offset)) == abbreviations.end();
            });
    }
    // A past participle standing alone reads as the adjective it has become ("spoken words"),
    // while a draft made from its verb reads as a past tense ("Talked"); the counts tag its
    // uses in text under the verb. Its own adjective senses go first.
    if (std::any_of(word.sources.begin(), word.sources.end(),
                    [](const Source& s) { return s.inflection == Inflection::kParticiple; }))
        std::stable_partition(word.sources.begin(), word.sources.end(), [](const Source& s) {
            return s.base.empty() && s.pos == PartOfSpeech::kAdjective;
        });
    if (word.sources.size() > kMaxSources) word.sources.resize(kMaxSources);
    // An adverb in -ly or a noun in -ness made from an adjective is defined by that adjective,
    // which its own definitions then hold ("in an erotic manner"): drafts made from the
    // adjective's words come after its own.
    if (const auto derived = DerivedFrom(word.answer, wordnet_)) {
        word.bases.push_back(derived->first);
        std::size_t room = kMaxSources;
        for (const Sense& sense : wordnet_.Senses(derived->first, PartOfSpeech::kAdjective))
            if (room-- > 0)
                word.sources.push_back({PartOfSpeech::kAdjective, sense, derived->first,
                                        derived->first, derived->second});
    }

    // Each own draft with where it ranks: its sense, then strong before weak.
    struct Ranked {
        std::size_t sense;
        bool weak;
        ClueCandidate candidate;
    };
    std::vector<Ranked> own;
    std::vector<ClueCandidate> labelled;
    std::vector<std::string> seen;
    // The own drafts whose place no later sense can change.
    auto settled = [&](std::size_t k) {
        return static_cast<std::size_t>(
            std::count_if(own.begin(), own.end(), [k](const Ranked& r) { return r.sense <= k; }));
    };
    for (std::size_t k = 0; k < word.sources.size(); ++k) {
        const Source& source = word.sources[k];
        const auto& synset = SynsetOf(word, source.pos, source.sense.offset);
        if (!synset || OffensiveSense(source.pos, source.sense.offset, *synset)) continue;
        // One person or place ("Chandler", the writer) has no plural.
        if (source.inflection == Inflection::kPlural &&
            std::any_of(synset->pointers.begin(), synset->pointers.end(),
                        [](const SynsetPointer& p) { return p.symbol == "@i"; }))
            continue;
        std::size_t taken = 0;
        // Takes a draft that may be offered; true when this sense gives no more.
        auto take = [&](Draft& draft) {
            if (!Offerable(draft.text)) return false;
            // A word made by inflection may be offensive where its base is not (SWEARING).
            if (draft.text.find(' ') == std::string::npos &&
                OffensiveWord(FoldSpelling(draft.text)))
                return false;
            const std::string lower = LowerText(draft.text);
            if (std::find(seen.begin(), seen.end(), lower) != seen.end()) return false;
            if (Leaks(word, draft.text)) return false;
            seen.push_back(lower);
            ++taken;
            ClueCandidate candidate{std::move(draft.text), std::move(draft.base)};
            if (!candidate.baseForm.empty()) {
                labelled.push_back(std::move(candidate));
                return taken >= kDraftsPerSense;
            }
            // A weak draft of a sense goes after the other drafts of the senses used at least half
            // as often (most often: the senses never counted); a broader verb after all of them.
            const bool weak = draft.tier >= kWeakTier;
            std::size_t rank = k;
            if (draft.tier == kBroaderVerbTier) {
                rank = word.sources.size();
            } else if (weak) {
                while (rank + 1 < word.sources.size() &&
                       2 * word.sources[rank + 1].sense.count >= source.sense.count)
                    ++rank;
            }
            own.push_back({rank, weak, std::move(candidate)});
            return taken >= kDraftsPerSense || settled(k) >= limit;
        };
        SenseDrafts(word, source, *synset, ownFormOnly, take);
        if (settled(k) >= limit) break;
    }
    std::stable_sort(own.begin(), own.end(), [](const Ranked& a, const Ranked& b) {
        return a.sense != b.sense ? a.sense < b.sense : a.weak < b.weak;
    });
    for (Ranked& r : own)
        if (candidates.size() < limit) candidates.push_back(std::move(r.candidate));
    for (ClueCandidate& c : labelled)
        if (candidates.size() < limit) candidates.push_back(std::move(c));
    return candidates;
}

std::string ClueFinder::FirstOwnCandidate(std::string_view word) {
    std::vector<ClueCandidate> first = Candidates(word, 1, true);
    return first.empty() ? std::string() : std::move(first.front().text);
}

}  // namespace tg
