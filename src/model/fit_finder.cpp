#include "model/fit_finder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>

namespace tg {
namespace {

// What the squares from the current square to the edge ask of a word, worked out once so that
// each word of the list costs a length look-up and a few character comparisons.
struct Slot {
    struct Square {
        int k;  // position in the word, from 0
        char c;
    };
    // By length: whether a word of that length may end here (it fits, and with clean fits the
    // squares before and after it are empty). The last entry stands for all longer words.
    std::array<bool, kWordWidth + 2> lengthFits{};
    // Squares holding a capital: the word's character there must be that capital.
    std::vector<Square> letters;
    // With clean fits, squares that touch letters across the word: the word must leave them
    // as they are (its character there, in capitals, is what the square holds).
    std::vector<Square> kept;
};

Slot ReadSlot(const Puzzle& puzzle, bool cleanOnly) {
    Slot slot;
    const int start = puzzle.CurCell;
    const bool across = puzzle.AcrossOn;
    const int step = across ? 1 : kColumns;
    const int room = across ? RoomAcross(start) : RoomDown(start);
    // The neighbours across the word: above and below an Across word, left and right of a
    // Down word; those beyond the edge count as empty.
    auto sidesEmpty = [&](int n) {
        if (across) {
            const int row = CellRow(n);
            return (row == 1 || IsEmptySquare(puzzle, n - kColumns)) &&
                   (row == kRows || IsEmptySquare(puzzle, n + kColumns));
        }
        const int column = CellColumn(n);
        return (column == 1 || IsEmptySquare(puzzle, n - 1)) &&
               (column == kColumns || IsEmptySquare(puzzle, n + 1));
    };
    const bool firstSquare = across ? CellColumn(start) == 1 : CellRow(start) == 1;
    const bool beforeEmpty = firstSquare || IsEmptySquare(puzzle, start - step);
    for (int k = 0, n = start; k < room; ++k, n += step) {
        const char held = puzzle.Cells[n].Letter;
        if (HoldsLetter(held)) {
            slot.letters.push_back({k, held});
        } else if (cleanOnly && !sidesEmpty(n)) {
            slot.kept.push_back({k, held});
        }
        // A word of k + 1 characters ends here; the square after it is n + step.
        const bool afterEmpty = k + 1 == room || IsEmptySquare(puzzle, n + step);
        slot.lengthFits[static_cast<std::size_t>(k + 1)] =
            !cleanOnly || (beforeEmpty && afterEmpty);
    }
    return slot;
}

// Whether a character of the word other than a blank differs from the capital in its square.
// Such a character stays in the word when its trailing blanks go, so the word clashes; the
// test needs no trimming and turns away most words of a crossed slot at their first letter.
bool ClashesAtOnce(const Slot& slot, std::string_view word) {
    for (const Slot::Square& square : slot.letters) {
        if (static_cast<std::size_t>(square.k) >= word.size()) return false;
        const char c = word[static_cast<std::size_t>(square.k)];
        if (c != square.c) return c != ' ';
    }
    return false;
}

// Whether the word, without its trailing blanks, agrees with the capitals on its squares and,
// with clean fits, leaves the squares that touch other letters as they are.
bool Agrees(const Slot& slot, const char* word, std::size_t length) {
    for (const Slot::Square& square : slot.letters) {
        if (static_cast<std::size_t>(square.k) >= length) break;
        if (word[square.k] != square.c) return false;
    }
    for (const Slot::Square& square : slot.kept) {
        if (static_cast<std::size_t>(square.k) >= length) break;
        if (UpperCase(word[square.k]) != square.c) return false;
    }
    return true;
}

}  // namespace

std::vector<FoundWord> FindWordsThatFit(const Puzzle& puzzle, const ListItems& list,
                                        bool cleanOnly) {
    if (puzzle.WordCount >= kMaxPlacedWords) return {};
    const Slot slot = ReadSlot(puzzle, cleanOnly);
    // The placed words by length, for the check that a word is not in the puzzle already.
    std::array<std::vector<std::string_view>, kWordWidth + 1> placed;
    for (int i = 0; i < puzzle.WordCount; ++i) {
        const std::string_view text = puzzle.Words[i].WordText();
        placed[text.size()].push_back(text);
    }
    std::array<std::vector<int>, kWordWidth + 1> byLength;
    const int count = list.Count();
    // Without trailing blanks in the list, a word's size is its length: on an empty slot,
    // most words are taken without reading their texts.
    const bool sizeIsLength = !list.AnyEndsInBlank();
    for (int i = 0; i < count; ++i) {
        const std::string_view text = list.Text(i);
        if (ClashesAtOnce(slot, text)) continue;
        std::size_t length = text.size();
        if (!sizeIsLength)
            while (length > 0 && text[length - 1] == ' ') --length;
        if (length == 0 || !slot.lengthFits[std::min<std::size_t>(length, kWordWidth + 1)] ||
            !Agrees(slot, text.data(), length))
            continue;
        bool inUse = false;
        for (const std::string_view word : placed[length]) {
            if (std::memcmp(word.data(), text.data(), length) == 0) {
                inUse = true;
                break;
            }
        }
        if (!inUse) byLength[length].push_back(i);
    }
    std::size_t total = 0;
    for (const auto& words : byLength) total += words.size();
    std::vector<FoundWord> fits;
    fits.reserve(total);
    for (std::size_t length = kWordWidth; length >= 1; --length) {
        for (const int i : byLength[length])
            fits.push_back({i, static_cast<std::uint32_t>(length)});
    }
    return fits;
}

void ShowWordsThatFit(MainForm& form) {
    const std::vector<FoundWord> found =
        FindWordsThatFit(form.puzzle, form.List1, form.OnlyCleanFits);
    form.ShowFound(found);
    if (found.empty()) form.dialogs.MessageBox(kNothingFitsMessage);
}

}  // namespace tg
