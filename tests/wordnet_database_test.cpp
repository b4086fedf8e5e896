// The draft clues over the real WordNet database that Debian's wordnet-base installs (the
// setup script installs it): every candidate of every word of the common dictionary is
// checked against the rules here, with checks of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "dictionary/clue_candidates.h"
#include "dictionary/wordnet.h"

namespace tg::test {
namespace {

const char* kDatabase = "/usr/share/wordnet";
const char* kWordList = "/usr/share/dict/american-english";

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The runs of letters and digits of a text, in capitals.
std::vector<std::string> Runs(const std::string& text) {
    std::vector<std::string> runs;
    std::string run;
    for (const char c : text + " ") {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            run += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        } else if (!run.empty()) {
            runs.push_back(run);
            run.clear();
        }
    }
    return runs;
}

// The words and the definitions of the senses that must never be offered, read from the data
// files: those whose usage domain is obscenity, vulgarism, ethnic slur or disparagement, and
// those whose gloss says they are obscene, vulgar, disparaging, derogatory or an ethnic slur.
// Beside them, each word's derived forms by the "+" pointers, and every lemma of the index.
struct Database {
    std::set<std::string> offensiveWords;                  // small letters, blanks for underscores
    std::set<std::string> offensiveDefinitions;            // small letters
    std::map<std::string, std::set<std::string>> derived;  // folded: folded
    std::set<std::string> lemmas;                          // small letters, blanks
    std::set<std::string> lemmaEnds;  // the words after the first of lemmas of several words
};

std::string Folded(const std::string& text) {
    std::string folded;
    for (const char c : text)
        if (std::isalnum(static_cast<unsigned char>(c)))
            folded += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return folded;
}

Database ReadDatabase() {
    struct Pointer {
        std::string symbol, target, pos;
        int source = 0, targetWord = 0;
    };
    struct Line {
        std::vector<std::string> words;
        std::vector<std::string> domains;  // offsets of ;u pointers
        std::vector<Pointer> pointers;
        std::string gloss;
    };
    std::map<std::string, Line> lines;  // by part of speech and offset
    for (const char* pos : {"noun", "verb", "adj", "adv"}) {
        std::ifstream in(std::string(kDatabase) + "/data." + pos);
        std::string text;
        while (std::getline(in, text)) {
            if (text.empty() || text[0] == ' ') continue;
            const auto bar = text.find(" | ");
            std::istringstream fields(text.substr(0, bar));
            std::string offset, lexFile, type, count;
            fields >> offset >> lexFile >> type >> count;
            Line line;
            const int words = std::stoi(count, nullptr, 16);
            for (int i = 0; i < words; ++i) {
                std::string word, lexId;
                fields >> word >> lexId;
                if (word.back() == ')') word = word.substr(0, word.rfind('('));
                std::replace(word.begin(), word.end(), '_', ' ');
                line.words.push_back(Lower(word));
            }
            int pointers = 0;
            fields >> pointers;
            for (int i = 0; i < pointers; ++i) {
                Pointer p;
                std::string st;
                fields >> p.symbol >> p.target >> p.pos >> st;
                p.source = std::stoi(st.substr(0, 2), nullptr, 16);
                p.targetWord = std::stoi(st.substr(2, 2), nullptr, 16);
                if (p.pos == "s") p.pos = "a";
                if (p.symbol == ";u") line.domains.push_back(p.target);
                line.pointers.push_back(p);
            }
            line.gloss = Lower(text.substr(bar + 3));
            const std::string key = std::string(pos).substr(0, 1) + offset;
            lines[key] = line;
        }
    }
    std::set<std::string> domains;
    for (const auto& [key, line] : lines)
        for (const std::string& word : line.words)
            if (key[0] == 'n' && (word == "obscenity" || word == "vulgarism" ||
                                  word == "ethnic slur" || word == "disparagement"))
                domains.insert(key.substr(1));
    Database db;
    for (const auto& [key, line] : lines) {
        for (const std::string& lemma : line.words) {
            db.lemmas.insert(lemma);
            if (const auto blank = lemma.find(' '); blank != std::string::npos)
                db.lemmaEnds.insert(lemma.substr(blank + 1));
        }
        for (const Pointer& p : line.pointers) {
            if (p.symbol != "+" || p.source == 0 || p.targetWord == 0) continue;
            const auto target = lines.find(p.pos.substr(0, 1) + p.target);
            if (target == lines.end() || p.source > static_cast<int>(line.words.size()) ||
                p.targetWord > static_cast<int>(target->second.words.size()))
                continue;
            db.derived[Folded(line.words[p.source - 1])].insert(
                Folded(target->second.words[p.targetWord - 1]));
        }
        bool bad = false;
        for (const std::string& domain : line.domains) bad = bad || domains.count(domain);
        const std::string definition = line.gloss.substr(0, line.gloss.find(';'));
        for (const char* word : {"obscene", "vulgar ", "disparaging", "derogatory", "ethnic slur"})
            bad = bad || definition.find(word) != std::string::npos;
        if (!bad) continue;
        db.offensiveWords.insert(line.words.begin(), line.words.end());
        db.offensiveDefinitions.insert(definition);
    }
    return db;
}

const std::set<std::string> kStrandable = {"of", "to", "with", "from", "for",
                                           "at", "by", "in",   "on"};
const std::vector<const char*> kRelativeWords = {"that", "which", "who", "whom"};

// The words a definition or a fill-in-the-blank never ends on: it would be cut mid-thought.
const std::set<std::string> kDanglingEnds = {
    "a",     "an",    "the",   "and", "or",  "but",  "nor",  "of",   "to",    "with", "from",
    "for",   "at",    "by",    "in",  "on",  "than", "as",   "that", "which", "who",  "whom",
    "whose", "where", "when",  "is",  "are", "was",  "were", "be",   "been",  "has",  "have",
    "had",   "its",   "their", "his", "her", "my",   "your", "our",  "one's", "very"};

class WordNetDatabaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(kDatabase) + "/index.noun"))
            GTEST_SKIP() << "wordnet-base is not installed";
    }
    WordNet wordnet{kDatabase};
    ClueFinder finder{wordnet};
};

