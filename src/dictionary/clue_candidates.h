#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/wordnet.h"

namespace tg {

inline constexpr std::size_t kMaxClueCandidates = 12;
inline constexpr std::size_t kClueCharacters = 50;

// A draft clue for a word.
struct ClueCandidate {
    std::string text;      // Windows-1252, at most 50 characters
    std::string baseForm;  // the base form it came through, in capitals; empty for the word's own

    // What is shown beside a candidate of a base form: "as CAT"; empty for the word's own form.
    std::string Label() const { return baseForm.empty() ? std::string() : "as " + baseForm; }
    bool operator==(const ClueCandidate&) const = default;
};

// The definition of a gloss as a clue: the text before the first ";", without quoted examples
// or a leading parenthesis, with a capital first letter; over 50 characters, cut at a clause
// boundary (see ShortenDefinition). Nothing when no clue is left.
std::optional<std::string> DefinitionClue(std::string_view gloss);

// A definition over 50 characters cut at the last clause boundary (a colon, a comma, " that",
// " which", " with", " usually", " especially", " or", ...) that leaves at most 50 and at least
// 12 characters and does not end on "and", "or", "of", "the", "a", "an" or "to". Nothing when
// there is no such boundary. A text of 50 characters or fewer is returned as it is.
std::optional<std::string> ShortenDefinition(std::string_view text);

// Whether a clue gives its answer away: a run of letters and digits of the clue, folded to
// capitals, holds the answer or one of its base forms, or begins with the answer's first five
// letters (the whole answer when shorter).
bool GivesAnswerAway(std::string_view clue, std::string_view answer,
                     const std::vector<std::string>& baseForms);

// Whether a gloss calls its sense obscene, vulgar, offensive, disparaging, derogatory or an
// ethnic slur.
bool GlossIsOffensive(std::string_view gloss);

// Whether a synset is one of the senses the database marks nowhere but that are never offered.
bool IsBlockedSynset(const Synset& synset);

// Draft clues for words from the dictionary. The answers of its checks are kept, so that many
// words ask the data files little.
class ClueFinder {
  public:
    explicit ClueFinder(WordNet& wordnet) : wordnet_(wordnet) {}

    // Whether the dictionary can be read (reads its index at the first call).
    bool Available() { return wordnet_.Available(); }
    WordNet& wordnet() { return wordnet_; }

    // At most `limit` candidates for a word (any text: it is folded as the grid holds words):
    // the word's own form before its base forms; within a form nouns, verbs, adjectives,
    // adverbs; within each, at most four senses, most frequent first; for each sense its
    // definition, its other words, then "Kind of " and the first word of its hypernym.
    // With ownFormOnly, only those of the word's own form.
    std::vector<ClueCandidate> Candidates(std::string_view word,
                                          std::size_t limit = kMaxClueCandidates,
                                          bool ownFormOnly = false);
    // The first candidate of the word's own form; empty when there is none.
    std::string FirstOwnCandidate(std::string_view word);

  private:
    bool OffensiveSense(PartOfSpeech pos, std::uint32_t offset, const Synset& synset);
    bool OffensiveSense(PartOfSpeech pos, std::uint32_t offset);
    bool OffensiveWord(const std::string& folded);
    bool OffensiveDomain(std::uint32_t offset, PartOfSpeech pos);

    WordNet& wordnet_;
    std::unordered_map<std::uint64_t, bool> offensiveSenses_;
    std::unordered_map<std::uint64_t, bool> offensiveDomains_;
    std::unordered_map<std::string, bool> offensiveWords_;
};

}  // namespace tg
