#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/main_form.h"
#include "model/puzzle_builder.h"
#include "platform/progress.h"

namespace tg {

inline constexpr const char* kBuildTitle = "Build Puzzle";

// What the build window asks for.
struct BuildRequest {
    bool allWords = true;    // every word of the list, else the named words
    std::string namedWords;  // one a line, Windows-1252; each looked up in the list
    // With named words: they are placed first, and the rest of the grid is filled from the list.
    bool fill = false;
    bool keepWords = true;  // build around the words in the grid, else empty it first
    std::uint32_t seed = 1;
    std::int64_t work = kDefaultBuildWork;
    // Whether emptying a changed puzzle asks the puzzle prompt first (Another Layout has asked).
    bool askBeforeEmptying = true;
};

// A word a build left out (UTF-8, as given) and why, as the sentence that follows the word:
// " is in the puzzle already.".
struct BuildLeftOut {
    std::string word;
    std::string reason;
    bool operator==(const BuildLeftOut&) const = default;
};

// What a build did.
struct BuildReport {
    bool built = false;  // the grid took the build as one step of the undo history
    int placed = 0;
    int offered = 0;  // the distinct words asked for
    std::vector<BuildLeftOut> leftOut;
};

// Whether a build may take all the words of the list: a list that holds some.
bool AllWordsOffered(const MainForm& form);

// "Placed K of N words."
std::string PlacedMessage(const BuildReport& report);

// The words of a request with their clues from the list.
struct BuildWords {
    // Every word of the list, or each named word as the list holds it (found without regard to
    // case, each once however often it is named).
    std::vector<BuildCandidate> words;
    // With fill: the named words, placed first; `words` is then the whole list.
    std::vector<BuildCandidate> theme;
    // A name is counted once however often it is typed, case for case: "horse" and "HORSE" are
    // two names of the list's one word, which goes to the build once; here are the later names,
    // each with the word as the list holds it.
    std::vector<std::pair<std::string, std::string>> sameWord;
    std::vector<std::string> notInList;  // named words the list does not hold, each once
};

// `tick` is called once a word read, of the list and of the names; returning false cancels,
// and nothing is returned.
std::optional<BuildWords> WordsToBuild(const MainForm& form, const BuildRequest& request,
                                       const std::function<bool()>& tick = {});

// Edit, Build Puzzle: arranges the words into the grid around the words already there, or
// into an emptied grid (after the puzzle prompt when the puzzle has unsaved changes), and
// places them as one step of the undo history. A build that takes long shows progress and can
// be cancelled; a cancelled build, prompt or refused list leaves the grid as it was.
BuildReport BuildPuzzleCommand(MainForm& form, const BuildRequest& request,
                               ProgressReports& progress);

// Another Layout: takes the build just made back, when it is the last step, and builds the
// request (what the window shows now) again with the seed after the request's, without asking
// again.
BuildReport AnotherLayoutCommand(MainForm& form, BuildRequest& request, ProgressReports& progress);

}  // namespace tg
