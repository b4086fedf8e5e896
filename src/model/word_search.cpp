#include "model/word_search.h"

#include <string_view>
#include <utility>
#include <vector>

#include "model/puzzle.h"

namespace tg {
namespace {

const std::string kNoLetters(kSearchBoxes, '*');

bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

}  // namespace

bool KeyTypesNothing(int keyCode) {
    switch (keyCode) {
        case 0:    // a key without a code
        case 9:    // Tab
        case 12:   // Clear (keypad 5 without Num Lock)
        case 13:   // Enter
        case 16:   // Shift
        case 17:   // Ctrl
        case 18:   // Alt
        case 19:   // Pause
        case 20:   // Caps Lock
        case 27:   // Escape
        case 41:   // Select
        case 42:   // Print
        case 43:   // Execute
        case 45:   // Insert
        case 47:   // Help
        case 91:   // the Windows key
        case 93:   // the menu key
        case 144:  // Num Lock
        case 145:  // Scroll Lock
            return true;
        default:
            // Page Up, Page Down, End, Home and the arrows; F1 to F24.
            return (keyCode >= 33 && keyCode <= 40) || (keyCode >= 112 && keyCode <= 135);
    }
}

int KeyPressSearchBox(int code) {
    return code < 32 && code != 8 ? 0 : code;
}

WordSearch::WordSearch(MainForm& form) : form(form) {
    Load();
}

void WordSearch::Load() {
    AllLengths = true;
    ShowLength("All");
}

void WordSearch::ShowLength(const std::string& choice) {
    LblLength = "Length...: " + choice;
}

// A letter key leaves its capital in the box; a key that types nothing leaves the box and
// SearchPattern alone; any other key (digits, punctuation, the space, Backspace, Delete)
// leaves the box empty. A key that typed a character although it has no code of a letter or
// of a key that types nothing (an accented letter, a letter typed with Alt) leaves it empty
// too: the box never shows what SearchPattern does not hold.
void WordSearch::KeyUpFind(int index, int keyCode, int shiftMask) {
    if (index < 0 || index >= kSearchBoxes) return;
    const auto i = static_cast<std::size_t>(index);
    std::string& box = TxtFind[i];
    const bool letter = keyCode >= 'A' && keyCode <= 'Z';
    const bool shortcut = (shiftMask & (kCtrlKey | kAltKey)) != 0;
    const std::string_view wanted = std::string_view(form.SearchPattern).substr(i, 1);
    if (letter && !shortcut) {
        box.assign(1, static_cast<char>(keyCode));
    } else if (!letter && !KeyTypesNothing(keyCode)) {
        box.clear();
    } else if (box.empty() || box == wanted) {
        return;
    } else {
        box.clear();
    }
    RebuildPattern();
}

// Only capitals and "*" reach the pattern, whatever else a box may hold.
void WordSearch::RebuildPattern() {
    std::string pattern;
    for (const std::string& box : TxtFind)
        pattern += box.size() == 1 && IsCapital(box[0]) ? box[0] : '*';
    form.SearchPattern = pattern;
}

// The keys of the codes 42, 48 to 57, 65 to 90 and 97 to 122 put the character of their
// code, as a capital: the Print key "*", the digits, the letters, the keypad digits 1 to 9
// A to I, the keypad's operator keys J to O and F1 to F11 P to Z.
void WordSearch::KeyUpLast(int keyCode, int shiftMask) {
    const bool listed = keyCode == 42 || (keyCode >= 48 && keyCode <= 57) ||
                        (keyCode >= 65 && keyCode <= 90) || (keyCode >= 97 && keyCode <= 122);
    if (!listed || (shiftMask & (kCtrlKey | kAltKey))) return;
    TxtLast.assign(1, UpperCase(static_cast<char>(keyCode)));
}

void WordSearch::ClickNumber(int index) {
    if (index < 0 || index >= kSearchBoxes) return;
    SearchLength = index + 1;
    AllLengths = false;
    ShowLength(" " + std::to_string(index + 1));
}

void WordSearch::ClickAll() {
    AllLengths = true;
    ShowLength("All");
}

void WordSearch::ClickClear() {
    for (std::string& box : TxtFind) box.clear();
    ShowLength("All");
    AllLengths = true;
    form.SearchPattern = kNoLetters;
    TxtLast.clear();
}

void WordSearch::ClickSearch() {
    if (form.SearchPattern != kNoLetters) {
        LetterSearch();
    } else if (!TxtLast.empty()) {
        SearchByEnding();
    } else if (!AllLengths) {
        SearchByLength();
    }
}

void WordSearch::LetterSearch() {
    const bool endingGiven = !TxtLast.empty();
    KnownPositions.fill(0);
    KnownLetters.fill(0);
    // Letters beyond the chosen length are ignored.
    const int span = AllLengths ? kSearchBoxes : SearchLength;
    int known = 0;
    for (int p = 1; p <= span && p <= static_cast<int>(form.SearchPattern.size()); ++p) {
        const char c = form.SearchPattern[static_cast<std::size_t>(p - 1)];
        if (c == '*') continue;
        ++known;
        KnownPositions[static_cast<std::size_t>(known)] = p;
        KnownLetters[static_cast<std::size_t>(known)] = c;
    }
    // The known letters in locals, for the loop over the whole list.
    std::array<int, kSearchBoxes + 1> positions = KnownPositions;
    std::array<char, kSearchBoxes + 1> letters = KnownLetters;
    const bool allLengths = AllLengths;
    const int searchLength = SearchLength;
    // An ending of other than one character is the last character of no word.
    const bool endingOk = TxtLast.size() == 1;
    const char ending = endingOk ? TxtLast[0] : '\0';
    std::vector<FoundWord> found;
    const ListItems& list = form.List1;
    const int count = list.Count();
    // Without trailing blanks in the list, a size is a length.
    const bool sizeIsLength = !list.AnyEndsInBlank();
    // Words of the wrong size for the chosen length are skipped without reading their texts.
    auto wrongSize = [&](std::size_t size) {
        const int n = static_cast<int>(size);
        return !allLengths && (n < searchLength || (sizeIsLength && n != searchLength));
    };
    for (int j = 0; j < count; ++j) {
        const std::string_view text = list.Text(j);
        std::size_t size = text.size();
        if (wrongSize(size)) continue;
        while (size > 0 && text[size - 1] == ' ') --size;  // blanks at the end do not count
        const int length = static_cast<int>(size);
        if (!allLengths && length != searchLength) continue;
        // A word of length L is tested against its first L known letters only.
        const int tested = length < known ? length : known;
        bool fits = true;
        for (int k = 1; k <= tested; ++k) {
            const int p = positions[static_cast<std::size_t>(k)];
            if (p > length ||
                text[static_cast<std::size_t>(p - 1)] != letters[static_cast<std::size_t>(k)]) {
                fits = false;
                break;
            }
        }
        if (!fits) continue;
        if (endingGiven && (!endingOk || size == 0 || text[size - 1] != ending)) continue;
        found.push_back({j, static_cast<std::uint32_t>(size)});
    }
    form.ShowFound(found);
}

// Words are taken as they stand, blanks at their end included. A chosen length of 20
// limits nothing here.
void WordSearch::SearchByEnding() {
    const bool lengthCounts = !AllLengths && SearchLength != kSearchBoxes;
    const std::size_t searchLength = static_cast<std::size_t>(SearchLength);
    // An ending of other than one character is the last character of no word.
    const bool endingOk = TxtLast.size() == 1;
    const char ending = endingOk ? TxtLast[0] : '\0';
    std::vector<FoundWord> found;
    const ListItems& list = form.List1;
    const int count = endingOk ? list.Count() : 0;
    for (int j = 0; j < count; ++j) {
        const std::string_view w = list.Text(j);
        if (lengthCounts && w.size() != searchLength) continue;
        if (!w.empty() && w.back() == ending)
            found.push_back({j, static_cast<std::uint32_t>(w.size())});
    }
    form.ShowFound(found);
}

void WordSearch::SearchByLength() {
    const std::size_t searchLength = static_cast<std::size_t>(SearchLength);
    std::vector<FoundWord> found;
    const ListItems& list = form.List1;
    const int count = list.Count();
    for (int j = 0; j < count; ++j)
        if (list.Text(j).size() == searchLength)
            found.push_back({j, static_cast<std::uint32_t>(searchLength)});
    form.ShowFound(found);
}

}  // namespace tg
