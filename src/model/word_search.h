#pragma once

#include <array>
#include <string>

#include "model/main_form.h"

namespace tg {

inline constexpr int kSearchBoxes = 20;
inline constexpr int kShiftKey = 1;
inline constexpr int kCtrlKey = 2;
inline constexpr int kAltKey = 4;

// Whether a key of this virtual-key code types nothing into a text box: Shift, Ctrl, Alt,
// Tab, Enter, Escape, the lock keys, the movement keys, Insert, Print, the function keys, and
// keys without a code (0).
bool KeyTypesNothing(int keyCode);

// KeyPress of the search window's boxes: control characters other than Backspace (Ctrl with
// a letter: select all, copy, paste, cut, undo; Enter; Escape) are dropped, so that no
// shortcut changes a box behind the KeyUp rules. Every other character is typed.
int KeyPressSearchBox(int code);

// The word search window FrmSearch without its widgets. It lives as long as the window: its
// close box destroys both, while SearchPattern, the results in List2 and FoundClues stay in
// the main form. The searches read the main window's List1 and ListClues and fill its List2
// and FoundClues.
class WordSearch {
  public:
    explicit WordSearch(MainForm& form);

    MainForm& form;
    bool AllLengths = true;  // no length chosen
    int SearchLength = 0;    // the chosen length, 1 to 20; 0 until a length is first chosen
    // Entries 1 to 20: the positions of the known letters in rising order, 0 where they
    // end, and the letter of each.
    std::array<int, kSearchBoxes + 1> KnownPositions{};
    std::array<char, kSearchBoxes + 1> KnownLetters{};

    // What the window's controls show; the window writes the user's typing back here.
    std::array<std::string, kSearchBoxes> TxtFind;
    std::string TxtLast;
    std::string LblLength;

    void Load();
    // KeyUp of letter box `index` and of the ending box, with the shift state (1 Shift,
    // 2 Ctrl, 4 Alt). A key released with Ctrl or Alt held was a shortcut and typed nothing.
    void KeyUpFind(int index, int keyCode, int shiftMask);
    void KeyUpLast(int keyCode, int shiftMask);
    void ClickNumber(int index);
    void ClickAll();
    void ClickClear();
    // Runs the letter search, SearchByEnding or SearchByLength by what is given; with no
    // letter, no ending and all lengths it runs none and List2 and FoundClues keep the
    // results of the last search.
    void ClickSearch();
    void SearchByEnding();
    void SearchByLength();

  private:
    void LetterSearch();
    void RebuildPattern();
    void ShowLength(const std::string& choice);
};

}  // namespace tg
