#pragma once

// Build Puzzle as it stood before its words were indexed, kept to measure the builder against:
// it tries every word at every place, and always finishes its first arrangement.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/puzzle.h"

namespace tg::previous {

// Build Puzzle: arranges words of a list into the grid around the words already there.

// A word offered to the builder with the clue it is to be placed with (Latin-1 texts).
struct BuildCandidate {
    std::string word;
    std::string clue;
};

// One word to place: its text without trailing blanks, its clue, its first square (1 to 300)
// and its direction.
struct BuildPlacement {
    std::string word;
    std::string clue;
    int start = 1;
    bool across = true;
    bool operator==(const BuildPlacement&) const = default;
};

// Why a word of the list is not among the placements.
enum class LeftOutReason {
    kNotLettersOrDigits,  // holds a character other than A-Z, a-z and 0-9
    kSmallLetters,        // holds small letters, which the puzzle check never finds in the grid
    kTooShort,            // empty, or a single character
    kTooLong,             // longer than a row of the grid
    kAlreadyPlaced,       // the puzzle holds it already
    kNoPlace,             // no place was found for it among the other words
    kPuzzleFull,          // the puzzle reached 149 words
};

struct LeftOutWord {
    std::string word;  // as given, without trailing blanks
    LeftOutReason reason;
    bool operator==(const LeftOutWord&) const = default;
};

// The reason as a sentence that follows the word ("CAT" + " is in the puzzle already.").
std::string_view LeftOutText(LeftOutReason reason);

// The work of one build is counted in placements evaluated: each place where a word was
// tested against the grid. The same puzzle, list, seed and work give the same result on any
// machine. This default builds a list of 40 words in a fraction of a second.
inline constexpr std::int64_t kDefaultBuildWork = 3'000'000;

struct BuildOptions {
    // Placements to evaluate. The first complete arrangement is always finished, however
    // small this is; the search for better ones stops when it is used up.
    std::int64_t work = kDefaultBuildWork;
    // Called now and then with the work done and the whole work, both in thousands of
    // placements; returning false cancels the build.
    std::function<bool(int done, int total)> progress;
};

struct BuildResult {
    // In the order they are to be placed: each one crosses a word placed before it (the first
    // word of an empty puzzle excepted).
    std::vector<BuildPlacement> placements;
    // Every distinct word of the list that is not placed, in list order, with its reason.
    std::vector<LeftOutWord> leftOut;
    bool cancelled = false;  // a cancelled build places nothing and leaves nothing out
};

// Chooses words of the list and places for them so that placing each in turn at its square in
// its direction passes the checks of placing, every run of two or more letters of the grid is
// one placed word, and the words form one block with those of the puzzle. Words are taken as
// placing takes them: without trailing blanks, case for case; a word repeated in the list is
// taken once, with its first clue. Prefers more words, then a denser block.
BuildResult BuildPuzzle(const Puzzle& puzzle, const std::vector<BuildCandidate>& words,
                        std::uint32_t seed, const BuildOptions& options = {});

}  // namespace tg::previous
