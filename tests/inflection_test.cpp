// English inflection for the drafts of inflected answers: the dictionary's exception lists read
// backwards for the irregular forms, the spelling rules for the regular ones.
#include <gtest/gtest.h>

#include "dictionary/inflection.h"
#include "mini_wordnet.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

using enum Inflection;
// Short names for the three parts of speech the fixture fills.
constexpr PartOfSpeech kNoun = PartOfSpeech::kNoun;
constexpr PartOfSpeech kVerb = PartOfSpeech::kVerb;
constexpr PartOfSpeech kAdjective = PartOfSpeech::kAdjective;

// gtest builds a new fixture for each test, so each gets a fresh folder and dictionary.
class InflectionTest : public ::testing::Test {
  protected:
    // Builds a small dictionary in the temporary folder: each word its own synset, then the
    // exception lines for irregular forms, then the files written out.
    void SetUp() override {
        MiniWordNet db;
        // Each listed word becomes a synset of its part of speech holding only itself, so the
        // lookups below find exactly these bases.
        for (const char* verb :
             {"swim", "eat", "take", "come", "travel", "control", "learn", "address", "set", "stop",
              "be", "have", "walk", "carry", "go", "lie", "beat"})
            db.Synset(verb, 'v', {verb}, {}, "a verb");
        for (const char* noun :
             {"child", "mouse", "goose", "leaf", "box", "berry", "woman", "human", "scissors",
              "potato", "cooking", "sheep", "cattle", "fondness", "witness", "footwear"})
            db.Synset(noun, 'n', {noun}, {}, "a noun");
        for (const char* adjective :
             {"happy", "tall", "big", "beautiful", "good", "simple", "narrow", "acid", "gentle",
              "grouchy", "dark", "true", "full", "basic", "tired", "fond"})
            db.Synset(adjective, 'a', {adjective}, {}, "an adjective");
        // Exception lines read form then base. Some are British spellings (travelled, learnt,
        // addrest) that Inflect is expected to pass over for the American regular form; set has
        // only its -ing and beat only its participle here, and their past comes out as the base
        // itself.
        for (const char* line : {"swam swim",
                                 "swum swim",
                                 "swimming swim",
                                 "ate eat",
                                 "eaten eat",
                                 "took take",
                                 "taken take",
                                 "came come",
                                 "travelled travel",
                                 "travelling travel",
                                 "controlled control",
                                 "learnt learn",
                                 "addrest address",
                                 "setting set",
                                 "was be",
                                 "were be",
                                 "been be",
                                 "is be",
                                 "are be",
                                 "has have",
                                 "had have",
                                 "went go",
                                 "gone go",
                                 "lay lie",
                                 "lain lie",
                                 "lying lie",
                                 "beaten beat"})
            db.Exception('v', line);
        // Noun and adjective exceptions; the regular plurals and degrees in the cases come from
        // the spelling rules instead.
        for (const char* line :
             {"children child", "mice mouse", "geese goose", "leaves leaf", "potatoes potato"})
            db.Exception('n', line);
        for (const char* line : {"happier happy", "happiest happy", "better good", "best good"})
            db.Exception('a', line);
        // wordnet and inflector already exist by now, since members are built before SetUp runs.
        db.Write(dir.path());
    }

    // Declared in this order because each initializer uses the member above it: the folder's path,
    // then the dictionary.
    TempDir dir;
    WordNet wordnet{dir.path()};
    Inflector inflector{wordnet};
};

