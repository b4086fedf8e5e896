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
struct Offensive {
    std::set<std::string> words;        // small letters, blanks for underscores
    std::set<std::string> definitions;  // small letters
};

Offensive ReadOffensiveSenses() {
    struct Line {
        std::vector<std::string> words;
        std::vector<std::string> domains;  // offsets of ;u pointers
        std::string gloss;
    };
    std::map<std::string, Line> nouns;  // by offset
    std::vector<Line> all;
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
                std::string symbol, target, targetPos, st;
                fields >> symbol >> target >> targetPos >> st;
                if (symbol == ";u") line.domains.push_back(target);
            }
            line.gloss = Lower(text.substr(bar + 3));
            if (std::string(pos) == "noun") nouns[offset] = line;
            all.push_back(line);
        }
    }
    std::set<std::string> domains;
    for (const auto& [offset, line] : nouns)
        for (const std::string& word : line.words)
            if (word == "obscenity" || word == "vulgarism" || word == "ethnic slur" ||
                word == "disparagement")
                domains.insert(offset);
    Offensive offensive;
    for (const Line& line : all) {
        bool bad = false;
        for (const std::string& domain : line.domains) bad = bad || domains.count(domain);
        const std::string definition = line.gloss.substr(0, line.gloss.find(';'));
        for (const char* word : {"obscene", "vulgar ", "disparaging", "derogatory", "ethnic slur"})
            bad = bad || definition.find(word) != std::string::npos;
        if (!bad) continue;
        offensive.words.insert(line.words.begin(), line.words.end());
        offensive.definitions.insert(definition);
    }
    return offensive;
}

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
    const Offensive offensive = ReadOffensiveSenses();
    ASSERT_GT(offensive.words.size(), 100u);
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
        bool baseSeen = false;
        std::set<std::string> texts;
        for (const ClueCandidate& c : candidates) {
            SCOPED_TRACE(answer + ": " + c.text);
            ASSERT_FALSE(c.text.empty());
            ASSERT_LE(c.text.size(), 50u);
            ASSERT_TRUE(texts.insert(Lower(c.text)).second) << "offered twice";
            // The own form's candidates come first.
            if (!c.baseForm.empty()) baseSeen = true;
            ASSERT_FALSE(baseSeen && c.baseForm.empty()) << "own form after a base form";
            ASSERT_NE(c.baseForm, answer);
            for (const std::string& run : Runs(c.text)) {
                ASSERT_EQ(run.find(answer), std::string::npos) << "holds the answer";
                ASSERT_NE(run.rfind(start, 0), 0u) << "begins as the answer";
                if (!c.baseForm.empty())
                    ASSERT_EQ(run.find(c.baseForm), std::string::npos) << "holds the base";
            }
            const std::string lower = Lower(c.text);
            ASSERT_EQ(offensive.words.count(lower), 0u) << "an offensive word";
            ASSERT_EQ(offensive.definitions.count(lower), 0u) << "an offensive sense";
            ASSERT_TRUE(std::isupper(static_cast<unsigned char>(c.text[0])) ||
                        !std::isalpha(static_cast<unsigned char>(c.text[0])));
        }
    }
    EXPECT_EQ(words, 60540u);
    // The goals: nearly every word gets a draft, half of them one of their own form.
    EXPECT_GE(withAny * 100, words * 93);
    EXPECT_GE(withOwn * 100, words * 50);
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

TEST_F(WordNetDatabaseTest, TheExamplesOfTheRules) {
    EXPECT_EQ(finder.Candidates("TANGO").at(1).text, "Kind of ballroom dancing");
    const auto orbit = finder.Candidates("ORBIT");
    EXPECT_NE(std::find(orbit.begin(), orbit.end(), ClueCandidate{"Sphere", ""}), orbit.end());
    EXPECT_EQ(finder.FirstOwnCandidate("ICECREAM"), "Frozen dessert containing cream and sugar");
    EXPECT_EQ(finder.FirstOwnCandidate("TSHIRT"), "A close-fitting pullover shirt");
    EXPECT_EQ(finder.FirstOwnCandidate("OCLOCK"), "According to the clock");
    const struct {
        const char* word;
        const char* base;
    } inflected[] = {{"CATS", "CAT"}, {"GEESE", "GOOSE"}, {"RAN", "RUN"}, {"BIGGEST", "BIG"}};
    for (const auto& c : inflected) {
        const auto found = finder.Candidates(c.word);
        ASSERT_FALSE(found.empty()) << c.word;
        EXPECT_EQ(found.front().baseForm, c.base) << c.word;
    }
}

}  // namespace
}  // namespace tg::test
