#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/wordnet.h"

namespace tg {

inline constexpr std::size_t kClueCharacters = 50;

// What the rules of a draft's text need to know of a word (small letters, as it reads):
// whether it is a form of a part of speech (a noun or its plural, a verb or one of its forms).
class WordClasses {
  public:
    virtual ~WordClasses() = default;
    virtual bool IsForm(std::string_view word, PartOfSpeech pos) = 0;
};

// Whether a word (one of a list) is in the list.
template <std::size_t N>
bool InList(const std::string_view (&list)[N], std::string_view word) {
    for (const std::string_view entry : list)
        if (entry == word) return true;
    return false;
}

// Whether a character belongs to a word of a clue: a letter or a digit; bytes from 0xC0 are the
// accented letters.
bool IsWordChar(char c);

// A letter, or a text, with A to Z in small letters.
char LowerLetter(char c);
std::string LowerText(std::string_view text);

// The runs of letters and digits of a text, each folded as the grid spells it.
std::vector<std::string> Runs(std::string_view text);

// The words of a text: runs of letters and digits, with the apostrophes and hyphens inside
// them ("one's", "crescent-shaped").
struct TextWord {
    std::size_t start = 0;
    std::size_t size = 0;
};
std::vector<TextWord> WordsOf(std::string_view text);

// Whether a word (small letters) is a function word: an article, a preposition, a conjunction,
// an auxiliary, a relative or question word, a determiner or a possessive. A draft that ends on
// one is a fragment.
bool IsFunctionWord(std::string_view word);

// Whether a word (small letters) looks like a participle: -ing, -ed or an irregular one ("done",
// "made", "written").
bool LooksLikeParticiple(std::string_view word);

// Whether a participle begins a phrase that may be cut away: after a noun that is no adjective
// ("dessert containing cream", "mammal having webbed feet"), and for an -ed form only before a
// function word ("fruit eaten as a vegetable", not "a flat heated surface").
bool ParticiplePhrase(std::string_view word, std::string_view before, std::string_view after,
                      WordClasses& classes);

// Whether a word (small letters) is an adverb and neither a noun nor an adjective: after a noun
// it begins what qualifies it ("mammal usually having", "vertebrates mostly living").
bool OnlyAdverb(std::string_view word, WordClasses& classes);

// The definition of a gloss: the text before the first ";", without the examples it quotes or a
// leading parenthesis, in Windows-1252 with a capital first letter; empty when nothing is left.
std::string DefinitionText(std::string_view gloss);

// The examples a gloss quotes, in Windows-1252.
std::vector<std::string> GlossExamples(std::string_view gloss);

// Whether a text may be offered as a draft at all: 3 to 50 characters, at least one small
// letter (never a bare symbol such as C, TV or NATO), not ending in a period.
bool Offerable(std::string_view text);

// The words of a text that are no function words.
std::size_t ContentWords(std::string_view text);

// Whether a text ends where a thought is whole: never on a function word (a phrasal verb's
// particle may end a definition as the dictionary wrote it: "Look up"); once cut short, never
// on a word that is only a verb or only an adjective either, whose object or noun was cut away.
bool EndsWhole(std::string_view text, bool shortened, WordClasses& classes);

// A definition over 50 characters cut where what remains is whole: before a comma, semicolon or
// colon that does not part the items of a list, a parenthesis, a relative clause ("that",
// "which", "who", "in which", ...), a participle phrase ("having", "made"), a qualifying adverb
// ("usually") or a phrase of a preposition other than "of" and "to"; never inside a
// parenthesis, and never where EndsWhole says no. The longest such cut of at least 12
// characters that `accept` takes (when given: a cut that holds a part of the answer may be
// passed over for a shorter one); nothing when there is none. A text of 50 characters or fewer
// is returned as it is.
std::optional<std::string> ShortenDefinition(
    std::string_view text, WordClasses& classes,
    const std::function<bool(std::string_view)>& accept = nullptr);

// A fill-in-the-blank draft from an example that holds the answer (folded) once as a word or a
// run of up to three words ("ice cream"): the example with that run as "___", a capital first
// letter and no closing period. Nothing when the answer is not there exactly once, when the
// example is shorter than three words or the draft is not Offerable.
std::optional<std::string> BlankDraft(std::string_view example, std::string_view answer);

// Whether a clue gives its answer away: a run of letters and digits of the clue, folded to
// capitals, holds the answer or one of its base forms, or begins with the answer's first five
// letters (the whole answer when shorter).
bool GivesAnswerAway(std::string_view clue, std::string_view answer,
                     const std::vector<std::string>& baseForms);

// The text with a capital first letter.
std::string Capitalized(std::string_view text);

}  // namespace tg
