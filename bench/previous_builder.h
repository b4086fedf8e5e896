#pragma once

// Build Puzzle as it stood before theme words were joined through the fill and the search
// restarted: kept to measure the builder against, apart from the code under test.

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

// The work of one build is counted in units: a square whose places are looked for, a place
// tested against the grid, a block of 64 words of the index examined at once, a word written
// again into a layout, a word of the list read. The same puzzle, list, seed and work give the same
// result on any machine. This default builds a list of 40 words in a fraction of a second.
inline constexpr std::int64_t kDefaultBuildWork = 6'000'000;

// Progress is reported at most this many units apart, from the first unit on; a cancel is
// honoured at the next report.
inline constexpr std::int64_t kProgressEvery = 1000;

struct BuildOptions {
    // Units the arrangement may take: when they are used up, the best layout found so far is
    // returned. Reading the list (one unit a word when it is read, when it is indexed and when
    // the result accounts for it) comes on top, so that the same words are arranged the same
    // whatever else the list holds; so do the words without a clue and the two-letter words,
    // which get a twentieth more each to be fitted in after the others.
    std::int64_t work = kDefaultBuildWork;
    // Called with the units done and the whole, at most kProgressEvery units apart from the
    // first unit on; returning false cancels the build.
    std::function<bool(std::int64_t done, std::int64_t total)> progress;
    // Words placed before those of the list (the theme): the build places every one that a
    // build of these words alone, with the same seed and work, places; the list's words fill
    // the grid around them.
    std::vector<BuildCandidate> theme;
};

struct BuildResult {
    // In the order they are to be placed: each one crosses a word placed before it (the first
    // word of an empty puzzle excepted). The theme's words come first.
    std::vector<BuildPlacement> placements;
    // Every distinct word of the theme and then of the list that is not placed, in their order,
    // with its reason; a word of the list that is a theme word is the theme's.
    std::vector<LeftOutWord> leftOut;
    bool cancelled = false;     // a cancelled build places nothing and leaves nothing out
    std::int64_t workDone = 0;  // units counted, reading the list included
};

// Chooses words of the list and places for them so that placing each in turn at its square in
// its direction passes the checks of placing, every run of two or more letters of the grid is
// one placed word, and the words form one block with those of the puzzle. Words are taken as
// placing takes them: without trailing blanks, case for case; a word repeated in the list is
// taken once, with its first clue. Prefers more words of three or more letters, then more
// letters in the grid, then fewer words of two letters, then a denser block. Words with a clue
// are placed before words without one, and two-letter words only where no longer word fits.
BuildResult BuildPuzzle(const Puzzle& puzzle, const std::vector<BuildCandidate>& words,
                        std::uint32_t seed, const BuildOptions& options = {});

}  // namespace tg::previous
