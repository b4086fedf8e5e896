#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/wordnet.h"

namespace tg {

// How an inflected form stands to its base form.
enum class Inflection : std::uint8_t {
    kNone,
    kPlural,            // CHILDREN of CHILD
    kThirdPerson,       // SWIMS of SWIM
    kPast,              // SWAM of SWIM
    kParticiple,        // SWUM of SWIM
    kPastOrParticiple,  // WALKED, TAUGHT: both at once
    kIng,               // SWIMMING of SWIM
    kComparative,       // HAPPIER of HAPPY
    kSuperlative,       // HAPPIEST of HAPPY
    kAdverb,            // HAPPILY of HAPPY: a derived word, not an inflection
    kNess,              // HAPPINESS of HAPPY: a derived word, not an inflection
};

// English inflection: irregular forms through the dictionary's exception lists read backwards,
// regular ones by the spelling rules (y to ies, a dropped e, the doubled consonants the lists
// hold). Words are given and returned as they read ("travel", "ice cream"), in small letters
// but for a capital they begin with.
class Inflector {
  public:
    explicit Inflector(WordNet& wordnet) : wordnet_(wordnet) {}

    // How a folded form stands to one of its folded base forms in a part of speech; kNone when
    // it is no inflection the drafts can follow (AM and ARE of BE).
    Inflection Classify(std::string_view form, std::string_view base, PartOfSpeech pos);

    // One word in an inflection of its part of speech; nothing when the form is not sure (a
    // plural of a word that ends in s or -ing, an inflection that does not belong to the part).
    std::optional<std::string> Inflect(std::string_view word, PartOfSpeech pos,
                                       Inflection inflection);

    // Whether a folded noun names a quality or a kind of goods, which has no plural: it stands
    // as it is for many ("Fondness" for AFFECTIONS).
    bool Uncountable(const std::string& folded);

  private:
    std::optional<std::string> Irregular(std::string_view folded, PartOfSpeech pos,
                                         Inflection inflection);

    WordNet& wordnet_;
};

// Whether an inflection belongs to a part of speech (a plural to nouns, a past to verbs, ...).
bool InflectionOf(PartOfSpeech pos, Inflection inflection);

// The adjective (folded) that a folded adverb in -ly or noun in -ness is derived from, when the
// dictionary holds it (ACIDLY, ACID; GENTLY, GENTLE; GROUCHINESS, GROUCHY); with the derivation.
std::optional<std::pair<std::string, Inflection>> DerivedFrom(std::string_view folded,
                                                              WordNet& wordnet);

}  // namespace tg
