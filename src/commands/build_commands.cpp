#include "commands/build_commands.h"

#include <map>

#include "commands/puzzle_commands.h"
#include "model/sorted_list.h"
#include "model/undo_commands.h"
#include "platform/windows1252.h"

namespace tg {
namespace {

// The clue of the list's item i.
std::string_view ClueOf(const MainForm& form, int i) {
    return form.ListClues[static_cast<std::size_t>(form.List1.ItemData(i))];
}

}  // namespace

bool AllWordsOffered(const MainForm& form) {
    return form.List1.Count() > 0 && form.List1.Count() <= kMaxListForAllWords;
}

std::string PlacedMessage(const BuildReport& report) {
    return "Placed " + std::to_string(report.placed) + " of " + std::to_string(report.offered) +
           " words.";
}

std::vector<BuildCandidate> BuildCandidates(const MainForm& form, const BuildRequest& request,
                                            std::vector<std::string>& notInList) {
    std::vector<BuildCandidate> candidates;
    const ListItems& list = form.List1;
    if (request.allWords) {
        for (int i = 0; i < list.Count(); ++i)
            candidates.push_back({std::string(list.Text(i)), std::string(ClueOf(form, i))});
        return candidates;
    }
    // The list's words by their capitals, the first of equal ones.
    std::map<std::string, int> byCapitals;
    for (int i = 0; i < list.Count(); ++i) {
        std::string key(TrimRight(list.Text(i)));
        ToCapitals(key.data(), key.size());
        byCapitals.emplace(std::move(key), i);
    }
    std::size_t start = 0;
    while (start <= request.namedWords.size()) {
        std::size_t end = request.namedWords.find_first_of("\r\n", start);
        if (end == std::string::npos) end = request.namedWords.size();
        const std::string named(
            Trim(std::string_view(request.namedWords).substr(start, end - start)));
        start = end + 1;
        if (named.empty()) continue;
        std::string key = named;
        ToCapitals(key.data(), key.size());
        const auto found = byCapitals.find(key);
        if (found == byCapitals.end()) {
            notInList.push_back(named);
            continue;
        }
        candidates.push_back(
            {std::string(list.Text(found->second)), std::string(ClueOf(form, found->second))});
    }
    return candidates;
}

BuildReport BuildPuzzleCommand(MainForm& form, const BuildRequest& request,
                               ProgressReports& progress) {
    BuildReport report;
    std::vector<std::string> notInList;
    const std::vector<BuildCandidate> candidates = BuildCandidates(form, request, notInList);
    if (!request.keepWords && request.askBeforeEmptying && !PuzzlePromptAllowsGoingOn(form))
        return report;
    // The build is worked out on the puzzle as it will stand, before anything changes, so that a
    // cancelled build leaves the grid as it was.
    Puzzle start = form.puzzle;
    if (!request.keepWords) {
        start.WordCount = 0;
        for (int n = 1; n <= kSquares; ++n) start.Cells[n].Letter = ' ';
    }
    BuildResult result;
    {
        const auto reporter = progress.Start(kBuildTitle);
        form.SetHourglass(true);
        BuildOptions options{request.work, [&](int done, int total) {
                                 return reporter->Advance(static_cast<std::size_t>(done),
                                                          static_cast<std::size_t>(total));
                             }};
        result = BuildPuzzle(start, candidates, request.seed, options);
        form.SetHourglass(false);
    }
    if (result.cancelled) return report;
    std::vector<BuiltWord> words;
    for (const BuildPlacement& p : result.placements)
        words.push_back({p.word, p.clue, p.start, p.across});
    report.placed = static_cast<int>(words.size());
    report.offered =
        static_cast<int>(result.placements.size() + result.leftOut.size() + notInList.size());
    for (const LeftOutWord& left : result.leftOut)
        report.leftOut.push_back(
            {Windows1252ToUtf8(left.word), std::string(LeftOutText(left.reason))});
    for (const std::string& named : notInList)
        report.leftOut.push_back({Windows1252ToUtf8(named), " is not in the word list."});
    if (words.empty() && request.keepWords) return report;
    report.built = PlaceBuild(form, !request.keepWords, std::move(words));
    return report;
}

BuildReport AnotherLayoutCommand(MainForm& form, BuildRequest& request, ProgressReports& progress) {
    if (form.History.CanUndo() && form.History.UndoStep().kind == EditStep::Kind::kBuild)
        UndoCommand(form);
    ++request.seed;
    request.askBeforeEmptying = false;
    return BuildPuzzleCommand(form, request, progress);
}

}  // namespace tg