// Classify takes an upper-case form with its base and part of speech and names the inflection
// between them; a regular -ed form such as WALKED gives kPastOrParticiple, since its spelling
// cannot tell the two apart.
TEST_F(InflectionTest, HowAFormStandsToItsBase) {
    const struct {
        const char* form;
        const char* base;
        PartOfSpeech pos;
        Inflection is;
    } cases[] = {
        {"CHILDREN", "CHILD", kNoun, kPlural},
        {"SWAM", "SWIM", kVerb, kPast},  // beside SWUM, which looks like a participle
        {"SWUM", "SWIM", kVerb, kParticiple},
        {"SWIMMING", "SWIM", kVerb, kIng},
        {"TOOK", "TAKE", kVerb, kPast},
        {"TAKEN", "TAKE", kVerb, kParticiple},
        {"CAME", "COME", kVerb, kPastOrParticiple},  // its only irregular form
        {"WALKED", "WALK", kVerb, kPastOrParticiple},
        {"CARRIED", "CARRY", kVerb, kPastOrParticiple},
        {"WALKS", "WALK", kVerb, kThirdPerson},
        {"HAS", "HAVE", kVerb, kThirdPerson},
        {"WAS", "BE", kVerb, kPast},
        {"BEEN", "BE", kVerb, kParticiple},
        {"ARE", "BE", kVerb, kNone},
        {"HAPPIER", "HAPPY", kAdjective, kComparative},
        {"BEST", "GOOD", kAdjective, kSuperlative},
        {"BETTER", "GOOD", kAdjective, kComparative},
    };
    // ARE is listed as a form of BE yet classifies as kNone, being none of past, participle or
    // third person.
    for (const auto& c : cases)
        EXPECT_EQ(inflector.Classify(c.form, c.base, c.pos), c.is) << c.form;
}

// Inflect builds the form from a lower- or mixed-case word, keeping its capital (Cattle, Travel),
// and gives nullopt where no such form exists or the inflection belongs to another part of speech.
TEST_F(InflectionTest, EachFormRegularAndIrregular) {
    const struct {
        const char* word;
        PartOfSpeech pos;
        Inflection as;
        // nullopt where no form is expected, else the exact text, which may be two words such as
        // "more beautiful".
        std::optional<std::string> form;
    } cases[] = {
        // Plurals: the exception list read backwards, then y to ies, -es, -man to -men.
        {"child", kNoun, kPlural, "children"},
        {"mouse", kNoun, kPlural, "mice"},
        {"potato", kNoun, kPlural, "potatoes"},
        {"box", kNoun, kPlural, "boxes"},
        {"berry", kNoun, kPlural, "berries"},
        {"woman", kNoun, kPlural, "women"},
        {"human", kNoun, kPlural, "humans"},
        {"scissors", kNoun, kPlural, std::nullopt},  // a plural already, or none
        {"sheep", kNoun, kPlural, "sheep"},
        {"Cattle", kNoun, kPlural, "Cattle"},
        // A quality and a kind of goods stand as they are; WITNESS is no quality of WIT.
        {"fondness", kNoun, kPlural, "fondness"},
        {"footwear", kNoun, kPlural, "footwear"},
        {"witness", kNoun, kPlural, "witnesses"},
        {"cooking", kNoun, kPlural, std::nullopt},
        // Verbs: the past and the participle apart where the lists tell them apart.
        {"swim", kVerb, kPast, "swam"},
        {"swim", kVerb, kParticiple, "swum"},
        {"swim", kVerb, kIng, "swimming"},
        {"swim", kVerb, kThirdPerson, "swims"},
        {"take", kVerb, kPast, "took"},
        {"take", kVerb, kParticiple, "taken"},
        {"take", kVerb, kPastOrParticiple, "took"},
        {"take", kVerb, kIng, "taking"},
        {"come", kVerb, kPast, "came"},
        {"come", kVerb, kParticiple, "come"},
        {"be", kVerb, kPast, "was"},
        {"be", kVerb, kParticiple, "been"},
        {"be", kVerb, kThirdPerson, "is"},
        {"have", kVerb, kThirdPerson, "has"},
        {"go", kVerb, kThirdPerson, "goes"},
        {"lie", kVerb, kIng, "lying"},
        {"walk", kVerb, kPast, "walked"},
        {"carry", kVerb, kPast, "carried"},
        {"carry", kVerb, kThirdPerson, "carries"},
        {"carry", kVerb, kIng, "carrying"},
        {"stop", kVerb, kPast, "stopped"},  // a doubled consonant by the rule
        {"stop", kVerb, kIng, "stopping"},
        {"set", kVerb, kPast, "set"},    // its doubled -ing and no past in the lists
        {"beat", kVerb, kPast, "beat"},  // the lists hold only its participle
        {"beat", kVerb, kParticiple, "beaten"},
        // American spelling: the lists' British forms are passed over.
        {"travel", kVerb, kPast, "traveled"},
        {"travel", kVerb, kIng, "traveling"},
        {"control", kVerb, kPast, "controlled"},
        {"learn", kVerb, kPast, "learned"},
        {"address", kVerb, kPast, "addressed"},
        {"Travel", kVerb, kPast, "Traveled"},
        // Degrees.
        {"happy", kAdjective, kComparative, "happier"},
        {"happy", kAdjective, kSuperlative, "happiest"},
        {"good", kAdjective, kSuperlative, "best"},
        {"tall", kAdjective, kComparative, "taller"},
        {"big", kAdjective, kComparative, "bigger"},
        {"simple", kAdjective, kComparative, "simpler"},
        {"narrow", kAdjective, kSuperlative, "narrowest"},
        {"beautiful", kAdjective, kComparative, "more beautiful"},
        {"tired", kAdjective, kSuperlative, "most tired"},
        // Words made from an adjective.
        {"happy", kAdjective, kAdverb, "happily"},
        {"gentle", kAdjective, kAdverb, "gently"},
        {"basic", kAdjective, kAdverb, "basically"},
        {"full", kAdjective, kAdverb, "fully"},
        {"true", kAdjective, kAdverb, "truly"},
        {"happy", kAdjective, kNess, "happiness"},
        {"dark", kAdjective, kNess, "darkness"},
        // An inflection of another part of speech.
        {"child", kNoun, kPast, std::nullopt},
        {"swim", kVerb, kComparative, std::nullopt},
    };
    // The enum is streamed as a number so a failure names the inflection asked for.
    for (const auto& c : cases)
        EXPECT_EQ(inflector.Inflect(c.word, c.pos, c.as), c.form)
            << c.word << " " << static_cast<int>(c.as);
}

