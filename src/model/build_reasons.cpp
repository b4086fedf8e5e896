/*
 * Turns the reasons a word was left out of a built puzzle into text, and judges from a word alone
 * whether it could ever be placed. UnplaceableReason tests the characters first, then small
 * letters, then length, so a word is given only the first reason that applies. Its `detail` feeds
 * LeftOutText, which puts the offending byte back into the text.
 */
#include "model/build_reasons.h"

#include <algorithm>

#include "model/puzzle.h"

namespace tg {
namespace {

// Only ASCII letters and digits pass; any byte above 127 fails here and is sorted out by
// IsForeignLetter.
bool IsWordCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Whether the Windows-1252 character is a letter other than A to Z and a to z.
bool IsForeignLetter(char c) {
    // The cast keeps bytes above 127 in the range 128 to 255, where a signed char would make them
    // negative.
    const auto u = static_cast<unsigned char>(c);
    switch (u) {
        case 0x83:  // ƒ
        case 0x8A:  // Š
        case 0x8C:  // Œ
        case 0x8E:  // Ž
        case 0x9A:  // š
        case 0x9C:  // œ
        case 0x9E:  // ž
        case 0x9F:  // Ÿ
        case 0xAA:  // ª
        case 0xB5:  // µ
        case 0xBA:  // º
            return true;
        default:
            // À to ÿ, but for × and ÷.
            return u >= 0xC0 && u != 0xD7 && u != 0xF7;
    }
}

}  // namespace

std::string LeftOutText(LeftOutReason reason, int detail) {
    switch (reason) {
        case LeftOutReason::kNotInList:
            return "is not in the word list";
        case LeftOutReason::kNamedAgain:
            return "is named " + std::to_string(detail) + " times";
        case LeftOutReason::kNotLettersOrDigits:
            return "holds a character other than a letter or a digit";
        case LeftOutReason::kForeignLetter:
            // `detail` carries the byte as 0 to 255; casting back to char gives the same single
            // Windows-1252 byte.
            return "holds " + std::string(1, static_cast<char>(detail)) +
                   ", which the grid cannot hold";
        case LeftOutReason::kSmallLetters:
            return "has small letters, which the grid shows as capitals: the puzzle check would "
                   "not know the word";
        case LeftOutReason::kTooShort:
            return "has fewer than two letters";
        case LeftOutReason::kTooLong:
            return "is longer than a row of the grid";
        case LeftOutReason::kAlreadyPlaced:
            return "is in the puzzle already";
        case LeftOutReason::kNoClue:
            return "has no clue, and the words with a clue went in first";
        case LeftOutReason::kSharesNoLetter:
            return "shares no letter with the other words";
        case LeftOutReason::kNoPlace:
            return "found no place among the other words";
        case LeftOutReason::kPuzzleFull:
            return "did not go in: the puzzle holds " + std::to_string(kMaxPlacedWords) + " words";
    }
    // Reached only for a value outside the enumerators, which yields an empty string.
    return {};
}

bool UnplaceableReason(std::string_view word, LeftOutReason& reason, int& detail) {
    // Only the first odd character decides: "A-É" reports the hyphen as a mark, though É follows
    // it.
    const auto odd = std::find_if_not(word.begin(), word.end(), IsWordCharacter);
    if (odd != word.end()) {
        const bool letter = IsForeignLetter(*odd);
        reason = letter ? LeftOutReason::kForeignLetter : LeftOutReason::kNotLettersOrDigits;
        detail = letter ? static_cast<unsigned char>(*odd) : 0;
        return true;
    }
    detail = 0;
    // Small letters come before length, so "a" reports kSmallLetters. An empty word passes both
    // tests and ends as kTooShort.
    if (std::any_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) {
        reason = LeftOutReason::kSmallLetters;
    } else if (word.size() < 2) {
        reason = LeftOutReason::kTooShort;
    } else if (word.size() > static_cast<std::size_t>(kColumns)) {
        reason = LeftOutReason::kTooLong;
    } else {
        // `reason` is left untouched here; `detail` was already set to 0.
        return false;
    }
    return true;
}

}  // namespace tg
