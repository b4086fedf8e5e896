/*
 * Builds word lists for benchmarks from the dictionary or, when the dictionary cannot be read,
 * from generated words, using fixed seeds. DictionaryWords reads and caches the sorted, distinct,
 * upper-case word set once. MakePairs shuffles those words, cuts them to the requested count and
 * tops them up with made-up words. It then gives each word a clue of random lower-case dictionary
 * words. The two writers format the same pairs differently: shuffled one pair a line, or sorted
 * one field a line.
 */
#include "bench_list.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <set>
#include <vector>

namespace tg::bench {
namespace {

struct Pair {
    std::string word;
    std::string clue;
};

bool LettersOnly(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}

// Made-up words of 3 to 14 letters that `unique` does not hold yet, added to both.
void AddMadeUpWords(std::vector<std::string>& words, std::set<std::string>& unique,
                    std::size_t count, std::mt19937& random) {
    while (words.size() < count) {
        // random() % 12 is 0 to 11, so lengths run from 3 to 14.
        std::string word(3 + random() % 12, 'A');
        for (char& c : word) c = static_cast<char>('A' + random() % 26);
        // A word already in `unique` is drawn again, so the loop ends only once `words` holds
        // `count` distinct entries.
        if (unique.insert(word).second) words.push_back(word);
    }
}

std::vector<Pair> MakePairs(std::size_t count) {
    std::mt19937 random(20240601);
    std::vector<std::string> words = DictionaryWords();
    std::set<std::string> unique(words.begin(), words.end());
    std::vector<std::string> clueWords;
    for (const std::string& word : words)
        if (word.size() <= 12) clueWords.push_back(Lower(word));
    std::shuffle(words.begin(), words.end(), random);
    if (words.size() > count) words.resize(count);
    AddMadeUpWords(words, unique, count, random);
    // The made-up words were appended at the end; this second shuffle mixes them in.
    std::shuffle(words.begin(), words.end(), random);
    std::vector<Pair> pairs;
    pairs.reserve(count);
    for (std::string& word : words) {
        const std::size_t length = 10 + random() % 51;
        std::string clue;
        while (clue.size() < length) {
            if (!clue.empty()) clue += ' ';
            clue += clueWords[random() % clueWords.size()];
        }
        // The clue is cut to its exact length: for length 6, "apple banana" becomes "apple ", and
        // the next line turns it into "applex" so no clue ends in a space.
        clue.resize(length);
        if (clue.back() == ' ') clue.back() = 'x';
        pairs.push_back({std::move(word), std::move(clue)});
    }
    return pairs;
}

}  // namespace

const std::vector<std::string>& DictionaryWords() {
    static const std::vector<std::string> words = [] {
        std::set<std::string> unique;
        std::ifstream dictionary(kDictionary);
        for (std::string line; std::getline(dictionary, line);)
            if (LettersOnly(line)) unique.insert(Upper(line));
        std::vector<std::string> out(unique.begin(), unique.end());
        if (out.empty()) {
            std::mt19937 random(12345);
            // `unique` is empty here, so the generated words only need to differ from each other.
            AddMadeUpWords(out, unique, 490000, random);
            std::sort(out.begin(), out.end());
        }
        return out;
    }();
    return words;
}

std::string MakeBenchWordList(std::size_t pairs) {
    std::string out;
    for (const Pair& p : MakePairs(pairs)) out += '"' + p.word + "\",\"" + p.clue + "\"\r\n";
    return out;
}

std::string MakeSortedBenchWordList(std::size_t pairs) {
    std::vector<Pair> sorted = MakePairs(pairs);
    // The words are distinct capitals, so plain order is the list's order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Pair& a, const Pair& b) { return a.word < b.word; });
    std::string out;
    // Each pair takes two quoted lines, the word first and then the clue.
    for (const Pair& p : sorted) out += '"' + p.word + "\"\r\n\"" + p.clue + "\"\r\n";
    return out;
}

}  // namespace tg::bench
