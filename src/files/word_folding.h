#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tg {

// Why a word cannot be stored.
enum class FoldResult {
    kStored,
    kForeignLetter,  // a letter of another script, which has no A to Z letter
    kNothingLeft,    // only blanks, marks and punctuation
    kTooLong,        // more than 20 characters once folded
};

// A word of UTF-8 text as placing expects it: the letters A to Z as capitals and the digits;
// accented Latin letters folded to their base letters (É to E, Ø to O, Ł to L, ß to SS, Æ to
// AE); blanks, hyphens, apostrophes and every other mark or symbol left out. Appends the word
// to out only when it can be stored; a broken UTF-8 sequence counts as a foreign letter.
FoldResult FoldWord(std::string_view utf8, std::string& out);

}  // namespace tg
