#include "model/word_search.h"

#include <vector>

#include "model/puzzle.h"

namespace tg {
namespace {

const std::string kNoLetters(kSearchBoxes, '*');

bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

// The found words and their clues. FoundClues is emptied at the start (two empty entries)
// and takes the clue of found word n at n; List2 is filled once at the end, so that a view
// showing it is reset once rather than told of every word.
class Results {
  public:
    explicit Results(MainForm& form) : form_(form) { form_.FoundClues.Reset(2); }
    void Add(std::string_view word, int item) {
        form_.FoundClues.Store(
            words_.size(), form_.ListClues[static_cast<std::size_t>(form_.List1.ItemData(item))]);
        words_.push_back({std::string(word), 0});
    }
    void Show() {
        form_.List2Index = -1;
        form_.List2.Assign(std::move(words_));
    }

  private:
    MainForm& form_;
    std::vector<ListItems::Item> words_;
};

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
// leaves the box empty.
void WordSearch::KeyUpFind(int index, int keyCode, int shiftMask) {
    if (index < 0 || index >= kSearchBoxes) return;
    std::string& box = TxtFind[static_cast<std::size_t>(index)];
    if (keyCode >= 'A' && keyCode <= 'Z') {
        if (shiftMask & (kCtrlKey | kAltKey)) return;
        box.assign(1, static_cast<char>(keyCode));
    } else if (KeyTypesNothing(keyCode)) {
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
    Results results(form);
    const ListItems& list = form.List1;
    for (int j = 0; j < list.Count(); ++j) {
        const std::string_view w = TrimRight(list.Text(j));
        const int length = static_cast<int>(w.size());
        if (!AllLengths && length != SearchLength) continue;
        // A word of length L is tested against its first L known letters only.
        bool fits = true;
        const int bound = length < kSearchBoxes ? length : kSearchBoxes;
        for (int k = 1; k <= bound; ++k) {
            const int p = KnownPositions[static_cast<std::size_t>(k)];
            if (p == 0) break;
            if (p > length ||
                w[static_cast<std::size_t>(p - 1)] != KnownLetters[static_cast<std::size_t>(k)]) {
                fits = false;
                break;
            }
        }
        if (!fits) continue;
        if (endingGiven && (TxtLast.size() != 1 || w.empty() || w.back() != TxtLast[0])) continue;
        results.Add(w, j);
    }
    results.Show();
}

// Words are taken as they stand, blanks at their end included. A chosen length of 20
// limits nothing here.
void WordSearch::SearchByEnding() {
    const bool lengthCounts = !AllLengths && SearchLength != kSearchBoxes;
    const bool oneCharacter = TxtLast.size() == 1;
    Results results(form);
    const ListItems& list = form.List1;
    for (int j = 0; j < list.Count(); ++j) {
        const std::string_view w = list.Text(j);
        if (lengthCounts && static_cast<int>(w.size()) != SearchLength) continue;
        if (oneCharacter && !w.empty() && w.back() == TxtLast[0]) results.Add(w, j);
    }
    results.Show();
}

void WordSearch::SearchByLength() {
    Results results(form);
    const ListItems& list = form.List1;
    for (int j = 0; j < list.Count(); ++j) {
        const std::string_view w = list.Text(j);
        if (static_cast<int>(w.size()) == SearchLength) results.Add(w, j);
    }
    results.Show();
}

}  // namespace tg
