#include "commands/build_commands.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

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
    return form.List1.Count() > 0;
}

std::string PlacedMessage(const BuildReport& report) {
    return "Placed " + std::to_string(report.placed) + " of " + std::to_string(report.offered) +
           " words.";
}

std::optional<BuildWords> WordsToBuild(const MainForm& form, const BuildRequest& request,
                                       const std::function<bool()>& tick) {
    BuildWords out;
    const ListItems& list = form.List1;
    auto read = [&] { return !tick || tick(); };
    if (request.allWords || request.fill) {
        out.words.reserve(static_cast<std::size_t>(list.Count()));
        for (int i = 0; i < list.Count(); ++i) {
            if (!read()) return std::nullopt;
            out.words.push_back({std::string(list.Text(i)), std::string(ClueOf(form, i))});
        }
        if (request.allWords) return out;
    }
    // The list's words by their capitals, the first of equal ones.
    std::unordered_map<std::string, int> byCapitals;
    byCapitals.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) {
        if (!read()) return std::nullopt;
        std::string key(TrimRight(list.Text(i)));
        ToCapitals(key.data(), key.size());
        byCapitals.emplace(std::move(key), i);
    }
    std::vector<BuildCandidate>& named = request.fill ? out.theme : out.words;
    std::unordered_set<std::string> seen;  // the names met, as typed
    std::unordered_set<int> taken;         // the list's words named so far
    std::size_t start = 0;
    while (start <= request.namedWords.size()) {
        if (!read()) return std::nullopt;
        std::size_t end = request.namedWords.find_first_of("\r\n", start);
        if (end == std::string::npos) end = request.namedWords.size();
        const std::string name(
            Trim(std::string_view(request.namedWords).substr(start, end - start)));
        start = end + 1;
        if (name.empty()) continue;
        if (!seen.insert(name).second) continue;
        std::string key = name;
        ToCapitals(key.data(), key.size());
        const auto found = byCapitals.find(key);
        if (found == byCapitals.end()) {
            out.notInList.push_back(name);
            continue;
        }
        if (!taken.insert(found->second).second) {
            out.sameWord.emplace_back(name, TrimRight(list.Text(found->second)));
            continue;
        }
        named.push_back(
            {std::string(list.Text(found->second)), std::string(ClueOf(form, found->second))});
    }
    return out;
}

BuildReport BuildPuzzleCommand(MainForm& form, const BuildRequest& request,
                               ProgressReports& progress) {
    BuildReport report;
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
    std::optional<BuildWords> words;
    {
        const auto reporter = progress.Start(kBuildTitle);
        form.SetHourglass(true);
        // Reading the words reports as the build does, from the first word on; the build's
        // units follow.
        std::int64_t read = 0;
        const std::int64_t toRead =
            form.List1.Count() * (!request.allWords && request.fill ? 2 : 1) +
            (request.allWords
                 ? 0
                 : 1 + std::count(request.namedWords.begin(), request.namedWords.end(), '\n'));
        words = WordsToBuild(form, request, [&] {
            if (read++ % kProgressEvery != 0) return true;
            return reporter->Advance(static_cast<std::size_t>(read),
                                     static_cast<std::size_t>(toRead + request.work));
        });
        if (words) {
            BuildOptions options;
            options.work = request.work;
            options.theme = words->theme;
            options.progress = [&](std::int64_t done, std::int64_t total) {
                return reporter->Advance(static_cast<std::size_t>(read + done),
                                         static_cast<std::size_t>(read + total));
            };
            result = BuildPuzzle(start, words->words, request.seed, options);
        }
        form.SetHourglass(false);
    }
    if (!words || result.cancelled) return report;
    std::vector<BuiltWord> built;
    for (const BuildPlacement& p : result.placements)
        built.push_back({p.word, p.clue, p.start, p.across});
    report.placed = static_cast<int>(built.size());
    report.offered = static_cast<int>(result.placements.size() + result.leftOut.size() +
                                      words->sameWord.size() + words->notInList.size());
    // A fill draws on the list as it needs: the window names only the named words left out.
    std::unordered_set<std::string_view> named;
    if (request.fill) {
        for (const BuildCandidate& c : words->theme) named.insert(TrimRight(c.word));
    }
    for (const LeftOutWord& left : result.leftOut) {
        if (request.fill && !named.contains(left.word)) continue;
        report.leftOut.push_back(
            {Windows1252ToUtf8(left.word), std::string(LeftOutText(left.reason))});
    }
    // A second name of a word shares its fate: in the puzzle already once the word is placed,
    // else left out for the word's reason.
    std::unordered_map<std::string_view, LeftOutReason> reasons;
    if (!words->sameWord.empty()) {
        for (const LeftOutWord& left : result.leftOut) reasons.emplace(left.word, left.reason);
    }
    for (const auto& [name, word] : words->sameWord) {
        const auto reason = reasons.find(word);
        report.leftOut.push_back(
            {Windows1252ToUtf8(name),
             std::string(LeftOutText(reason == reasons.end() ? LeftOutReason::kAlreadyPlaced
                                                             : reason->second))});
    }
    for (const std::string& name : words->notInList)
        report.leftOut.push_back({Windows1252ToUtf8(name), " is not in the word list."});
    if (built.empty() && request.keepWords) return report;
    report.built = PlaceBuild(form, !request.keepWords, std::move(built));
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
