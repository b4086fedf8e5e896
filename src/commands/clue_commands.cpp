/*
 * Offers dictionary clues for list words in the clue box, the Suggest Clues window and Give First
 * Clues. SuggestClues holds the list items of its scope in items_, and a SuggestionRow for each
 * item in rows_, filled from the finder only when a row is asked for. Choose and Tick mark a row
 * chosen; TakeAllFirst marks rows taken, using only the first own suggestion. Apply stores each
 * ticked clue into the list's clues, then gives the same clues to grid words whose clue is blank
 * through GiveClues. Close asks whether to apply when choices would change a stored clue.
 */
#include "commands/clue_commands.h"

#include <algorithm>
#include <map>
#include <set>

#include "model/undo_commands.h"
#include "model/word_list_editor.h"

namespace tg {
namespace {

// A list word as the grid holds it: capitals, without trailing blanks.
std::string GridSpelling(std::string_view word) {
    return Capitals(TrimRight(word));
}

// Returns the first candidate with no baseForm, or an empty string when there are no candidates or
// every one has a baseForm.
std::string FirstOwn(const std::vector<ClueCandidate>& candidates) {
    for (const ClueCandidate& c : candidates)
        if (c.baseForm.empty()) return c.text;
    return {};
}

}  // namespace

std::string DraftCaption(const ClueCandidate& candidate) {
    const std::string label = candidate.Label();
    // Text "Equine" with label "noun" gives "Equine   (noun)".
    return label.empty() ? candidate.text : candidate.text + "   (" + label + ")";
}

std::string DraftCountText(std::size_t drafts) {
    return Counted(drafts, "draft", "drafts");
}

std::string GaveCluesText(std::size_t words) {
    return "Gave clues to " + Counted(words, "word", "words") + ".";
}

std::vector<ClueBoxEntry> ClueBoxMenuEntries(MainForm& form, ClueFinder& finder) {
    // Each case with nothing to offer returns one entry, made of a message, empty text and no
    // mark.
    if (form.ClueWord.empty()) return {{kClickAWordText, {}, false}};
    if (!finder.Available()) return {{kNoDictionaryMessage, {}, false}};
    const std::vector<ClueCandidate> candidates = finder.Candidates(form.ClueWord);
    if (candidates.empty()) return {{kNoSuggestionText, {}, false}};
    std::vector<ClueBoxEntry> entries;
    bool marked = false;
    for (const ClueCandidate& c : candidates) {
        ClueBoxEntry& entry = entries.emplace_back(ClueBoxEntry{DraftCaption(c), c.text});
        // The box's text may have picked up trailing blanks; the first draft it holds is marked.
        if (!marked && TrimRight(c.text) == TrimRight(form.ClueText)) entry.marked = marked = true;
    }
    return entries;
}

void TakeClueBoxSuggestion(MainForm& form, std::string_view clue) {
    form.ClueColor = kBlack;
    // The clue is cut to kClueCharacters, and its colour is set back to black.
    form.ClueText = clue.substr(0, kClueCharacters);
}

bool SuggestionRow::MoreDrafts() const {
    // There are more drafts when any candidate differs from the clue now in the row.
    return std::any_of(candidates.begin(), candidates.end(),
                       [this](const ClueCandidate& c) { return c.text != clue; });
}

SuggestClues::SuggestClues(MainForm& form, ClueFinder& finder, SuggestScope scope)
    : form_(form), finder_(finder), scope_(scope) {
    SetScope(scope);
}

// Rows in rows_ survive a change of scope, so choices made under another scope are still given by
// Apply's second loop.
void SuggestClues::SetScope(SuggestScope scope) {
    scope_ = scope;
    items_.clear();
    allTaken_ = false;
    const ListItems& list = form_.List1;
    std::set<std::string, std::less<>> placed;
    if (scope == SuggestScope::kInGrid) {
        for (int i = 0; i < form_.puzzle.WordCount; ++i)
            placed.emplace(form_.puzzle.Words[i].WordText());
    }
    for (int i = 0; i < list.Count(); ++i) {
        bool shown = true;
        switch (scope) {
            case SuggestScope::kWithoutClue:
                shown = !WordHasClue(i);
                break;
            case SuggestScope::kAll:
                break;
            case SuggestScope::kInGrid:
                // Grid words are compared with the list word trimmed and in capitals.
                shown = placed.count(GridSpelling(list.Text(i))) > 0;
                break;
        }
        // Items are pushed in list order, so items_ stays ascending; Apply's binary_search depends
        // on this.
        if (shown) items_.push_back(i);
    }
}

bool SuggestClues::WordHasClue(int item) const {
    // A clue made only of blanks counts as none.
    return !Trim(form_.ListClues[static_cast<std::size_t>(form_.List1.ItemData(item))]).empty();
}

std::string_view SuggestClues::Word(int row) const {
    return form_.List1.Text(items_[static_cast<std::size_t>(row)]);
}

std::string_view SuggestClues::CurrentClue(int row) const {
    const int item = items_[static_cast<std::size_t>(row)];
    return form_.ListClues[static_cast<std::size_t>(form_.List1.ItemData(item))];
}

void SuggestClues::Fill(SuggestionRow& row) {
    row.candidates = finder_.Candidates(form_.List1.Text(row.item));
    row.filled = true;
    // A row already chosen or taken refreshes only its candidates and keeps the user's clue and
    // tick.
    if (row.chosen || row.taken) return;
    row.clue = FirstOwn(row.candidates);
    // A word that has a clue keeps it unless its row is ticked by hand.
    row.take = !row.clue.empty() && !WordHasClue(row.item);
}

SuggestionRow& SuggestClues::Known(int row) {
    const int item = items_[static_cast<std::size_t>(row)];
    // operator[] creates an empty, unfilled row for an item not yet seen.
    SuggestionRow& r = rows_[item];
    r.item = item;
    return r;
}

SuggestionRow& SuggestClues::Row(int row) {
    SuggestionRow& r = Known(row);
    if (!r.filled) Fill(r);
    return r;
}

bool SuggestClues::Filled(int row) const {
    // Unlike Known, this lookup never creates a row.
    const auto r = rows_.find(items_[static_cast<std::size_t>(row)]);
    return r != rows_.end() && r->second.filled;
}

void SuggestClues::Choose(int row, std::string_view clue) {
    // The row is filled before the change, so a later Fill cannot overwrite it. Setting the same
    // text leaves chosen as it was, and a blank clue unticks the row.
    SuggestionRow& r = Row(row);
    const std::string_view text = clue.substr(0, kClueCharacters);
    if (r.clue == text) return;
    r.clue = text;
    r.take = !Trim(text).empty();
    r.chosen = true;
}

void SuggestClues::Tick(int row, bool take) {
    SuggestionRow& r = Row(row);
    if (r.take == take) return;
    r.take = take;
    r.chosen = true;
}

// Progress is checked every 256 rows. A cancel returns false, leaving the rows already taken as
// they are and allTaken_ unset.
bool SuggestClues::TakeAllFirst(ProgressReports& progress) {
    const std::unique_ptr<ProgressReport> report = progress.Start(kTakingCluesLabel);
    const std::size_t total = items_.size();
    for (std::size_t i = 0; i < total; ++i) {
        if (i % 256 == 0 && !report->Advance(i, total)) return false;
        const auto known = rows_.find(items_[i]);
        if (known != rows_.end() && known->second.chosen) continue;
        // Only the first suggestion is needed: the others are looked up if the row is shown.
        std::string clue = known != rows_.end() && known->second.filled
                               ? FirstOwn(known->second.candidates)
                               : finder_.FirstOwnCandidate(form_.List1.Text(items_[i]));
        // A word with no suggestion and no row gets no row; an existing row is unticked instead.
        if (clue.empty() && known == rows_.end()) continue;
        SuggestionRow& r = Known(static_cast<int>(i));
        r.take = !clue.empty();
        r.clue = std::move(clue);
        r.taken = true;
    }
    // Once every row was visited, Apply no longer looks up suggestions for rows never shown.
    allTaken_ = true;
    report->Advance(total, total);
    return true;
}

namespace {

// The text a ticked row gives its word: its box up to the clue limit, without trailing blanks;
// empty when there is none.
std::string_view ClueToGive(const SuggestionRow& row) {
    // "Horse   " gives "Horse"; a clue of blanks only gives empty.
    const std::string_view text = TrimRight(std::string_view(row.clue).substr(0, kClueCharacters));
    return Trim(text).empty() ? std::string_view() : text;
}

}  // namespace

// Only ticked rows that were chosen or taken count, and only when their text differs from the
// stored clue.
bool SuggestClues::HasUnappliedChoices() const {
    for (const auto& [item, r] : rows_) {
        if (!(r.chosen || r.taken) || !r.take) continue;
        const std::string_view text = ClueToGive(r);
        if (!text.empty() &&
            form_.ListClues[static_cast<std::size_t>(form_.List1.ItemData(item))] != text)
            return true;
    }
    return false;
}

std::size_t SuggestClues::Apply() {
    std::size_t given = 0;
    std::map<std::string, std::string> clues;  // by the word as the grid holds it
    // Only a changed clue is counted, but every given clue goes into the map, so grid words with a
    // blank clue still get it.
    auto give = [&](int item, std::string_view text) {
        if (text.empty()) return;
        const int index = form_.List1.ItemData(item);
        if (form_.ListClues[static_cast<std::size_t>(index)] != text) {
            form_.StoreClue(index, text);
            ++given;
        }
        clues.emplace(GridSpelling(form_.List1.Text(item)), text);
    };
    for (const int item : items_) {
        const auto known = rows_.find(item);
        if (known != rows_.end() && (known->second.filled || known->second.taken)) {
            if (known->second.take) give(item, ClueToGive(known->second));
        } else if (!allTaken_ && !WordHasClue(item)) {
            // A row never shown holds its first suggestion, ticked, as a shown one would.
            const std::string first = finder_.FirstOwnCandidate(form_.List1.Text(item));
            give(item, TrimRight(std::string_view(first).substr(0, kClueCharacters)));
        }
    }
    // Rows chosen while other words were shown.
    for (const auto& [item, r] : rows_) {
        // Items in the current scope were handled in the first loop; binary_search skips them,
        // relying on items_ being ascending.
        if ((r.chosen || r.taken) && r.take &&
            !std::binary_search(items_.begin(), items_.end(), item))
            give(item, ClueToGive(r));
    }
    // The list is marked edited and its clues changed only when a clue actually changed.
    if (given > 0) {
        form_.WordListEdited();
        form_.WordListCluesChanged();
    }
    std::vector<BuiltWord> placed;
    for (int i = 0; i < form_.puzzle.WordCount; ++i) {
        const PuzzleWord& word = form_.puzzle.Words[i];
        // Grid words that already have a clue are left alone.
        if (!Trim(word.ClueField()).empty()) continue;
        const auto clue = clues.find(std::string(word.WordText()));
        if (clue == clues.end()) continue;
        placed.push_back(
            {std::string(word.WordText()), clue->second, word.StartCell, word.IsAcross()});
    }
    GiveClues(form_, std::move(placed));
    return given;
}

bool SuggestClues::Close() {
    if (!HasUnappliedChoices()) return true;
    // Yes applies and closes, No closes without applying, and Cancel or any other answer keeps the
    // window open.
    switch (form_.dialogs.MessageBox(kApplyChoicesQuestion, kYesNoCancel + kIconQuestion,
                                     kSuggestCluesTitle)) {
        case kAnswerYes:
            Apply();
            return true;
        case kAnswerNo:
            return true;
        default:
            return false;
    }
}

std::size_t GiveFirstClues(MainForm& form, ClueFinder& finder, bool replaceAll) {
    std::size_t given = 0;
    const ListItems& list = form.List1;
    for (int i = 0; i < list.Count(); ++i) {
        const int index = list.ItemData(i);
        // Without replaceAll, only words whose clue is blank are given one. Each clue stored is
        // counted, even when it matches the one before.
        if (!replaceAll && !Trim(form.ListClues[static_cast<std::size_t>(index)]).empty()) continue;
        const std::string clue = finder.FirstOwnCandidate(list.Text(i));
        if (clue.empty()) continue;
        form.StoreClue(index, clue);
        ++given;
    }
    if (given > 0) form.WordListEdited();
    return given;
}

}  // namespace tg