// DerivedFrom works back from an upper-case word to an adjective in the dictionary and the suffix
// that made it, -ly or -ness, undoing the spelling change (GENTLY to GENTLE, HAPPILY to HAPPY).
TEST_F(InflectionTest, AdverbsAndNounsMadeFromAnAdjective) {
    const struct {
        const char* word;
        // nullopt when the stem is no adjective here: FLY would need F, WITNESS would need WIT.
        std::optional<std::pair<std::string, Inflection>> from;
    } cases[] = {
        {"ACIDLY", std::pair<std::string, Inflection>{"ACID", kAdverb}},
        {"GENTLY", std::pair<std::string, Inflection>{"GENTLE", kAdverb}},
        {"TRULY", std::pair<std::string, Inflection>{"TRUE", kAdverb}},
        {"HAPPILY", std::pair<std::string, Inflection>{"HAPPY", kAdverb}},
        {"GROUCHINESS", std::pair<std::string, Inflection>{"GROUCHY", kNess}},
        {"DARKNESS", std::pair<std::string, Inflection>{"DARK", kNess}},
        {"FLY", std::nullopt},
        {"WITNESS", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(DerivedFrom(c.word, wordnet), c.from) << c.word;
}

// BaseForms gives the bases a form could come from within one part of speech, reaching past the
// exception lists by undoing the spelling rules: CARRIED to CARRY, STOPPED to STOP, BIGGEST to
// BIG.
TEST_F(InflectionTest, BaseFormsOfTheRulesTheListsLeaveOut) {
    const struct {
        const char* word;
        PartOfSpeech pos;
        std::vector<std::string> bases;
    } cases[] = {
        {"CARRIED", kVerb, {"CARRY"}},  // a y turned i
        {"SETTING", kVerb, {"SET"}},    // from the list
        {"STOPPED", kVerb, {"STOP"}},   // a doubled consonant
        {"BIGGEST", kAdjective, {"BIG"}}, {"GROUCHIER", kAdjective, {"GROUCHY"}},
    };
    // Compared as a whole vector, so an extra wrong base for any form fails its case.
    for (const auto& c : cases) EXPECT_EQ(wordnet.BaseForms(c.word, c.pos), c.bases) << c.word;
}

}  // namespace
}  // namespace tg::test
