/*
 * Orders the words of each length by rank, shuffled within a rank by a seeded hash of their text,
 * and keeps for each position and letter a bitset of matching words and the lowest such position.
 * During a fill, flags mark words as used or barred. CountWord keeps freeWords_ and lengthsWith_
 * in step with those flags, and TakeUpTo must run first so the counts match maxRank_. Lookup
 * combines the index with the flags to find the first free word that fits a run of squares, trying
 * lower ranks first.
 */
#include "model/build_words.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace tg::building {

int RankOf(int length, bool clued, bool theme) {
    if (theme) return 0;
    // A theme word is rank 0 at any length; otherwise a two-letter word adds 2 and a missing clue
    // adds 1, giving 1 for clued long words, 2 for unclued long, 3 for clued two-letter and 4 for
    // unclued two-letter.
    return 1 + (length == 2 ? 2 : 0) + (clued ? 0 : 1);
}

int TierOf(int rank) {
    // Ranks 0 and 1 form tier 0, rank 2 is tier 1, and ranks 3 and 4 both clamp to tier 2.
    return rank <= 1 ? 0 : std::min(rank - 1, kTiers - 1);
}

int LastRankOf(int tier) {
    return tier == kTiers - 1 ? kRanks - 1 : tier + 1;
}

std::uint32_t LettersOf(std::string_view text) {
    std::uint32_t letters = 0;
    for (const char c : text) {
        if (HoldsLetter(c)) letters |= 1u << (c - 'A');
    }
    return letters;
}

WordTable::WordTable(std::vector<Word> words, std::uint32_t seed, Meter& meter)
    : words_(std::move(words)), flags_(words_.size(), 0) {
    for (int w = 0; w < size(); ++w) {
        index_[words_[w].length].words.push_back(w);
        ++tierWords_[TierOf(words_[w].rank)];
        tierList_[TierOf(words_[w].rank)].push_back(w);
    }
    for (int length = 2; length <= kLongestWord; ++length) {
        LengthIndex& group = index_[length];
        // In rank order, and within a rank in an order drawn from the seed and the word's text.
        std::vector<std::pair<std::uint64_t, int>> keys;
        keys.reserve(group.words.size());
        for (const int w : group.words) {
            // Each byte of the text is folded into the hash in turn; the seed changes the starting
            // value, so a new seed reshuffles every rank.
            std::uint64_t hash = 0xCBF29CE484222325ull ^ seed;
            for (const char c : words_[w].text)
                hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
            // The rank fills the top three bits and 61 random bits lie below it, so the sort
            // orders by rank first; equal keys fall back to the list index.
            keys.emplace_back(
                (static_cast<std::uint64_t>(words_[w].rank) << 61) | (Random(hash).Next() >> 3), w);
        }
        std::sort(keys.begin(), keys.end());
        for (std::size_t i = 0; i < keys.size(); ++i) group.words[i] = keys[i].second;
        const std::size_t blocks = (group.words.size() + 63) / 64;
        group.bits.assign(static_cast<std::size_t>(length) * 26,
                          std::vector<std::uint64_t>(group.words.empty() ? 0 : blocks, 0));
        group.first.assign(static_cast<std::size_t>(length) * 26,
                           static_cast<int>(group.words.size()));
        // Walking backwards leaves each entry at the lowest position holding that letter; rows
        // that no word fills keep the word count.
        for (int i = static_cast<int>(group.words.size()) - 1; i >= 0; --i) {
            const std::string& text = words_[group.words[i]].text;
            for (int k = 0; k < length; ++k) {
                if (HoldsLetter(text[k])) group.first[k * 26 + (text[k] - 'A')] = i;
            }
        }
        for (int i = 0; i < static_cast<int>(group.words.size()); ++i) {
            Word& word = words_[group.words[i]];
            // The words are rank-ordered by now, so rankEnd[r] ends as the number of words of rank
            // r or lower. Example: ranks 0, 0, 1 give {2, 3, 3, 3, 3}; a length with no words
            // keeps all zeros.
            for (int r = word.rank; r < kRanks; ++r) group.rankEnd[r] = i + 1;
            for (int k = 0; k < length; ++k) {
                if (HoldsLetter(word.text[k]))
                    group.bits[k * 26 + (word.text[k] - 'A')][i / 64] |= 1ull << (i % 64);
            }
            meter.Count();
        }
    }
}

void WordTable::TakeUpTo(int maxRank) {
    maxRank_ = maxRank;
    longest_ = 0;
    lengthsWith_ = {};
    freeWords_.assign(static_cast<std::size_t>(kLongestWord + 1) * kLongestWord * 26, 0);
    for (int w = 0; w < size(); ++w) {
        const Word& word = words_[w];
        if (word.rank > maxRank_) continue;
        longest_ = std::max(longest_, word.length);
        if (!(flags_[w] & kUsed)) CountWord(w, 1);
    }
}

bool WordTable::Free(int w) const {
    return words_[w].rank <= maxRank_ && !(flags_[w] & kUsed) &&
           !(barring_ && (flags_[w] & kBarred));
}