TEST_F(WordNetDatabaseTest, EveryCandidateOfTheCommonWordsKeepsTheRules) {
    const Database db = ReadDatabase();
    ASSERT_GT(db.offensiveWords.size(), 100u);
    ASSERT_GT(db.derived.size(), 10000u);
    std::ifstream list(kWordList);
    ASSERT_TRUE(list) << kWordList;
    std::size_t words = 0, withAny = 0, withOwn = 0;
    std::string word;
    while (std::getline(list, word)) {
        if (word.size() < 3 || word.size() > 12 ||
            !std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
            continue;
        std::string answer = word;
        for (char& c : answer) c = static_cast<char>(c - 'a' + 'A');
        ++words;
        const std::vector<ClueCandidate> candidates = finder.Candidates(answer);
        ASSERT_LE(candidates.size(), 12u) << answer;
        withAny += !candidates.empty();
        withOwn += !candidates.empty() && candidates.front().baseForm.empty();
        const std::string start = answer.substr(0, 5);
        const auto derived = db.derived.find(answer);
        bool baseSeen = false;
        std::set<std::string> texts;
        for (const ClueCandidate& c : candidates) {
            SCOPED_TRACE(answer + ": " + c.text);
            // Never a symbol or a fragment of one or two characters, nor an abbreviation's
            // period at the end.
            ASSERT_GE(c.text.size(), 3u);
            ASSERT_LE(c.text.size(), 50u);
            ASSERT_TRUE(std::any_of(c.text.begin(), c.text.end(), [](char ch) {
                return ch >= 'a' && ch <= 'z';
            })) << "no small letter";
            ASSERT_NE(c.text.back(), '.');
            ASSERT_TRUE(texts.insert(Lower(c.text)).second) << "offered twice";
            // The own form's candidates come first.
            if (!c.baseForm.empty()) baseSeen = true;
            ASSERT_FALSE(baseSeen && c.baseForm.empty()) << "own form after a base form";
            ASSERT_NE(c.baseForm, answer);
            for (const std::string& run : Runs(c.text)) {
                ASSERT_EQ(run.find(answer), std::string::npos) << "holds the answer";
                ASSERT_NE(run.rfind(start, 0), 0u) << "begins as the answer";
                ASSERT_FALSE(run.size() >= 4 && answer.find(run) != std::string::npos)
                    << run << " is inside the answer";
                ASSERT_FALSE(derived != db.derived.end() && derived->second.count(run))
                    << run << " is derived from the answer";
                if (!c.baseForm.empty()) {
                    ASSERT_EQ(run.find(c.baseForm), std::string::npos) << "holds the base";
                }
            }
            // A text that is no entry of the dictionary, nor one in another form ("Got rid of"),
            // ends where a thought is whole.
            const std::string lower = Lower(c.text);
            const auto blank = lower.rfind(' ');
            const auto first = lower.find(' ');
            const bool entry =
                db.lemmas.count(lower) ||
                (first != std::string::npos && db.lemmaEnds.count(lower.substr(first + 1)));
            // A preposition may close a relative clause ("that someone is living in").
            const std::string last = blank == std::string::npos ? "" : lower.substr(blank + 1);
            const bool stranded =
                kStrandable.count(last) &&
                std::any_of(kRelativeWords.begin(), kRelativeWords.end(), [&](const char* w) {
                    return (" " + lower + " ").find(" " + std::string(w) + " ") < blank;
                });
            // A fill-in-the-blank is a sentence the dictionary quotes whole.
            const bool example = lower.find("___") != std::string::npos;
            if (blank != std::string::npos && !entry && !stranded && !example &&
                lower.back() != ')') {
                ASSERT_EQ(kDanglingEnds.count(last), 0u) << "dangling";
            }
            ASSERT_EQ(db.offensiveWords.count(lower), 0u) << "an offensive word";
            ASSERT_EQ(db.offensiveDefinitions.count(lower), 0u) << "an offensive sense";
            ASSERT_TRUE(std::isupper(static_cast<unsigned char>(c.text[0])) ||
                        !std::isalpha(static_cast<unsigned char>(c.text[0])));
        }
    }
    EXPECT_EQ(words, 60540u);
    // Nearly every word gets a draft; most of them one of their own form first.
    EXPECT_GE(withAny * 100, words * 93);
    EXPECT_GE(withOwn * 100, words * 85);
}

TEST_F(WordNetDatabaseTest, VulgarSensesOfPussAndArseAreLeftOut) {
    const std::vector<ClueCandidate> puss = finder.Candidates("PUSS");
    ASSERT_FALSE(puss.empty());
    EXPECT_EQ(puss.front().text, "Informal terms referring to a domestic cat");
    for (const ClueCandidate& c : puss) {
        for (const char* bad : {"genital", "cunt", "twat", "snatch", "slit"})
            EXPECT_EQ(Lower(c.text).find(bad), std::string::npos) << c.text;
    }
    const std::vector<ClueCandidate> arse = finder.Candidates("ARSE");
    ASSERT_FALSE(arse.empty());
    EXPECT_EQ(arse.front().text, "The fleshy part of the human body that you sit on");
    for (const ClueCandidate& c : arse) {
        for (const char* bad : {"anus", "asshole", "arsehole", "bunghole"})
            EXPECT_EQ(Lower(c.text).find(bad), std::string::npos) << c.text;
    }
}

TEST_F(WordNetDatabaseTest, TheExpectedSenseFirst) {
    // The adjective of BRAVE, CALM and NARROW, counted most, before their nouns and verbs: the
    // first draft is the adjective's definition or its word.
    const struct {
        const char* word;
        std::vector<std::string> adjective;  // drafts of the adjective's first sense
    } cases[] = {
        {"BRAVE", {"Possessing or displaying courage", "Courageous"}},
        {"CALM", {"Not agitated", "Serene", "Tranquil"}},
        {"NARROW", {"Not wide", "Slender"}},
        {"GENTLE", {"Soft and mild", "Soft"}},
    };
    for (const auto& c : cases) {
        const auto found = finder.Candidates(c.word);
        ASSERT_FALSE(found.empty()) << c.word;
        EXPECT_NE(std::find(c.adjective.begin(), c.adjective.end(), found.front().text),
                  c.adjective.end())
            << c.word << ": " << found.front().text;
    }
    // QUIET: an adjective's similar word, not the noun "a period of calm weather".
    EXPECT_TRUE(
        wordnet.Holds(FoldSpelling(finder.FirstOwnCandidate("QUIET")), PartOfSpeech::kAdjective));
    // BEHIND: the adverb first; the body part neither first nor more than three times.
    const auto behind = finder.Candidates("BEHIND");
    ASSERT_FALSE(behind.empty());
    EXPECT_EQ(behind.front().text, "In or to or toward the rear");
    std::size_t bodyPart = 0;
    for (const ClueCandidate& c : behind)
        for (const char* word : {"Seat", "Bottom", "Buttocks", "Fundament", "Rear end", "Rump"})
            bodyPart += c.text == word;
    EXPECT_LE(bodyPart, 3u);
}

TEST_F(WordNetDatabaseTest, InflectedWordsGetADraftThatAgrees) {
    const struct {
        const char* word;
        const char* first;
    } cases[] = {
        {"CHILDREN", "Young persons of either sex"},
        {"MICE", "Small rodents typically resembling diminutive rats"},
        {"SWAM", "Traveled through water"},
        {"HAPPIER", "Gladder"},
        {"WALKED", "Used one's feet to advance"},
        {"LUNGS", "Respiratory organs"},
        {"SPOKE", "Talked"},           // the past of speak counted more than the wheel's spoke
        {"GROWN", "Fully developed"},  // the participle's own adjective, not "Turned"
    };
    for (const auto& c : cases) EXPECT_EQ(finder.FirstOwnCandidate(c.word), c.first) << c.word;
}

TEST_F(WordNetDatabaseTest, AdverbsAndNounsMadeFromASynonymAreWordsOfTheDictionary) {
    // The rules would make "Nextly", "Goodly", "Afloatly", "Blestly", "Flocculentness" and
    // "Peremptoriness" of the adjectives' synonyms.
    for (const char* word :
         {"ADJACENTLY", "ADEPTLY", "AIMLESSLY", "BLESSEDLY", "WOOLLINESS", "BOSSINESS"}) {
        const auto found = finder.Candidates(word);
        ASSERT_FALSE(found.empty()) << word;
        for (const ClueCandidate& c : found) {
            if (!c.baseForm.empty() || c.text.find(' ') != std::string::npos) continue;
            const std::string folded = FoldSpelling(c.text);
            if (folded.ends_with("LY")) {
                EXPECT_TRUE(wordnet.Holds(folded, PartOfSpeech::kAdverb)) << word << ": " << c.text;
            }
            if (folded.ends_with("NESS")) {
                EXPECT_TRUE(wordnet.Holds(folded, PartOfSpeech::kNoun)) << word << ": " << c.text;
            }
        }
    }
}

TEST_F(WordNetDatabaseTest, NoDraftHoldsAPartOfTheAnswer) {
    const struct {
        const char* word;
        std::vector<std::string> parts;
    } cases[] = {
        {"BACKPACK", {"BACK", "PACK"}},
        {"ICECREAM", {"CREAM"}},
        {"FARMER", {"FARM"}},
        {"EXPLAIN", {"PLAIN", "EXPLANATION"}},
        {"HOMEWORK", {"HOME", "WORK"}},
        {"MIDNIGHT", {"NIGHT"}},
        {"LAWYER", {"LAW"}},
        {"WATERFALL", {"WATER", "FALL"}},
    };
    for (const auto& c : cases) {
        const auto found = finder.Candidates(c.word);
        for (const ClueCandidate& draft : found)
            for (const std::string& run : Runs(draft.text))
                for (const std::string& part : c.parts)
                    EXPECT_NE(run.rfind(part, 0), 0u) << c.word << ": " << draft.text;
    }
    // CARBON's symbol is never offered.
    for (const ClueCandidate& c : finder.Candidates("CARBON")) EXPECT_NE(c.text, "C");
    EXPECT_FALSE(finder.Candidates("CARBON").empty());
    // A fill-in-the-blank from an example.
    const auto tide = finder.Candidates("TIDE");
    EXPECT_NE(
        std::find(tide.begin(), tide.end(), ClueCandidate{"A rising ___ of popular interest", ""}),
        tide.end());
}

}  // namespace
}  // namespace tg::test
