#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/build_meter.h"
#include "model/puzzle.h"

// The words a build may place: their index by length and by letter at each position, and the
// table of the words free to go in while the layout is filled.

namespace tg::building {

inline constexpr int kLongestWord = kColumns;

// Words of a lower rank go first: the theme's words, then the words of three letters or more
// with a clue, those without one, the two-letter words with a clue and those without.
inline constexpr int kRanks = 5;
int RankOf(int length, bool clued, bool theme);

// The ranks are taken in three tiers: the theme and the longer words with a clue, then those
// without one, then the two-letter words.
inline constexpr int kTiers = 3;
int TierOf(int rank);
// The highest rank a fill of the tier takes.
int LastRankOf(int tier);

// A word the builder may place.
struct Word {
    std::string text;
    std::string clue;
    int length = 0;
    bool clued = false;
    bool theme = false;
    int rank = 0;
};

// Bit c: the text holds the capital 'A' + c.
std::uint32_t LettersOf(std::string_view text);

// The words of one length: in order of rank, and at random within a rank; for each position
// and capital, one bit a word that holds the capital there.
struct LengthIndex {
    std::vector<int> words;
    std::array<int, kRanks> rankEnd{};             // the end of each rank among the words
    std::vector<std::vector<std::uint64_t>> bits;  // [position * 26 + letter][block]
    // [position * 26 + letter]: the first word that holds the letter there, or the word count.
    std::vector<int> first;
};

// The words, indexed, and which of them a fill may still take. A fill takes the words up to
// a rank; a word in the layout is used, and a word just taken out of it is barred until the
// fill has tried every other word. For each position and letter, the table of free words holds
// the lengths of the free words that have the letter there (a bit a length), so that a place no
// free word can take is passed over at once.
class WordTable {
  public:
    // Indexes the words (a unit each), in an order within each rank drawn from the seed and
    // each word's own text, so that a word's place among the others of its rank is the same
    // whatever other words the list holds.
    WordTable(std::vector<Word> words, std::uint32_t seed, Meter& meter);

    int size() const { return static_cast<int>(words_.size()); }
    const Word& operator[](int w) const { return words_[static_cast<std::size_t>(w)]; }
    const std::vector<Word>& words() const { return words_; }
    int TierWords(int tier) const { return tierWords_[tier]; }
    // The words of the tier, in list order.
    const std::vector<int>& TierList(int tier) const { return tierList_[tier]; }

    // The fill takes the words up to maxRank from here: counts the free ones among them.
    void TakeUpTo(int maxRank);
    int maxRank() const { return maxRank_; }
    int longest() const { return longest_; }  // the longest word of those ranks
    // Whether a fill may take the word now: of those ranks, neither used nor barred.
    bool Free(int w) const;
    void SetUsed(int w, bool used);
    // Bars the words just taken out of the layout: they are not free until EndBarring.
    void Bar(const std::vector<int>& barred);
    bool barring() const { return barring_; }
    // Lets the fill take the barred words. While `find` looks for places, the table holds the
    // barred words alone, as no other word fits any more; the table of all free words stands
    // again afterwards, however `find` ends.
    void EndBarring(const std::vector<int>& barred, const std::function<void()>& find);
    // After a fill, however it ended: no word used or barred.
    void EndFill(const std::vector<int>& used, const std::vector<int>& barred);

    // Bit l: a free word of length l holds the letter at the position.
    std::uint32_t LengthsWith(int position, int letter) const {
        return lengthsWith_[position * 26 + letter];
    }
    // The first free word, in index order from a random point of each rank, that fits the
    // letters of the grid on the squares from `start` (one unit a block of 64 words); -1 when
    // none.
    int Lookup(const std::array<char, kSquares>& letters, int start, int length, bool across,
               Random& random, Meter& meter) const;

  private:
    static constexpr std::uint8_t kUsed = 1;
    static constexpr std::uint8_t kBarred = 2;
    // Adds `change` to the count of free words for each letter of the word.
    void CountWord(int w, int change);

    std::vector<Word> words_;
    std::array<LengthIndex, kLongestWord + 1> index_;
    std::array<int, kTiers> tierWords_{};
    std::array<std::vector<int>, kTiers> tierList_;
    std::vector<std::uint8_t> flags_;
    bool barring_ = false;
    int maxRank_ = kRanks - 1;
    int longest_ = kLongestWord;
    // [position * 26 + letter]: bit l when a free word of length l holds the letter at the
    // position; freeWords_ counts those words, [(length * kLongestWord + position) * 26 + letter].
    std::array<std::uint32_t, kLongestWord * 26> lengthsWith_{};
    std::vector<int> freeWords_;
};

}  // namespace tg::building