void WordTable::CountWord(int w, int change) {
    const Word& word = words_[w];
    if (word.rank > maxRank_) return;
    for (int k = 0; k < word.length; ++k) {
        if (!HoldsLetter(word.text[k])) continue;
        const int at = k * 26 + (word.text[k] - 'A');
        // Only transitions change lengthsWith_: the length's bit is set when the count rises from
        // 0 to 1 and cleared when it falls to 0, so a drop from 2 to 1 leaves it set.
        int& free = freeWords_[word.length * kLongestWord * 26 + at];
        free += change;
        if (free == 0) lengthsWith_[at] &= ~(1u << word.length);
        if (free == 1 && change > 0) lengthsWith_[at] |= 1u << word.length;
    }
}

void WordTable::SetUsed(int w, bool used) {
    if (static_cast<bool>(flags_[w] & kUsed) == used) return;
    flags_[w] = used ? flags_[w] | kUsed : flags_[w] & ~kUsed;
    CountWord(w, used ? -1 : 1);
}

void WordTable::Bar(const std::vector<int>& barred) {
    barring_ = !barred.empty();
    for (const int w : barred) {
        flags_[w] |= kBarred;
        CountWord(w, -1);
    }
}

void WordTable::EndBarring(const std::vector<int>& barred, const std::function<void()>& find) {
    barring_ = false;
    for (const int w : barred) CountWord(w, 1);
    struct Restore {
        std::array<std::uint32_t, kLongestWord * 26>& table;
        const std::array<std::uint32_t, kLongestWord * 26> all;
        ~Restore() { table = all; }
    } restore{lengthsWith_, lengthsWith_};
    // Only lengthsWith_ is rebuilt, from the barred words alone; the freeWords_ counts are left
    // untouched.
    lengthsWith_ = {};
    for (const int w : barred) {
        const Word& word = words_[w];
        if (word.rank > maxRank_) continue;
        for (int k = 0; k < word.length; ++k) {
            if (HoldsLetter(word.text[k]))
                lengthsWith_[k * 26 + (word.text[k] - 'A')] |= 1u << word.length;
        }
    }
    find();
}

void WordTable::EndFill(const std::vector<int>& used, const std::vector<int>& barred) {
    for (const int w : used) SetUsed(w, false);
    for (const int w : barred) {
        // Barred words are uncounted only while barring is on; after EndBarring they were counted
        // back already, so counting them again would double them.
        if (barring_) CountWord(w, 1);
        flags_[w] = 0;
    }
    barring_ = false;
}

int WordTable::Lookup(const std::array<char, kSquares>& letters, int start, int length, bool across,
                      Random& random, Meter& meter) const {
    const LengthIndex& group = index_[length];
    const int step = across ? 1 : kColumns;
    std::array<const std::vector<std::uint64_t>*, kLongestWord> rows{};
    int count = 0;
    // A place with a letter no word the fill takes holds there is passed over at once.
    const int taken = group.rankEnd[maxRank_];
    for (int k = 0, n = start; k < length; ++k, n += step) {
        if (letters[n] == ' ') continue;
        const int row = k * 26 + (letters[n] - 'A');
        if (group.first[row] >= taken) return -1;
        rows[count++] = &group.bits[row];
    }
    const std::uint8_t blocked = barring_ ? (kUsed | kBarred) : kUsed;
    // The first word that fits among positions [from, to), or -1.
    auto scan = [&](int from, int to) {
        for (int b = from / 64; b * 64 < to; ++b) {
            meter.Count();
            std::uint64_t bits = (*rows[0])[b];
            for (int i = 1; i < count && bits != 0; ++i) bits &= (*rows[i])[b];
            // In the first block, positions below from are masked off. Example: from 70 starts in
            // block 1 and clears its low 6 bits, positions 64 to 69.
            if (b == from / 64) bits &= ~0ull << (from % 64);
            for (; bits != 0; bits &= bits - 1) {
                const int position = b * 64 + std::countr_zero(bits);
                // Bits are taken lowest first, so once a position reaches to, no later bit is in
                // range.
                if (position >= to) return -1;
                const int w = group.words[position];
                if (!(flags_[w] & blocked)) return w;
            }
        }
        return -1;
    };
    // The ranks the fill takes in turn; within a rank the scan starts at a random word and goes
    // round, so that the same place gets different words in different fills.
    for (int rank = 0, begin = 0; rank <= maxRank_; begin = group.rankEnd[rank++]) {
        const int end = group.rankEnd[rank];
        if (end <= begin) continue;
        // Each rank is searched in full before the next: from a random start to the rank's end,
        // then wrapping to the part before it. Example: rankEnd {3, 10, ...} with from 6 in rank 1
        // scans 6 to 9, then 3 to 5.
        const int from = begin + random.Below(end - begin);
        int w = scan(from, end);
        if (w < 0 && from > begin) w = scan(begin, from);
        if (w >= 0) return w;
    }
    return -1;
}

}  // namespace tg::building
