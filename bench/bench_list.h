#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tg::bench {

// The dictionary the big lists are built from (Debian's wamerican-insane).
inline constexpr const char* kDictionary = "/usr/share/dict/american-english-insane";

// The words of the dictionary upper-cased, letters A to Z only, each once, in order; when the
// dictionary is missing, 490,000 made-up words of 3 to 14 letters.
const std::vector<std::string>& DictionaryWords();

// A word list file of `pairs` pairs, one pair a line, in a shuffled order: the words of the
// dictionary upper-cased, letters A to Z only, each once, topped up with made-up words when
// the dictionary is missing or has too few; each clue 10 to 60 characters of lower-case
// dictionary words. The same arguments give the same bytes.
std::string MakeBenchWordList(std::size_t pairs);

// The same pairs in the order the program saves them (alphabetical, one field a line).
std::string MakeSortedBenchWordList(std::size_t pairs);

}  // namespace tg::bench
