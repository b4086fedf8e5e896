// The rules of a draft's text: where a definition may be cut, what a draft may end on, what may
// be offered at all, fill-in-the-blank examples.
#include <gtest/gtest.h>

#include <map>

#include "dictionary/clue_text.h"

namespace tg::test {
namespace {

// The parts of speech of the words the cases use, as the dictionary would give them.
class FakeClasses : public WordClasses {
  public:
    bool IsForm(std::string_view word, PartOfSpeech pos) override {
        const auto at = parts_.find(std::string(word));
        return at != parts_.end() && at->second.find(Letter(pos)) != std::string::npos;
    }

  private:
    static char Letter(PartOfSpeech pos) {
        switch (pos) {
            case PartOfSpeech::kNoun:
                return 'n';
            case PartOfSpeech::kVerb:
                return 'v';
            case PartOfSpeech::kAdjective:
                return 'a';
            case PartOfSpeech::kAdverb:
                return 'r';
        }
        return '?';
    }
    // n noun, v verb, a adjective, r adverb.
    std::map<std::string, std::string> parts_ = {
        {"feline", "na"},      {"mammal", "n"},       {"fur", "nv"},        {"roar", "nv"},
        {"having", "v"},       {"thick", "a"},        {"soft", "a"},        {"ability", "n"},
        {"game", "na"},        {"played", "v"},       {"course", "nv"},     {"large", "a"},
        {"open", "av"},        {"holes", "n"},        {"football", "n"},    {"teams", "n"},
        {"field", "nv"},       {"kick", "nv"},        {"ball", "n"},        {"emotion", "n"},
        {"experienced", "av"}, {"anticipation", "n"}, {"pain", "nv"},       {"danger", "n"},
        {"light", "nav"},      {"sky", "n"},          {"caused", "v"},      {"refraction", "n"},
        {"cleansing", "nav"},  {"agent", "n"},        {"made", "va"},       {"salts", "n"},
        {"fats", "n"},         {"vegetable", "na"},   {"tropical", "a"},    {"herbs", "n"},
        {"subtropical", "a"},  {"treelike", "a"},     {"points", "nv"},     {"lines", "nv"},
        {"curves", "nv"},      {"surfaces", "nv"},    {"mathematics", "n"}, {"pure", "a"},
        {"grass", "nv"},       {"alfalfa", "n"},      {"grown", "va"},      {"hay", "n"},
        {"flat", "nav"},       {"heated", "va"},      {"surface", "nv"},    {"utensil", "n"},
        {"consisting", "v"},   {"cooking", "nva"},    {"food", "n"},        {"cooked", "va"},
        {"kingdom", "n"},      {"yeast", "n"},        {"molds", "nv"},      {"smuts", "nv"},
        {"including", "v"},    {"taxonomic", "a"},    {"dessert", "n"},     {"containing", "v"},
        {"cream", "nv"},       {"sugar", "nv"},       {"frozen", "va"},     {"brown", "nav"},
        {"rises", "nv"},       {"sun", "nv"},         {"bag", "nv"},        {"carried", "v"},
        {"strap", "nv"},       {"back", "navr"},      {"fissure", "nv"},    {"crust", "nv"},
        {"earth's", "n"},      {"lava", "n"},         {"erupt", "v"},       {"molten", "a"},
        {"gases", "nv"},       {"move", "nv"},        {"fast", "nar"},      {"using", "v"},
        {"feet", "n"},         {"foot", "nv"},        {"ground", "nv"},     {"time", "nv"},
    };
};

TEST(ShortenDefinitionTest, CutsOnlyWhereWhatRemainsIsWhole) {
    const struct {
        const char* text;
        std::optional<std::string> shortened;
    } cases[] = {
        {"A short definition", "A short definition"},
        // Before a participle phrase after its noun.
        {"Feline mammal having thick soft fur and no ability to roar: domestic cats",
         "Feline mammal having thick soft fur"},
        // Before a comma that does not part a list.
        {"Move fast by using one's feet, with one foot off the ground at any given time",
         "Move fast by using one's feet"},
        // Before a preposition's phrase, not before "of" or "to".
        {"A game played on a large open course with 9 or 18 holes in the ground",
         "A game played on a large open course"},
        // Before "in which": never ending on "in" ("A football game in").
        {"A football game in which two teams of 11 players try to kick a ball", "A football game"},
        // Never ending on a participle whose phrase was cut ("An emotion experienced"), nor with
        // fewer than two content words left ("An emotion").
        {"An emotion experienced in anticipation of some specific pain or danger", std::nullopt},
        // "and" parts the items of a list ("points and lines") but not the words before one
        // noun ("tropical and subtropical treelike herbs").
        {"The pure mathematics of points and lines and curves and surfaces",
         "The pure mathematics of points and lines"},
        {"Any of several tropical and subtropical treelike herbs of the genus Musa", std::nullopt},
        // A relative clause is never left without its verb ("A field where grass").
        {"A field where grass or alfalfa are grown to be made into hay", std::nullopt},
        // An -ed participle before its noun begins no phrase ("a flat heated surface").
        {"A cooking utensil consisting of a flat heated surface on which food is cooked",
         "A cooking utensil"},
        // Nor a comma inside a list ("including yeast, molds").
        {"The taxonomic kingdom including yeast, molds, smuts, mushrooms, and toadstools",
         "The taxonomic kingdom"},
        {"Frozen dessert containing cream and sugar and flavoring and little else",
         "Frozen dessert containing cream and sugar"},
        // Never inside a parenthesis.
        {"The body (usually with the head, that is to say, the whole animal body)", std::nullopt},
        {"A fissure in the earth's crust (or in the surface of some other planet)",
         "A fissure in the earth's crust"},
    };
    FakeClasses classes;
    for (const auto& c : cases) {
        const auto got = ShortenDefinition(c.text, classes);
        EXPECT_EQ(got, c.shortened) << c.text;
        if (got) {
            EXPECT_LE(got->size(), kClueCharacters) << c.text;
        }
    }
}

TEST(EndsWholeTest, NeverOnAFunctionWordOrACutObject) {
    const struct {
        const char* text;
        bool shortened;
        bool whole;
    } cases[] = {
        {"Disturb the peace of mind of", false, false},
        {"Impart skills or knowledge to", false, false},
        {"A game played on a large open course", true, true},
        // A phrasal verb as the dictionary wrote it; cut short, it dangles.
        {"Look up", false, true},
        {"Look up", true, false},
        {"A soft thick", true, false},                         // an adjective whose noun was cut
        {"Light in the sky caused", true, false},              // a verb whose object was cut
        {"A game played on an ice rink by two", true, false},  // a number
        {"A slight wind (usually refreshing)", false, true},
    };
    FakeClasses classes;
    for (const auto& c : cases)
        EXPECT_EQ(EndsWhole(c.text, c.shortened, classes), c.whole) << c.text;
}

TEST(OfferableTest, NeverASymbolAFragmentOfTwoLettersOrAPeriod) {
    const struct {
        std::string text;
        bool offered;
    } cases[] = {
        {"C", false},
        {"TV", false},
        {"NATO", false},
        {"Ax", false},
        {"Kid", true},
        {"Atomic number 6", true},
        {"Edge tool, etc.", false},
        {"He ___", true},
        {std::string(50, 'a'), true},
        {std::string(51, 'a'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(Offerable(c.text), c.offered) << c.text;
}

TEST(DefinitionTextTest, TakesTheTextBeforeTheExamples) {
    const struct {
        const char* gloss;
        const char* definition;
    } cases[] = {
        {"an informal term for a youth or man; \"a nice guy\"",
         "An informal term for a youth or man"},
        {"(informal) a close-fitting pullover shirt", "A close-fitting pullover shirt"},
        {"\"he ran\" move fast", "Move fast"},
        {"\"only an example\"", ""},
        {"informal terms for a human `tooth'", "Informal terms for a human 'tooth'"},
    };
    for (const auto& c : cases) EXPECT_EQ(DefinitionText(c.gloss), c.definition) << c.gloss;
    EXPECT_EQ(GlossExamples("dawn; \"the dawn of an era\"; \"up before dawn\""),
              (std::vector<std::string>{"the dawn of an era", "up before dawn"}));
}

TEST(BlankDraftTest, TheAnswerOnceAsABlank) {
    const struct {
        const char* example;
        const char* answer;
        std::optional<std::string> draft;
    } cases[] = {
        {"the dawn of a new era", "DAWN", "The ___ of a new era"},
        {"The children ran to the store.", "RAN", "The children ___ to the store"},
        // A run of words that folds to the answer.
        {"she ate ice cream for dessert", "ICECREAM", "She ate ___ for dessert"},
        {"ice-cream cones melt fast", "ICECREAM", "___ cones melt fast"},
        // Twice, or not at all, or inside another word: none.
        {"dawn after dawn after dawn", "DAWN", std::nullopt},
        {"the early dawning of hope", "DAWN", std::nullopt},
        // Too little around the blank.
        {"before dawn", "DAWN", std::nullopt},
        {"a towel holder", "HOLDER", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(BlankDraft(c.example, c.answer), c.draft) << c.example;
}

TEST(GivesAnswerAwayTest, WordsHoldingTheAnswerOrItsStart) {
    const struct {
        const char* clue;
        const char* answer;
        std::vector<std::string> bases;
        bool away;
    } cases[] = {
        {"Feline mammal: domestic cats", "CAT", {}, true},
        {"Kitty-cat", "CAT", {}, true},
        {"Felid", "CAT", {}, false},
        {"Genuflexion", "GENUFLECTION", {}, true},  // its first five letters
        {"The act of bending the knees", "GENUFLECTION", {}, false},
        {"Catalogue entry", "CATS", {"CAT"}, true},  // holds the base form
        {"Catalogue entry", "CATS", {}, false},
        {"Tee shirt", "TSHIRT", {}, false},
        {"T-shirt", "TSHIRT", {}, false},             // "T" and "shirt" are two words
        {"Catch-22 situation", "CATCH22", {}, true},  // "Catch" is its first five letters
        {"Tricky situation", "CATCH22", {}, false},
        {"Orbiting", "ORB", {}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GivesAnswerAway(c.clue, c.answer, c.bases), c.away) << c.clue << " " << c.answer;
}

}  // namespace
}  // namespace tg::test
