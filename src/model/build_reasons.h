#pragma once

#include <string>
#include <string_view>

namespace tg {

// Why a word asked of Build Puzzle is not among the words it placed: one table for the window
// and the command line.
enum class LeftOutReason {
    kNotInList,           // a typed name that no word of the list answers to
    kNamedAgain,          // a typed word named more than once; it goes in once
    kNotLettersOrDigits,  // holds a blank, a hyphen or another mark
    kForeignLetter,       // holds a letter other than A to Z (É, Ñ), which no square holds
    kSmallLetters,        // holds small letters, which the puzzle check never finds in the grid
    kTooShort,            // empty, or a single character
    kTooLong,             // longer than a row of the grid
    kAlreadyPlaced,       // the puzzle holds it already
    kNoClue,              // has no clue, and the words with a clue went in first
    kSharesNoLetter,      // no other word of the build, nor the grid, holds any of its letters
    kNoPlace,             // no place was found for it among the other words
    kPuzzleFull,          // the puzzle reached 149 words
};

struct LeftOutWord {
    std::string word;  // as given, without trailing blanks (Windows-1252)
    LeftOutReason reason;
    // kForeignLetter: the letter; kNamedAgain: how many times the word was named.
    int detail = 0;
    bool operator==(const LeftOutWord&) const = default;
};

// What is said of the word, to follow it (Windows-1252): "is in the puzzle already",
// "is named 3 times", "holds É, which the grid cannot hold". The window writes the word, a
// blank, this and a full stop; the command line the word, a colon, a blank and this.
std::string LeftOutText(LeftOutReason reason, int detail = 0);

// The reason a word of the list may not be placed at all, whatever the grid: a character
// other than A-Z, a-z and 0-9 (the first decides between a mark and a foreign letter), small
// letters, fewer than two characters, longer than a row. Nothing otherwise. The character
// named goes to `detail`.
bool UnplaceableReason(std::string_view word, LeftOutReason& reason, int& detail);

}  // namespace tg
