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
    const struct {
        const char* word;
        const char* first;
    } cases[] = {
        {"ICECREAM", "Frozen dessert containing cream and sugar"},
        {"TSHIRT", "A close-fitting pullover shirt"},
        {"OCLOCK", "According to the clock"},
        {"icecream", "Frozen dessert containing cream and sugar"},
    };
    for (const auto& c : cases) {
        const Candidates found = Of(c.word);
        ASSERT_FALSE(found.empty()) << c.word;
        EXPECT_EQ(found.front(), (ClueCandidate{c.first, ""})) << c.word;
    }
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
        {"RUNNING", PartOfSpeech::kVerb, {}},  // "runn" is no verb: the rules only detach
        {"BIGGEST", PartOfSpeech::kAdjective, {"BIG"}},
        {"LARGER", PartOfSpeech::kAdjective, {"LARGE"}},
        {"ORBITS", PartOfSpeech::kVerb, {"ORBIT"}},
        {"CAT", PartOfSpeech::kNoun, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(wordnet.BaseForms(c.word, c.pos), c.bases) << c.word;
}

TEST_F(DictionaryTest, CandidatesFollowTheirOrder) {
    // Nouns before verbs; senses most frequent first; for each its definition, its other
    // words, then its hypernym. "Celestial orbit" holds the answer.
    EXPECT_EQ(Texts("ORBIT"), (std::vector<std::string>{
                                  "The path described by one celestial body", "Kind of path",
                                  "A particular environment or walk of life", "Sphere", "Domain",
                                  "Kind of environment", "Go around a center", "Revolve"}));
}

TEST_F(DictionaryTest, CandidatesStopAtTwelve) {
    MiniWordNet db;
    std::vector<std::string> words = {"wide"};
    for (int i = 0; i < 20; ++i) words.push_back("synonym" + std::string(1, char('a' + i)));
    db.Synset("wide", 'a', words, {}, "broad");
    TempDir other;
    db.Write(other.path());
    WordNet many(other.path());
    ClueFinder f(many);
    const Candidates found = f.Candidates("WIDE");
    ASSERT_EQ(found.size(), kMaxClueCandidates);
    EXPECT_EQ(found[0].text, "Broad");
    EXPECT_EQ(found[11].text, "Synonymk");
    EXPECT_EQ(f.Candidates("WIDE", 3).size(), 3u);
}

TEST_F(DictionaryTest, CandidatesOfABaseFormCarryItAsALabel) {
    const Candidates cats = Of("CATS");
    ASSERT_FALSE(cats.empty());
    for (const ClueCandidate& c : cats) {
        EXPECT_EQ(c.baseForm, "CAT");
        EXPECT_EQ(c.Label(), "as CAT");
    }
    EXPECT_EQ(cats.front().text, "Feline mammal usually having thick soft fur");
    EXPECT_EQ(finder.FirstOwnCandidate("CATS"), "");
    EXPECT_EQ(finder.FirstOwnCandidate("CAT"), "Feline mammal usually having thick soft fur");

    // The own form comes first, then the base forms: ORBITS is no noun of its own but the
    // plural of one and a form of a verb.
    const Candidates orbits = Of("ORBITS");
    ASSERT_FALSE(orbits.empty());
    EXPECT_EQ(orbits.front(), (ClueCandidate{"The path described by one celestial body", "ORBIT"}));
    EXPECT_EQ(orbits.back(), (ClueCandidate{"Revolve", "ORBIT"}));

    EXPECT_EQ(Texts("RAN"), (std::vector<std::string>{"Move fast by using one's feet",
                                                      "Kind of travel rapidly"}));
    EXPECT_EQ(Of("RAN").front().Label(), "as RUN");
    EXPECT_EQ(Texts("BIGGEST"),
              (std::vector<std::string>{"Above average in size or number or quantity", "Large"}));
}

TEST(ShortenDefinitionTest, CutsOnlyAtAClauseBoundary) {
    const struct {
        const char* text;
        std::optional<std::string> shortened;
    } cases[] = {
        {"A short definition", "A short definition"},
        // The longest cut that fits, before " and".
        {"Feline mammal usually having thick soft fur and no ability to roar: domestic cats",
         "Feline mammal usually having thick soft fur"},
        {"Move fast by using one's feet, with one foot off the ground at any given time",
         "Move fast by using one's feet"},
        // Over 50 and no boundary that leaves 12 characters: not offered.
        {"Web-footed long-necked gregarious migratory aquatic birds of the north", std::nullopt},
        {"An ox, a big strong animal that pulls the heavy plough over fields",
         "An ox, a big strong animal"},
        // A cut never ends on "of", "the", "to", ...
        {"Something made of, or consisting mainly of extremely small grains", std::nullopt},
        // Nor inside a parenthesis.
        {"The body (usually with the head, that is to say, the whole animal body)", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = ShortenDefinition(c.text);
        EXPECT_EQ(got, c.shortened) << c.text;
        if (got) {
            EXPECT_LE(got->size(), 50u);
            EXPECT_GE(got->size(), std::string(c.text).size() <= 50 ? 0u : 12u);
        }
    }
}

TEST(DefinitionClueTest, TakesTheTextBeforeTheExamples) {
    const struct {
        const char* gloss;
        std::optional<std::string> clue;
    } cases[] = {
        {"an informal term for a youth or man; \"a nice guy\"",
         "An informal term for a youth or man"},
        {"(informal) a close-fitting pullover shirt", "A close-fitting pullover shirt"},
        {"\"he ran\" move fast", "Move fast"},
        {"\"only an example\"", std::nullopt},
        {"according to the clock; \"it's four o'clock\"", "According to the clock"},
    };
    for (const auto& c : cases) EXPECT_EQ(DefinitionClue(c.gloss), c.clue) << c.gloss;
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

TEST_F(DictionaryTest, TheAnswerIsKeptOutOfItsCandidates) {
    // "true cat", the hypernym's "Kind of feline" stays; "Genuflexion" begins as the answer.
    EXPECT_EQ(Texts("CAT"),
              (std::vector<std::string>{"Feline mammal usually having thick soft fur",
                                        "Kind of feline", "An informal term for a youth or man",
                                        "Guy", "Hombre", "Kind of man"}));
    EXPECT_EQ(Texts("GENUFLECTION"),
              (std::vector<std::string>{"The act of bending the knees in worship"}));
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
