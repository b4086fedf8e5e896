#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/build_reasons.h"
#include "model/puzzle.h"

namespace tg {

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
    // returned; a build that holds every word (every word linked to the others through shared
    // letters) and stops finding better layouts ends before, and one that stalls short of them
    // starts again with what is left. Reading the list (one unit a word when it is read, when it
    // is indexed and when the result accounts for it) comes on top, so that the same words are
    // arranged the same whatever else the list holds; so do the words without a clue and the
    // two-letter words, which get a twentieth more each to be fitted in after the others.
    std::int64_t work = kDefaultBuildWork;
    // Called with the units done and the whole, at most kProgressEvery units apart from the
    // first unit on; returning false cancels the build.
    std::function<bool(std::int64_t done, std::int64_t total)> progress;
    // Words placed before those of the list (the theme), with a clue or without: first those
    // that cross each other, then every other one that a word of the list can cross, joined to
    // them through the fill; the list's words fill the grid around them.
    std::vector<BuildCandidate> theme;
};

struct BuildResult {
    // In the order they are to be placed: each one crosses a word placed before it (the first
    // word of an empty puzzle excepted). The theme's words that cross each other come first.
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

}  // namespace tg
