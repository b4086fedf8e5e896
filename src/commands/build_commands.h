#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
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
};

// A word a build left out (UTF-8) and what is said of it: "is in the puzzle already".
struct BuildLeftOut {
    std::string word;
    std::string reason;
    bool operator==(const BuildLeftOut&) const = default;
};

// What a build did.
struct BuildReport {
    bool built = false;      // the grid took the build as one step of the undo history
    bool cancelled = false;  // the user cancelled: nothing changed
    std::uint32_t seed = 1;  // the layout made
    std::uint64_t step = 0;  // the serial of the history's step it made
    // The words asked for, and how many went in: every distinct word of the list (allWords), or
    // the words typed (each once, however often and however spelled).
    bool allWords = false;
    int offered = 0;
    int placed = 0;
    // With the fill: the list's words besides those typed, and how many went in.
    bool fill = false;
    int fromList = 0;
    int fromListPlaced = 0;
    // Each typed word left out with its reason, in the order typed; a word typed more than once
    // is said once, with how often it was named when it went in.
    std::vector<BuildLeftOut> leftOut;
    // Kept to build around the words in the grid, nothing could be added.
    bool nothingAdded = false;
};

// Whether a build may take all the words of the list: a list that holds some.
bool AllWordsOffered(const MainForm& form);

// "Placed 19 of 20 words (layout 3).", "Placed 5 of 6 words you typed and 96 from the list
// (layout 1).", "Placed 1 of 1 word (layout 1)."; the layout is named only when one was made,
// and a build that could add nothing to the grid says so.
std::string PlacedMessage(const BuildReport& report);
// The words of the list that are not placed, counted, not named: "63627 words of the list did
// not go in."; empty when none is left out or the words were typed without the fill.
std::string ListLeftOutMessage(const BuildReport& report);
// A word left out as the window shows it: "HORSE is named 3 times."
std::string LeftOutLine(const BuildLeftOut& left);
// A word left out as the command line writes it to standard error: "HORSE: is named 3 times".
std::string LeftOutErrorLine(const BuildLeftOut& left);
inline constexpr const char* kBuildCancelled = "Cancelled: the grid is as it was.";
inline constexpr const char* kTypeTheWords = "Type the words to build, one a line.";

// A word typed into the build window, each once: names that fold to the same word (as the
// import folds: accents, case, blanks, hyphens and apostrophes) are one word.
struct TypedWord {
    std::string name;  // as first typed, Windows-1252
    int times = 0;     // how often it was named
    int item = -1;     // the list's item it names, or -1 when the list has none
};

// The words of a request with their clues from the list.
struct BuildWords {
    // Every word of the list, or (typed words without the fill) the list's word of each typed
    // word that the list holds.
    std::vector<BuildCandidate> words;
    // With the fill: the list's word of each typed word, placed first; `words` is then the
    // whole list.
    std::vector<BuildCandidate> theme;
    std::vector<TypedWord> typed;
};

// Finds the list's word for each typed name: the word spelt exactly so, else the word it folds
// to (a word of capitals and digits first). `tick` is called once a word read, of the list and
// of the names; returning false cancels, and nothing is returned.
std::optional<BuildWords> WordsToBuild(const MainForm& form, const BuildRequest& request,
                                       const std::function<bool()>& tick = {});

// Edit, Build Puzzle: arranges the words into the grid around the words already there, or
// into an emptied grid (after the puzzle prompt when the puzzle has unsaved changes), and
// places them as one step of the undo history. A build that takes long shows progress and can
// be cancelled; a cancelled build, prompt or refused list leaves the grid as it was.
BuildReport BuildPuzzleCommand(MainForm& form, const BuildRequest& request,
                               ProgressReports& progress);

// Whether the last step of the history is the build that made the step `step`.
bool IsLastStep(const MainForm& form, std::uint64_t step);

// Another Layout: while the last step of the history is the build `step`, builds the request
// (with its seed) on the grid as it stood before that build, without asking again, and places
// it as a step of its own, so that undo brings the layout before back. A cancelled or empty
// build changes nothing; so does a `step` that is no longer the last.
BuildReport AnotherLayoutCommand(MainForm& form, const BuildRequest& request, std::uint64_t step,
                                 ProgressReports& progress);

// The Build Puzzle window's state between its builds, kept while it is closed: the result of
// the last build, the steps of the history its builds made and the seed that comes next.
class BuildSession {
  public:
    // Build: the request with the first layout; a request of typed words with none typed only
    // asks for them.
    void Build(MainForm& form, BuildRequest request, ProgressReports& progress);
    // Another Layout: the request with the next layout, when CanBuildAnotherLayout.
    void AnotherLayout(MainForm& form, BuildRequest request, ProgressReports& progress);
    // While the last step of the history is one of this session's builds.
    bool CanBuildAnotherLayout(const MainForm& form) const;

    // The last build's result line, empty before the first; its words left out, with the count
    // of the list's words left out last.
    const std::string& result() const { return result_; }
    const std::vector<std::string>& details() const { return details_; }
    // What the last command said beside the result: a cancel, or that words must be typed.
    const std::string& note() const { return note_; }
    std::uint32_t nextSeed() const { return nextSeed_; }

  private:
    void Show(const BuildReport& report);

    std::unordered_set<std::uint64_t> steps_;  // the history's steps this session made
    std::uint32_t nextSeed_ = 2;
    std::string result_;
    std::vector<std::string> details_;
    std::string note_;
};

}  // namespace tg
