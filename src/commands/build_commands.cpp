/*
 * Works out and places the builds of the Build Puzzle window. WordsToBuild turns the list and the
 * typed names into build candidates. Arrange runs BuildPuzzle on a copy of the puzzle made by
 * StartOf, under one progress report, and fills a BuildReport. Place then commits the words with
 * PlaceBuild as one step of the history. BuildPuzzleCommand starts from the grid as it stands, and
 * AnotherLayoutCommand from the snapshot taken before the last build step. BuildSession keeps the
 * serials of the steps it made and the next seed, and turns each report into message lines.
 */
#include "commands/build_commands.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "commands/puzzle_commands.h"
#include "files/list_import.h"
#include "files/word_folding.h"
#include "model/sorted_list.h"
#include "model/undo_commands.h"
#include "platform/windows1252.h"

namespace tg {
namespace {

// The clue of the list's item i.
std::string_view ClueOf(const MainForm& form, int i) {
    // ItemData of a row is the index into ListClues where that word's clue is kept.
    return form.ListClues[static_cast<std::size_t>(form.List1.ItemData(i))];
}

// The word as the import stores it (Windows-1252 in, capitals and digits out), and a word too
// long to store in capitals; empty when nothing is left of it.
void FoldedKey(std::string_view text, std::string& key) {
    key.clear();
    // Text with no byte of 0x80 or above folds as it is; any other text is taken as Windows-1252
    // and converted to UTF-8 before FoldWord sees it.
    const bool ascii = std::all_of(text.begin(), text.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const FoldResult folded = ascii ? FoldWord(text, key) : FoldWord(Windows1252ToUtf8(text), key);
    // A word too long to fold still gets a key, its raw text in capitals, so that two such names
    // can still match each other.
    if (folded == FoldResult::kTooLong) {
        key = text;
        ToCapitals(key.data(), key.size());
    } else if (folded != FoldResult::kStored) {
        key.clear();
    }
}

// All characters must be A–Z or 0–9; empty text passes, since all_of over nothing holds.
bool CapitalsAndDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// A build worked out on `start` (the puzzle as it will stand before the build's words go in),
// before anything changes, so that a cancel leaves the grid as it was: the report and the
// words to place; nothing when cancelled.
std::optional<std::vector<BuiltWord>> Arrange(MainForm& form, const BuildRequest& request,
                                              const Puzzle& start, ProgressReports& progress,
                                              BuildReport& report) {
    // These are copied first, so that even a cancelled report carries the request's seed and
    // modes; fill counts only with typed words.
    report.seed = request.seed;
    report.allWords = request.allWords;
    report.fill = !request.allWords && request.fill;
    BuildResult result;
    std::optional<BuildWords> words;
    {
        const auto reporter = progress.Start(kBuildTitle);
        form.SetHourglass(true);
        // Reading the words reports as the build does, from the first word on; the build's
        // units follow.
        std::int64_t read = 0;
        // One unit per list word read, two with the fill (the list is read for the words and again
        // to match the names), plus one per typed line. For example, 100 list words with the fill
        // and "A\nB\nC" give 200 + 3 = 203 units, and request.work follows for the build.
        const std::int64_t toRead =
            form.List1.Count() * (!request.allWords && request.fill ? 2 : 1) +
            (request.allWords
                 ? 0
                 : 1 + std::count(request.namedWords.begin(), request.namedWords.end(), '\n'));
        words = WordsToBuild(form, request, [&] {
            // Only every kProgressEvery-th read reaches the reporter; the others go on. Because
            // read is post-incremented, the first call reports 1.
            if (read++ % kProgressEvery != 0) return true;
            return reporter->Advance(static_cast<std::size_t>(read),
                                     static_cast<std::size_t>(toRead + request.work));
        });
        if (words) {
            BuildOptions options;
            options.work = request.work;
            options.theme = words->theme;
            // The build's own progress is offset by the words read, so the bar carries on from
            // where reading stopped.
            options.progress = [&](std::int64_t done, std::int64_t total) {
                return reporter->Advance(static_cast<std::size_t>(read + done),
                                         static_cast<std::size_t>(read + total));
            };
            // BuildPuzzle works on `start`, a separate Puzzle, so form.puzzle stays as it was
            // until Place.
            result = BuildPuzzle(start, words->words, request.seed, options);
        }
        form.SetHourglass(false);
    }
    // A read cancelled through the tick leaves `words` empty. That and a cancelled build both end
    // in a cancelled report, with nothing placed.
    if (!words || result.cancelled) {
        report.cancelled = true;
        return std::nullopt;
    }
    std::vector<BuiltWord> built;
    for (const BuildPlacement& p : result.placements)
        built.push_back({p.word, p.clue, p.start, p.across});
    // Words that were left out for want of room: with the grid kept, nothing could be added.
    report.nothingAdded =
        built.empty() && request.keepWords && start.WordCount > 0 &&
        std::any_of(result.leftOut.begin(), result.leftOut.end(), [](const auto& l) {
            // These are the left-out reasons counted as want of room. The check matters only when
            // the grid was kept and already held words.
            return l.reason == LeftOutReason::kNoPlace || l.reason == LeftOutReason::kPuzzleFull ||
                   l.reason == LeftOutReason::kSharesNoLetter || l.reason == LeftOutReason::kNoClue;
        });
    // Every word BuildPuzzle saw is either placed or left out, so the sum is taken as the number
    // of distinct words offered.
    const int distinct = static_cast<int>(result.placements.size() + result.leftOut.size());
    if (request.allWords) {
        report.offered = distinct;
        report.placed = static_cast<int>(built.size());
        return built;
    }
    // Each typed word in turn: its fate is that of the list's word it names.
    std::unordered_set<std::string_view> placed;
    for (const BuildPlacement& p : result.placements) placed.insert(p.word);
    std::unordered_map<std::string_view, const LeftOutWord*> leftOut;
    for (const LeftOutWord& left : result.leftOut) leftOut.emplace(left.word, &left);
    int found = 0;
    for (const TypedWord& typed : words->typed) {
        // No list item matched this name, exactly or by folding, so it is reported as typed, with
        // the reason that it is not in the list.
        if (typed.item < 0) {
            report.leftOut.push_back(
                {Windows1252ToUtf8(typed.name), LeftOutText(LeftOutReason::kNotInList)});
            continue;
        }
        ++found;
        const std::string_view word = TrimRight(form.List1.Text(typed.item));
        if (placed.contains(word)) {
            ++report.placed;
            // A placed word named more than once still gets a line, as a note: HORSE typed 3 times
            // gives "HORSE is named 3 times.".
            if (typed.times > 1) {
                report.leftOut.push_back({Windows1252ToUtf8(word),
                                          LeftOutText(LeftOutReason::kNamedAgain, typed.times)});
            }
        } else if (const auto left = leftOut.find(word); left != leftOut.end()) {
            // A typed word that BuildPuzzle neither placed nor left out adds no line.
            report.leftOut.push_back(
                {Windows1252ToUtf8(word),
                 Windows1252ToUtf8(LeftOutText(left->second->reason, left->second->detail))});
        }
    }
    report.offered = static_cast<int>(words->typed.size());
    if (report.fill) {
        // For example, 100 distinct words with 5 typed ones found gives fromList 95. With 50
        // placed in all, 4 of them typed, fromListPlaced is 46.
        report.fromList = distinct - found;
        report.fromListPlaced = static_cast<int>(built.size()) - report.placed;
    }
    return built;
}

// The puzzle a build starts from: the grid as it stands, or emptied.
Puzzle StartOf(const Puzzle& puzzle, bool keepWords) {
    // Emptying sets WordCount to 0 and blanks cells 1 to kSquares; the cells are numbered from 1.
    Puzzle start = puzzle;
    if (!keepWords) {
        start.WordCount = 0;
        for (int n = 1; n <= kSquares; ++n) start.Cells[n].Letter = ' ';
    }
    return start;
}

// Places the build's words as a step of the history, unless it kept the grid and added
// nothing.
void Place(MainForm& form, const BuildRequest& request, std::vector<BuiltWord> built,
           std::optional<PuzzleSnapshot> from, BuildReport& report) {
    // A build that kept the grid and placed nothing makes no step, so the history is unchanged and
    // report.built stays false.
    if (built.empty() && request.keepWords) return;
    report.built = PlaceBuild(form, !request.keepWords, std::move(built), std::move(from));
    // The step's serial is kept so that Another Layout can later check that this build is still
    // the last step.
    if (report.built) report.step = form.History.UndoStep().serial;
}

}  // namespace

bool AllWordsOffered(const MainForm& form) {
    return form.List1.Count() > 0;
}

std::string PlacedMessage(const BuildReport& report) {
    std::string text = "Placed " + std::to_string(report.placed) + " of " +
                       Counted(static_cast<std::size_t>(report.offered), "word", "words");
    if (report.fill)
        text += " you typed and " + std::to_string(report.fromListPlaced) + " from the list";
    // This sentence ends before any layout is named, because a build that adds nothing made no
    // step.
    if (report.nothingAdded) return text + ": nothing can be added to the words in the grid.";
    if (report.built) text += " (layout " + std::to_string(report.seed) + ")";
    return text + ".";
}

std::string ListLeftOutMessage(const BuildReport& report) {
    // With the fill, left counts the list words besides those typed that did not go in; otherwise
    // offered minus placed. Typed words without the fill return empty, since each of them gets its
    // own line. Example: fromList 95 with 90 placed gives "5 more words of the list did not go
    // in.".
    const int left =
        report.fill ? report.fromList - report.fromListPlaced : report.offered - report.placed;
    if (!(report.fill || report.allWords) || left <= 0) return {};
    return std::to_string(left) + (report.fill ? " more " : " ") + (left == 1 ? "word" : "words") +
           " of the list did not go in.";
}

std::string LeftOutLine(const BuildLeftOut& left) {
    return left.word + " " + left.reason + ".";
}

std::string LeftOutErrorLine(const BuildLeftOut& left) {
    return left.word + ": " + left.reason;
}

std::optional<BuildWords> WordsToBuild(const MainForm& form, const BuildRequest& request,
                                       const std::function<bool()>& tick) {
    BuildWords out;
    const ListItems& list = form.List1;
    // With no tick given, reading is never cancelled.
    auto read = [&] { return !tick || tick(); };
    // The whole list becomes the words both for all words and for the fill; with all words there
    // are no names, so it returns here.
    if (request.allWords || request.fill) {
        out.words.reserve(static_cast<std::size_t>(list.Count()));
        for (int i = 0; i < list.Count(); ++i) {
            if (!read()) return std::nullopt;
            out.words.push_back({std::string(list.Text(i)), std::string(ClueOf(form, i))});
        }
        if (request.allWords) return out;
    }
    // The names typed, each once as typed, with how often, its folded form, and the list's
    // items spelt so and folding so.
    struct Name {
        std::string text;
        int times = 0;
        std::string key;
        int exact = -1;
        int folded = -1;
    };
    std::vector<Name> names;
    std::unordered_map<std::string, std::size_t> byText;
    std::unordered_map<std::string, std::vector<std::size_t>> byKey;
    std::size_t start = 0;
    // The `<=` test lets a last line with no line break be read; start = end + 1 then passes the
    // size. A "\r\n" pair yields an empty line between them, which is skipped, though every line
    // still ticks.
    while (start <= request.namedWords.size()) {
        if (!read()) return std::nullopt;
        std::size_t end = request.namedWords.find_first_of("\r\n", start);
        if (end == std::string::npos) end = request.namedWords.size();
        const std::string text(
            Trim(std::string_view(request.namedWords).substr(start, end - start)));
        start = end + 1;
        if (text.empty()) continue;
        // Names are merged by exact trimmed text, and times counts repeats. Only names with a
        // non-empty key go into byKey.
        const auto [at, added] = byText.emplace(text, names.size());
        if (added) {
            Name name{text, 0, {}, -1, -1};
            FoldedKey(text, name.key);
            if (!name.key.empty()) byKey[name.key].push_back(names.size());
            names.push_back(std::move(name));
        }
        ++names[at->second].times;
    }
    // One pass over the list: the first item spelt as a name, and the first item folding as it
    // does, one of capitals and digits before any other.
    std::string key;
    // With no names the pass is skipped. For example, with the list items "Cafe" then "CAFE" and
    // the name "café", folded moves from the first item to the second.
    for (int i = 0; i < list.Count() && !names.empty(); ++i) {
        if (!read()) return std::nullopt;
        const std::string_view text = TrimRight(list.Text(i));
        if (const auto same = byText.find(std::string(text)); same != byText.end()) {
            if (names[same->second].exact < 0) names[same->second].exact = i;
        }
        FoldedKey(text, key);
        const auto match = byKey.find(key);
        if (key.empty() || match == byKey.end()) continue;
        for (const std::size_t n : match->second) {
            int& folded = names[n].folded;
            if (folded < 0 ||
                (!CapitalsAndDigits(TrimRight(list.Text(folded))) && CapitalsAndDigits(text)))
                folded = i;
        }
    }
    // Names of one list word, or of no word but folding alike, are one typed word.
    std::unordered_map<std::string, std::size_t> typedBy;
    for (const Name& name : names) {
        // An exact spelling wins over a folded match.
        const int item = name.exact >= 0 ? name.exact : name.folded;
        // The prefixes "=" and "?" keep names matched to a list word apart from unmatched ones.
        // "horse" and "Horse" both finding HORSE make one TypedWord, which keeps the name first
        // typed and sums the times.
        const std::string group = item >= 0 ? "=" + std::string(TrimRight(list.Text(item)))
                                            : "?" + (name.key.empty() ? name.text : name.key);
        const auto [at, added] = typedBy.emplace(group, out.typed.size());
        if (added) out.typed.push_back({name.text, 0, item});
        out.typed[at->second].times += name.times;
    }
    // With the fill, the typed words go to theme, since `words` already holds the whole list;
    // without it they are the only words.
    std::vector<BuildCandidate>& named = request.fill ? out.theme : out.words;
    for (const TypedWord& typed : out.typed) {
        if (typed.item >= 0)
            named.push_back(
                {std::string(list.Text(typed.item)), std::string(ClueOf(form, typed.item))});
    }
    return out;
}

BuildReport BuildPuzzleCommand(MainForm& form, const BuildRequest& request,
                               ProgressReports& progress) {
    BuildReport report;
    report.seed = request.seed;
    // Only a build that empties the grid asks the puzzle prompt first; a refusal returns a
    // cancelled report and changes nothing.
    if (!request.keepWords && !PuzzlePromptAllowsGoingOn(form)) {
        report.cancelled = true;
        return report;
    }
    const Puzzle start = StartOf(form.puzzle, request.keepWords);
    std::optional<std::vector<BuiltWord>> built = Arrange(form, request, start, progress, report);
    // A first build has no earlier snapshot, so nullopt is passed as `from`.
    if (built) Place(form, request, std::move(*built), std::nullopt, report);
    return report;
}

bool IsLastStep(const MainForm& form, std::uint64_t step) {
    // A step of 0 is a report's default when nothing was built, so it never matches. The step must
    // also still be the last one and be a build, so any later edit or undo ends Another Layout.
    return step != 0 && form.History.CanUndo() && form.History.UndoStep().serial == step &&
           form.History.UndoStep().kind == EditStep::Kind::kBuild;
}

BuildReport AnotherLayoutCommand(MainForm& form, const BuildRequest& request, std::uint64_t step,
                                 ProgressReports& progress) {
    BuildReport report;
    report.seed = request.seed;
    if (!IsLastStep(form, step)) return report;
    // The grid as it stood before the build this one replaces.
    const EditStep& last = form.History.UndoStep();
    // When the last build itself replaced another, its `from` is the grid before the first build
    // of that chain, so each later layout starts from the same grid.
    const PuzzleSnapshot base = last.from ? *last.from : last.before;
    Puzzle before = form.puzzle;
    bool enabled = false;
    // The snapshot is restored into a copy of the current puzzle; the enabled flag it gives back
    // is not used.
    base.RestoreInto(before, enabled);
    const Puzzle start = StartOf(before, request.keepWords);
    std::optional<std::vector<BuiltWord>> built = Arrange(form, request, start, progress, report);
    // Unlike a first build, an empty layout is not placed, so the layout before stays in the grid.
    if (built && !built->empty()) Place(form, request, std::move(*built), base, report);
    return report;
}

void BuildSession::Build(MainForm& form, BuildRequest request, ProgressReports& progress) {
    // With no typed words only the note changes; the last result and its details stay shown.
    if (!request.allWords && IsBlankText(request.namedWords)) {
        note_ = kTypeTheWords;
        return;
    }
    // A first build always uses layout 1; AnotherLayout takes nextSeed_, which starts at 2.
    request.seed = 1;
    Show(BuildPuzzleCommand(form, request, progress));
}

void BuildSession::AnotherLayout(MainForm& form, BuildRequest request, ProgressReports& progress) {
    if (!CanBuildAnotherLayout(form)) return;
    if (!request.allWords && IsBlankText(request.namedWords)) {
        note_ = kTypeTheWords;
        return;
    }
    request.seed = nextSeed_;
    Show(AnotherLayoutCommand(form, request, form.History.UndoStep().serial, progress));
}

bool BuildSession::CanBuildAnotherLayout(const MainForm& form) const {
    // Only steps this session recorded count, so a build step it did not make never enables
    // Another Layout.
    return form.History.CanUndo() && steps_.contains(form.History.UndoStep().serial) &&
           IsLastStep(form, form.History.UndoStep().serial);
}

void BuildSession::Show(const BuildReport& report) {
    // A cancel leaves the result of the build before in place, as it leaves the grid.
    if (report.cancelled) {
        note_ = kBuildCancelled;
        return;
    }
    note_.clear();
    result_ = PlacedMessage(report);
    details_.clear();
    for (const BuildLeftOut& left : report.leftOut) details_.push_back(LeftOutLine(left));
    if (const std::string rest = ListLeftOutMessage(report); !rest.empty())
        details_.push_back(rest);
    // Only a build that made a step records it and moves the seed past the one just made: after
    // layout 3 comes 4.
    if (report.built) {
        steps_.insert(report.step);
        nextSeed_ = report.seed + 1;
    }
}

}  // namespace tg
