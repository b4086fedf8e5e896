#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "dictionary/clue_candidates.h"
#include "dictionary/wordnet.h"
#include "mini_wordnet.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

using Candidates = std::vector<ClueCandidate>;

class DictionaryTest : public ::testing::Test {
  protected:
    void SetUp() override { SmallWordNet().Write(dir.path()); }
    Candidates Of(const std::string& word) { return finder.Candidates(word); }
    std::vector<std::string> Texts(const std::string& word) {
        std::vector<std::string> texts;
        for (const ClueCandidate& c : Of(word)) texts.push_back(c.text);
        return texts;
    }

    TempDir dir;
    WordNet wordnet{dir.path()};
    ClueFinder finder{wordnet};
};

TEST(FoldSpellingTest, KeepsCapitalsAndDigitsOnly) {
    EXPECT_EQ(FoldSpelling("ice_cream"), "ICECREAM");
    EXPECT_EQ(FoldSpelling("T-shirt"), "TSHIRT");
    EXPECT_EQ(FoldSpelling("o'clock"), "OCLOCK");
    EXPECT_EQ(FoldSpelling("catch-22"), "CATCH22");
    EXPECT_EQ(FoldSpelling("U.K."), "UK");
}

TEST_F(DictionaryTest, CreatingAReaderReadsNothing) {
    EXPECT_FALSE(wordnet.Loaded());
    EXPECT_EQ(wordnet.LookUps(), 0u);
    EXPECT_TRUE(finder.Available());
    EXPECT_TRUE(wordnet.Loaded());
    EXPECT_EQ(wordnet.LookUps(), 0u);
    Of("CAT");
    Of("DOG");
    EXPECT_EQ(wordnet.LookUps(), 2u);
}

TEST_F(DictionaryTest, FindsWordsAsTheGridHoldsThem) {
    for (const char* word : {"ICECREAM", "icecream", "Ice-cream", "ice cream"}) {
        const Candidates found = Of(word);
        ASSERT_FALSE(found.empty()) << word;
        EXPECT_EQ(found.front(), (ClueCandidate{"Frozen dessert", ""})) << word;
    }
    // T-SHIRT's drafts all name SHIRT; of O'CLOCK's only the example does not name CLOCK.
    EXPECT_TRUE(Of("TSHIRT").empty());
    EXPECT_EQ(Of("OCLOCK"), (Candidates{{"It's four ___", ""}}));
    EXPECT_TRUE(Of("DOG").empty());
    EXPECT_TRUE(Of("").empty());
}

