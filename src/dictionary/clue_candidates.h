#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "dictionary/clue_text.h"
#include "dictionary/inflection.h"
#include "dictionary/wordnet.h"

namespace tg {

inline constexpr std::size_t kMaxClueCandidates = 12;
// No more drafts than this come from one sense, so that one sense never fills the list.
inline constexpr std::size_t kDraftsPerSense = 3;

// A draft clue for a word.
struct ClueCandidate {
    std::string text;      // Windows-1252, at most 50 characters
    std::string baseForm;  // the base form it defines when it does not agree with the word; empty
                           // for a draft of the word's own form

    // What is shown beside a draft that defines a base form: "defines CHILD"; empty for a draft
    // of the word's own form.
    std::string Label() const { return baseForm.empty() ? std::string() : "defines " + baseForm; }
    bool operator==(const ClueCandidate&) const = default;
};

// Whether a gloss calls its sense obscene, vulgar, offensive, disparaging, derogatory or an
// ethnic slur.
bool GlossIsOffensive(std::string_view gloss);

// Whether a synset is one of the senses the database marks nowhere but that are never offered.
bool IsBlockedSynset(const Synset& synset);

// Draft clues for words from the dictionary. The answers of its checks are kept, so that many
// words ask the data files little.
class ClueFinder {
  public:
    explicit ClueFinder(WordNet& wordnet);
    ~ClueFinder();
    ClueFinder(const ClueFinder&) = delete;
    ClueFinder& operator=(const ClueFinder&) = delete;

    // Whether the dictionary can be read (reads its index at the first call).
    bool Available() { return wordnet_.Available(); }
    WordNet& wordnet() { return wordnet_; }

    // At most `limit` drafts for a word (any text: it is folded as the grid holds words).
    // The senses of the word and those of its base forms are taken together, the most often
    // used first by the dictionary's counts (ties and senses never counted in the index's
    // order). A base form's sense gives drafts in the word's own form (a plural, a past, a
    // comparative, ...) where they can be made. Within a sense: its definition, its other
    // words, related adjectives, a shortened definition, fill-in-the-blank examples, then
    // weak drafts ("Kind of ..."); at most three drafts a sense. The drafts of the word's own
    // form come first, the weak ones after the others; drafts that define a base form and
    // cannot agree with the word come last, with the base form. None holds a part of the
    // answer. With ownFormOnly, only drafts of the word's own form.
    std::vector<ClueCandidate> Candidates(std::string_view word,
                                          std::size_t limit = kMaxClueCandidates,
                                          bool ownFormOnly = false);
    // The first draft of the word's own form; empty when there is none.
    std::string FirstOwnCandidate(std::string_view word);

  private:
    class Classes;
    struct Word;
    struct Source;
    struct Draft;
    struct Derivation;

    void SenseDrafts(Word& word, const Source& source, const Synset& synset, bool ownFormOnly,
                     const std::function<bool(Draft&)>& take);
    std::optional<std::string> InflectDefinition(std::string_view definition, PartOfSpeech pos,
                                                 Inflection inflection);
    std::optional<std::string> InflectPhrase(std::string_view phrase, PartOfSpeech pos,
                                             Inflection inflection);
    std::optional<std::string> InflectNounPhrase(std::string_view text);
    std::optional<std::string> InflectVerbPhrase(std::string_view text, Inflection inflection);
    std::optional<std::string> OneOfKind(std::string_view text);
    std::optional<Draft> DefinitionDraft(Word& word, const std::string& text,
                                         const std::string& base);
    bool Leaks(Word& word, std::string_view text);
    const std::optional<Synset>& SynsetOf(Word& word, PartOfSpeech pos, std::uint32_t offset);
    const std::vector<std::string>& BasesOf(const std::string& folded);
    const std::vector<std::pair<PartOfSpeech, std::uint32_t>>& SensesOf(const std::string& folded);
    const std::vector<std::string>& AnswerParts(Word& word);
    const std::vector<Derivation>& Derivations(Word& word);
    bool Derived(Word& word, const std::string& run);
    bool ScientificName(std::string_view words);
    bool OffensiveSense(PartOfSpeech pos, std::uint32_t offset, const Synset& synset);
    bool OffensiveSense(PartOfSpeech pos, std::uint32_t offset);
    bool OffensiveWord(const std::string& folded);
    bool OffensiveDomain(std::uint32_t offset, PartOfSpeech pos);

    WordNet& wordnet_;
    Inflector inflector_;
    std::unique_ptr<Classes> classes_;
    std::unordered_map<std::uint64_t, bool> offensiveSenses_;
    std::unordered_map<std::uint64_t, bool> offensiveDomains_;
    std::unordered_map<std::string, bool> offensiveWords_;
    std::unordered_map<std::string, std::vector<std::string>> bases_;  // of words of drafts
    std::unordered_map<std::string, std::vector<std::pair<PartOfSpeech, std::uint32_t>>>
        senses_;  // of words of drafts
};

}  // namespace tg