TEST_F(DictionaryTest, FindsInflectedFormsByExceptionsAndRules) {
    const struct {
        const char* word;
        PartOfSpeech pos;
        std::vector<std::string> bases;
    } cases[] = {
        {"CATS", PartOfSpeech::kNoun, {"CAT"}},
        {"GEESE", PartOfSpeech::kNoun, {"GOOSE"}},
        {"RAN", PartOfSpeech::kVerb, {"RUN"}},
        {"RUNS", PartOfSpeech::kVerb, {"RUN"}},
        {"RUNNING", PartOfSpeech::kVerb, {"RUN"}},  // the doubled consonant undone
        {"BIGGEST", PartOfSpeech::kAdjective, {"BIG"}},
        {"LARGER", PartOfSpeech::kAdjective, {"LARGE"}},
        {"ORBITS", PartOfSpeech::kVerb, {"ORBIT"}},
        {"CAT", PartOfSpeech::kNoun, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(wordnet.BaseForms(c.word, c.pos), c.bases) << c.word;
}

TEST_F(DictionaryTest, CandidatesFollowTheirOrder) {
    // No sense is counted: the index's order, nouns before verbs. For each sense its
    // definition, its other words; "Kind of path", weak, after the other senses' drafts.
    // "Celestial orbit" holds the answer; a sense gives three drafts at most.
    EXPECT_EQ(Texts("ORBIT"), (std::vector<std::string>{"The path described by one celestial body",
                                                        "A particular environment or walk of life",
                                                        "Sphere", "Domain", "Go around a center",
                                                        "Revolve", "Kind of path"}));
}

TEST_F(DictionaryTest, CandidatesStopAtTwelveAndThreeASense) {
    MiniWordNet db;
    std::vector<std::string> words = {"wide"};
    for (int i = 0; i < 20; ++i) words.push_back("synonym" + std::string(1, char('a' + i)));
    db.Synset("wide", 'a', words, {}, "broad");
    for (int sense = 0; sense < 6; ++sense) {
        const std::string n = std::to_string(sense);
        db.Synset("many" + n, 'a', {"many", "syn" + n + "a", "syn" + n + "b", "syn" + n + "c"}, {},
                  "sense " + n);
    }
    TempDir other;
    db.Write(other.path());
    WordNet wordnet(other.path());
    ClueFinder f(wordnet);
    const Candidates wide = f.Candidates("WIDE");
    EXPECT_EQ(wide, (Candidates{{"Broad", ""}, {"Synonyma", ""}, {"Synonymb", ""}}));
    const Candidates many = f.Candidates("MANY");
    ASSERT_EQ(many.size(), kMaxClueCandidates);
    EXPECT_EQ(many[0].text, "Sense 0");
    EXPECT_EQ(many[2].text, "Syn0b");
    EXPECT_EQ(many[3].text, "Sense 1");
    EXPECT_EQ(many[11].text, "Syn3b");
    EXPECT_EQ(f.Candidates("MANY", 3).size(), 3u);
}

TEST_F(DictionaryTest, InflectedWordsGetDraftsThatAgree) {
    // CATS: the plural of CAT's senses. The first cannot be made plural surely ("Feline mammal
    // usually ..."): it defines CAT and says so, after the drafts that agree.
    const Candidates cats = Of("CATS");
    EXPECT_EQ(cats, (Candidates{{"Informal terms for a youth or man", ""},
                                {"Guys", ""},
                                {"Hombres", ""},
                                {"Felines", ""},
                                {"Feline mammal usually having thick soft fur", "CAT"}}));
    EXPECT_EQ(cats.back().Label(), "defines CAT");
    EXPECT_EQ(finder.FirstOwnCandidate("CATS"), "Informal terms for a youth or man");
    EXPECT_EQ(finder.FirstOwnCandidate("CAT"), "Feline mammal usually having thick soft fur");
    // ORBITS: the plural of the noun and the verb's third person.
    EXPECT_EQ(Texts("ORBITS"), (std::vector<std::string>{"Paths described by one celestial body",
                                                         "Spheres", "Domains", "Revolves", "Paths",
                                                         "Environments", "Go around a center"}));
    // The verb's broader verb in the past; its definition cannot agree ("move" is no verb here).
    EXPECT_EQ(Of("RAN"),
              (Candidates{{"Traveled rapidly", ""}, {"Move fast by using one's feet", "RUN"}}));
    EXPECT_EQ(Texts("BIGGEST"), (std::vector<std::string>{"Largest"}));
    // A definition that cannot be made plural ("a word or phrase") defines its base form.
    EXPECT_EQ(Of("TERMS"), (Candidates{{"A word or phrase used in a particular field", "TERM"}}));
    EXPECT_EQ(finder.FirstOwnCandidate("TERMS"), "");
}

TEST_F(DictionaryTest, TheAnswerIsKeptOutOfItsCandidates) {
    // "True cat" holds the answer; "Kind of feline" is weak and goes after GUY's sense; that
    // sense gives three. "Genuflexion" begins as the answer.
    EXPECT_EQ(Texts("CAT"), (std::vector<std::string>{"Feline mammal usually having thick soft fur",
                                                      "An informal term for a youth or man", "Guy",
                                                      "Hombre", "Kind of feline"}));
    EXPECT_EQ(Texts("GENUFLECTION"),
              (std::vector<std::string>{"The act of bending the knees in worship"}));
}

// A database for the rules of the drafts: counted senses of several parts of speech, inflected
// forms regular and irregular, examples, derived and inner words of answers.
MiniWordNet DraftsWordNet() {
    MiniWordNet db;
    db.Synset("brave_n", 'n', {"brave"}, {}, "a North American Indian warrior");
    db.Synset("brave_v", 'v', {"brave", "face"}, {}, "face and withstand with courage");
    db.Synset("brave_a", 'a', {"brave", "courageous"}, {}, "possessing or displaying courage");
    db.Count("brave", "brave_a", 10);
    db.Count("brave", "brave_v", 1);

    db.Synset("child", 'n', {"child", "kid"}, {},
              "a young person of either sex; \"she writes books for children\"");
    db.Synset("person", 'n', {"person"}, {}, "a human being");
    db.Exception('n', "children child");
    db.Synset("mouse", 'n', {"mouse"}, {}, "any of numerous small rodents");
    db.Exception('n', "mice mouse");
    db.Synset("term", 'n', {"term"}, {}, "a word or phrase used in a particular field");

    db.Synset("swim", 'v', {"swim"}, {{"@", "travel"}},
              "travel through water; \"the children swam across the river\"");
    db.Synset("travel", 'v', {"travel", "go"}, {}, "change location");
    db.Count("swim", "swim", 12);
    for (const char* line :
         {"swam swim", "swum swim", "swimming swim", "travelled travel", "ate eat", "eaten eat",
          "took take", "taken take", "made make", "was be", "were be", "been be"})
        db.Exception('v', line);
    db.Synset("float", 'v', {"float"}, {{"@", "be"}},
              "be in motion due to some air or water current");
    db.Synset("be", 'v', {"be"}, {}, "have the quality of being");
    db.Synset("hiccup", 'v', {"hiccup"}, {}, "breathe spasmodically, and make a sound");
    db.Synset("bisect", 'v', {"bisect"}, {}, "cut in half or cut in two");
    db.Synset("rock", 'v', {"rock"}, {}, "cause to move or shake the ground");
    db.Synset("strap", 'v', {"strap"}, {}, "beat with a whip");
    for (const char* verb : {"breathe", "cut", "cause", "move", "shake", "beat"})
        db.Synset(verb, 'v', {verb}, {}, "a verb");
    db.Exception('v', "beaten beat");
    db.Synset("boot", 'n', {"boot"}, {}, "footwear that covers the whole foot");
    db.Synset("footwear", 'n', {"footwear"}, {}, "clothing worn on a person's feet");
    db.Synset("cover", 'v', {"cover"}, {}, "provide with a covering");
    db.Synset("abet_1", 'v', {"abet"}, {}, "assist or encourage, usually in some wrongdoing");
    db.Synset("abet_2", 'v', {"abet", "assist"}, {}, "give help");
    db.Synset("encourage", 'v', {"encourage"}, {}, "inspire with confidence");
    db.Synset("ting", 'n', {"ting"}, {}, "a light clear metallic sound");
    db.Synset("zebra", 'n', {"zebra"}, {},
              "any of several fleet black-and-white striped African equines that graze");
    db.Synset("spaniel", 'n', {"spaniel"}, {},
              "any of several breeds of small to medium-sized gun dogs with a long silky coat");
    for (const char* noun : {"equine", "breed", "dog"}) db.Synset(noun, 'n', {noun}, {}, "a noun");
    db.Synset("doe_1", 'n', {"DOE", "Department_of_Energy"}, {},
              "the federal department responsible for energy");
    db.Synset("doe_2", 'n', {"doe"}, {}, "mature female of mammals such as deer");
    db.Synset("cobbler", 'n', {"cobbler"}, {}, "a person who makes or repairs shoes");
    db.Synset("grocer", 'n', {"grocer"}, {}, "a person who sells fish and chips");
    for (const char* verb : {"repair", "sell", "chip"}) db.Synset(verb, 'v', {verb}, {}, "a verb");
    for (const char* noun : {"shoe", "fish", "chip", "writer", "dealer"})
        db.Synset(noun, 'n', {noun}, {}, "a noun");
    db.Synset("chandler_1", 'n', {"chandler"}, {}, "a dealer in provisions and supplies");
    db.Synset("chandler_2", 'n', {"Chandler", "Raymond_Chandler"}, {{"@i", "writer"}},
              "United States writer of detective thrillers");
    db.Count("chandler", "chandler_2", 5);
    db.Synset("speak", 'v', {"speak", "talk"}, {}, "use words");
    db.Count("speak", "speak", 20);
    db.Exception('v', "spoke speak");
    db.Exception('v', "spoken speak");
    db.Synset("spoken", 'a', {"spoken"}, {}, "uttered aloud");
    db.Synset("eat", 'v', {"eat"}, {}, "take in solid food");
    db.Synset("take", 'v', {"take"}, {}, "get into one's hands");
    db.Synset("walk", 'v', {"walk"}, {}, "use one's feet to advance");
    db.Synset("use", 'v', {"use"}, {}, "put into service");
    db.Synset("make", 'v', {"make"}, {}, "engage in");

    db.Synset("happy", 'a', {"happy"}, {{"&", "glad"}, {"!", "sad", 1, 1}},
              "enjoying or showing joy");
    db.Synset("glad", 's', {"glad"}, {{"&", "happy"}}, "showing pleasure");
    db.Synset("sad", 'a', {"sad"}, {{"!", "happy", 1, 1}}, "experiencing sorrow");
    db.Exception('a', "happier happy");
    db.Exception('a', "happiest happy");
    db.Synset("tall", 'a', {"tall"}, {}, "great in vertical dimension");
    db.Synset("great", 'a', {"great"}, {}, "relatively large in size");

    db.Synset("dawn", 'n', {"dawn", "dawning"}, {},
              "the first light of day; \"the dawn of a new era\"; \"we got up before dawn\"");

    db.Synset("backpack", 'n',
              {"backpack", "back_pack", "knapsack", "packsack", "rucksack", "haversack"}, {},
              "a bag carried by a strap on your back or shoulder");
    db.Synset("back", 'n', {"back"}, {}, "the posterior part of a human");
    db.Synset("pack", 'n', {"pack"}, {}, "a bundle");
    db.Synset("farmer", 'n', {"farmer", "granger"}, {{"+", "farm", 1, 1}},
              "a person who operates a farm");
    db.Synset("farm", 'v', {"farm"}, {{"+", "farmer", 1, 1}}, "be a farmer");
    db.Synset("hungry", 'a', {"hungry"}, {{"+", "hunger", 1, 1}, {"!", "full", 1, 1}},
              "feeling hunger");
    db.Synset("hunger", 'n', {"hunger", "hungriness"}, {{"+", "hungry", 1, 1}},
              "a physiological need for food");
    db.Synset("full", 'a', {"full"}, {{"!", "hungry", 1, 1}}, "containing as much as is possible");
    db.Synset("baker", 'n', {"baker", "bread_maker"}, {{"+", "bake", 1, 1}},
              "someone who bakes bread or cake");
    db.Synset("bake", 'v', {"bake"}, {{"+", "baker", 1, 1}},
              "cook and make edible by putting in a hot oven");
    db.Synset("waterfall", 'n', {"waterfall", "falls"}, {}, "a steep descent of a river");
    db.Synset("fall", 'n', {"fall"}, {}, "a sudden drop");
    db.Synset("brazier", 'n', {"brazier", "brasier"}, {}, "a metal pan for burning coal");
    db.Synset("carbon", 'n', {"carbon", "C", "atomic_number_6"}, {},
              "an abundant nonmetallic tetravalent element");

    db.Synset("soap_1", 'n', {"soap"}, {{"@", "cleansing_agent"}},
              "a cleansing agent made from the salts of vegetable or animal fats");
    db.Synset("cleansing_agent", 'n', {"cleansing_agent", "cleanser"}, {},
              "a substance that cleans");
    db.Synset("agent", 'n', {"agent"}, {}, "a substance that exerts some force");
    db.Synset("soap_2", 'n', {"soap", "max"}, {}, "money offered as a bribe");
    db.Count("soap", "soap_1", 9);
    db.Synset("otter_1", 'n', {"otter"}, {{"@", "fur"}}, "the fur of an otter");
    db.Synset("otter_2", 'n', {"otter"}, {}, "freshwater carnivorous mammal");
    db.Synset("fur", 'n', {"fur"}, {}, "the dense coat of hairs");
    return db;
}

class DraftRulesTest : public ::testing::Test {
  protected:
    void SetUp() override { DraftsWordNet().Write(dir.path()); }
    std::vector<std::string> Texts(const std::string& word) {
        std::vector<std::string> texts;
        for (const ClueCandidate& c : finder.Candidates(word)) texts.push_back(c.text);
        return texts;
    }

    TempDir dir;
    WordNet wordnet{dir.path()};
    ClueFinder finder{wordnet};
};

TEST_F(DraftRulesTest, SensesOfEveryPartOfSpeechInTheOrderOfTheirCounts) {
    // BRAVE's adjective is counted ten times, its verb once, its noun never.
    EXPECT_EQ(Texts("BRAVE"),
              (std::vector<std::string>{"Possessing or displaying courage", "Courageous",
                                        "Face and withstand with courage", "Face",
                                        "A North American Indian warrior"}));
}

TEST_F(DraftRulesTest, AKindNamedInThePluralTooLongToCutGivesOneOfIt) {
    // Cut whole, the definition is still over 50 characters: one of the kind it names.
    EXPECT_EQ(Texts("ZEBRA"),
              (std::vector<std::string>{"Fleet black-and-white striped African equine"}));
    // A range after "of" is never cut in two ("Breed of small"); "Breed" alone says too little.
    EXPECT_EQ(Texts("SPANIEL"), (std::vector<std::string>{}));
}

TEST_F(DraftRulesTest, AnAbbreviationOfTheSameLettersComesAfterTheWord) {
    // DOE, the department, is first in the index; the doe of the deer is the word.
    EXPECT_EQ(Texts("DOE"),
              (std::vector<std::string>{"Mature female of mammals such as deer",
                                        "The federal department responsible for energy",
                                        "Department of Energy"}));
}

TEST_F(DraftRulesTest, WeakDraftsGoAfterTheSensesUsedAsOften) {
    // SOAP's counted sense has only weak drafts; they stay before the uncounted sense.
    EXPECT_EQ(Texts("SOAP"),
              (std::vector<std::string>{"A cleansing agent", "Kind of cleansing agent",
                                        "Money offered as a bribe", "Max"}));
    // Neither of OTTER's senses is counted: the weak "Kind of fur" goes after the other.
    EXPECT_EQ(Texts("OTTER"),
              (std::vector<std::string>{"Freshwater carnivorous mammal", "Kind of fur"}));
}

TEST_F(DraftRulesTest, EachInflectionGetsDraftsOfItsOwnForm) {
    const struct {
        const char* word;
        std::vector<std::string> drafts;
    } cases[] = {
        // Plurals, irregular: the head noun made plural, synonyms, an example.
        {"CHILDREN", {"Young persons of either sex", "Kids", "She writes books for ___"}},
        {"MICE", {"Small rodents"}},
        // The verbs of a relative clause agree with the plural, those joined to the first too.
        {"COBBLERS", {"People who make or repair shoes"}},
        {"GROCERS", {"People who sell fish and chips"}},
        // Goods stand as they are, and so does their verb.
        {"BOOTS", {"Footwear that covers the whole foot"}},
        // One person has no plural, and is no kind of writer: CHANDLER the writer gives
        // CHANDLERS nothing, CHANDLER its definition only.
        {"CHANDLERS", {"Dealers in provisions and supplies"}},
        {"CHANDLER",
         {"United States writer of detective thrillers", "A dealer in provisions and supplies"}},
        // The verb's past, participle, -ing and third person, its broader verb last;
        // "traveled" as American English spells it.
        {"SWAM", {"Traveled through water", "The children ___ across the river", "Traveled"}},
        {"SWUM", {"Traveled through water", "Traveled"}},
        {"SWIMMING", {"Traveling through water", "Traveling"}},
        {"SWIMS", {"Travels through water", "Travels"}},
        // A broader verb such as "be" says nothing: only the definition.
        {"FLOATED", {"Was in motion due to some air or water current"}},
        {"FLOAT", {"Be in motion due to some air or water current"}},
        // An irregular verb in the definition takes the answer's tense.
        {"ATE", {"Took in solid food"}},
        {"EATEN", {"Taken in solid food"}},
        {"WALKED", {"Used one's feet to advance"}},
        // Verbs joined to the first take its form: the first verb again, or a verb with its
        // object. One after "to" may belong to an infinitive: not sure, the base form's draft.
        {"HICCUPED", {"Breathed spasmodically, and made a sound"}},
        {"BISECTS", {"Cuts in half or cuts in two"}},
        // After a comma, what is no verb ends the list of verbs.
        {"ABETTED",
         {"Assisted or encouraged, usually in some wrongdoing", "Assisted", "Give help"}},
        {"ROCKS", {"Cause to move or shake the ground"}},
        {"STRAPPED", {"Beat with a whip"}},
        // A participle that is an adjective of its own reads as the adjective first, though
        // the verb is counted and the adjective not; the past has no such adjective.
        {"SPOKEN", {"Uttered aloud", "Used words", "Talked"}},
        {"SPOKE", {"Used words", "Talked"}},
        // Degrees: the first adjective of a definition, an antonym, a similar adjective.
        {"TALLER", {"Greater in vertical dimension"}},
        {"TALLEST", {"Greatest in vertical dimension"}},
        {"HAPPIER", {"Less sad", "Gladder", "Enjoying or showing joy"}},
        {"HAPPIEST", {"Least sad", "Gladdest", "Enjoying or showing joy"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Texts(c.word), c.drafts) << c.word;
    // What cannot agree defines the base form, and says so.
    const Candidates happier = finder.Candidates("HAPPIER");
    ASSERT_EQ(happier.size(), 3u);
    EXPECT_EQ(happier[2].Label(), "defines HAPPY");
    EXPECT_EQ(finder.FirstOwnCandidate("HAPPIER"), "Less sad");
    EXPECT_EQ(finder.FirstOwnCandidate("CHILDREN"), "Young persons of either sex");
    // The base forms themselves; a satellite adjective never offers its broad head.
    EXPECT_EQ(Texts("HAPPY"),
              (std::vector<std::string>{"Enjoying or showing joy", "Not sad", "Glad"}));
    EXPECT_EQ(Texts("GLAD"), (std::vector<std::string>{"Showing pleasure"}));
}

TEST_F(DraftRulesTest, AnExampleHoldingTheAnswerOnceGivesAFillInTheBlank) {
    // "We got up before ___" says too little; DAWNING holds the answer.
    EXPECT_EQ(Texts("DAWN"),
              (std::vector<std::string>{"The first light of day", "The ___ of a new era"}));
}

TEST_F(DraftRulesTest, NoDraftHoldsAPartOfTheAnswer) {
    const struct {
        const char* word;
        std::vector<std::string> drafts;
    } cases[] = {
        // BACK in BACKPACK's definition; "Back pack" and "Packsack" hold its words.
        {"BACKPACK", {"Knapsack", "Rucksack", "Haversack"}},
        // FARM, inside the answer.
        {"FARMER", {"Granger"}},
        // HUNGER, a form derived from the answer.
        {"HUNGRY", {"Not full"}},
        // The words of an inflected answer are those of its base: PACK is one of BACKPACKS,
        // TING no word of ABETTING, whatever "Assisting" holds.
        {"BACKPACKS", {"Knapsacks", "Rucksacks", "Haversacks"}},
        {"ABETTING", {"Assisting", "Give help"}},
        // BAKES, a form of BAKE inside the answer; MAKER is no word of BAKER.
        {"BAKER", {"Bread maker"}},
        // FALLS, a form of FALL inside the answer.
        {"WATERFALL", {"A steep descent of a river"}},
        // Another spelling of the answer.
        {"BRAZIER", {"A metal pan for burning coal"}},
        // No symbol: C.
        {"CARBON", {"An abundant nonmetallic tetravalent element", "Atomic number 6"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Texts(c.word), c.drafts) << c.word;
}

TEST(OffensiveGlossTest, NamesTheMarkedWords) {
    EXPECT_TRUE(GlossIsOffensive("obscene terms for diarrhea"));
    EXPECT_TRUE(GlossIsOffensive("Vulgar slang for anus"));
    EXPECT_TRUE(GlossIsOffensive("a dull fellow; a disparaging term"));
    EXPECT_TRUE(GlossIsOffensive("(ethnic slur) an offensive term"));
    EXPECT_TRUE(GlossIsOffensive("a derogatory name"));
    EXPECT_TRUE(GlossIsOffensive("(offensive) a homeless boy"));
    EXPECT_TRUE(GlossIsOffensive("offensive term for a person"));
    EXPECT_FALSE(GlossIsOffensive("an inoffensive remark"));
    EXPECT_FALSE(GlossIsOffensive("offensively bold"));
    EXPECT_FALSE(GlossIsOffensive("the offensive football players who line up"));
    EXPECT_FALSE(GlossIsOffensive("a gesture; \"an obscene gesture\""));
    EXPECT_FALSE(GlossIsOffensive("a domestic cat"));
}

TEST(BlockedSynsetTest, MatchesTheFirstWordsOfASynset) {
    EXPECT_TRUE(IsBlockedSynset(Synset{{"cunt", "puss", "pussy", "slit"}, {}, ""}));
    EXPECT_TRUE(IsBlockedSynset(Synset{{"arse", "arsehole", "asshole"}, {}, ""}));
    EXPECT_TRUE(IsBlockedSynset(Synset{{"minge"}, {}, ""}));
    EXPECT_TRUE(IsBlockedSynset(Synset{{"the shits", "the trots"}, {}, ""}));
    EXPECT_FALSE(IsBlockedSynset(Synset{{"kitty", "puss", "pussy"}, {}, ""}));
    EXPECT_FALSE(IsBlockedSynset(Synset{{"minger"}, {}, ""}));
    EXPECT_FALSE(IsBlockedSynset(Synset{{"buttocks", "arse"}, {}, ""}));
}

TEST_F(DictionaryTest, OffensiveSensesAndTheirWordsAreNeverOffered) {
    // BOSH's only sense has the usage domain obscenity; ZONK is a word of it, so it is not
    // offered for DRIVEL either, though it has a clean sense too.
    EXPECT_TRUE(Of("BOSH").empty());
    EXPECT_EQ(Texts("ZONK"), (std::vector<std::string>{"A worthless message", "Drivel"}));
    EXPECT_EQ(Texts("DRIVEL"), (std::vector<std::string>{"A worthless message"}));
    // A gloss that calls it disparaging.
    EXPECT_TRUE(Of("JERK").empty());
    EXPECT_TRUE(Of("DORK").empty());
    // The blocked sense of PUSS goes; its clean sense stays, without the blocked words.
    EXPECT_EQ(Texts("PUSS"), (std::vector<std::string>{"Informal terms referring to a domestic cat",
                                                       "Kitty", "Kind of cat"}));
    EXPECT_TRUE(Of("TWAT").empty());
}

TEST(DamagedDictionaryTest, MissingIndexMeansNoDictionary) {
    TempDir dir;
    SmallWordNet().Write(dir.path());
    std::filesystem::remove(dir.File("index.verb"));
    WordNet wordnet(dir.path());
    ClueFinder finder(wordnet);
    EXPECT_FALSE(finder.Available());
    EXPECT_TRUE(finder.Candidates("CAT").empty());

    WordNet nowhere(dir.File("no-such-folder"));
    EXPECT_FALSE(nowhere.Available());
}

TEST(DamagedDictionaryTest, MissingDataFileGivesNoCandidatesOfItsPart) {
    TempDir dir;
    SmallWordNet().Write(dir.path());
    std::filesystem::remove(dir.File("data.noun"));
    WordNet wordnet(dir.path());
    ClueFinder finder(wordnet);
    EXPECT_TRUE(finder.Available());
    EXPECT_TRUE(finder.Candidates("CAT").empty());
    EXPECT_EQ(finder.Candidates("ORBIT"),
              (Candidates{{"Go around a center", ""}, {"Revolve", ""}}));
}

TEST(DamagedDictionaryTest, TruncatedFilesAndOffsetsPastTheEnd) {
    TempDir dir;
    SmallWordNet().Write(dir.path());
    // The noun data cut in the middle of its last line (KITTY's), and an index line that
    // points past the end of the file.
    const auto size = std::filesystem::file_size(dir.File("data.noun"));
    std::filesystem::resize_file(dir.File("data.noun"), size - 30);
    std::ofstream(dir.File("index.noun"), std::ios::app)
        << "zzfar n 2 0 2 0 99999999 00000003  \nzzcut n 1 0 1 0\nzzbad n x\n";
    WordNet wordnet(dir.path());
    ClueFinder finder(wordnet);
    ASSERT_TRUE(finder.Available());
    EXPECT_TRUE(finder.Candidates("KITTY").empty());
    EXPECT_TRUE(finder.Candidates("ZZFAR").empty());
    EXPECT_TRUE(finder.Candidates("ZZCUT").empty());
    EXPECT_EQ(finder.Candidates("GUY").front().text, "An informal term for a youth or man");
    // An offset inside a line is no synset.
    EXPECT_FALSE(wordnet.ReadSynset(PartOfSpeech::kNoun, 200));
}

TEST(DictionaryFolderTest, TheEnvironmentNamesTheFolder) {
    ::setenv("TESSAGRAM_WORDNET", "/somewhere/wordnet", 1);
    EXPECT_EQ(DictionaryFolder(), "/somewhere/wordnet");
    ::unsetenv("TESSAGRAM_WORDNET");
    EXPECT_EQ(DictionaryFolder(), "/usr/share/wordnet");
}

}  // namespace
}  // namespace tg::test
