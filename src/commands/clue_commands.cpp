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

std::string FirstOwn(const std::vector<ClueCandidate>& candidates) {
    for (const ClueCandidate& c : candidates)
        if (c.baseForm.empty()) return c.text;
    return {};
}

}  // namespace

std::vector<ClueCandidate> ClueBoxSuggestions(MainForm& form, ClueFinder& finder) {
    if (form.ClueWord.empty()) return {};
    return finder.Candidates(form.ClueWord);
}

void TakeClueBoxSuggestion(MainForm& form, std::string_view clue) {
    form.ClueColor = kBlack;
    form.ClueText = clue.substr(0, kClueCharacters);
}

SuggestClues::SuggestClues(MainForm& form, ClueFinder& finder, SuggestScope scope)
    : form_(form), finder_(finder), scope_(scope) {
    SetScope(scope);
}

void SuggestClues::SetScope(SuggestScope scope) {
    scope_ = scope;
    items_.clear();
    rows_.clear();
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
                shown = Trim(form_.ListClues[static_cast<std::size_t>(list.ItemData(i))]).empty();
                break;
            case SuggestScope::kAll:
                break;
            case SuggestScope::kInGrid:
                shown = placed.count(GridSpelling(list.Text(i))) > 0;
                break;
        }
        if (shown) items_.push_back(i);
    }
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
    if (row.chosen) return;
    row.clue = FirstOwn(row.candidates);
    row.take = !row.clue.empty();
}

SuggestionRow& SuggestClues::Row(int row) {
    SuggestionRow& r = rows_[row];
    if (!r.filled) {
        r.item = items_[static_cast<std::size_t>(row)];
        Fill(r);
    }
    return r;
}

bool SuggestClues::TakeAllFirst(ProgressReports& progress) {
    const std::unique_ptr<ProgressReport> report = progress.Start(kTakingCluesLabel);
    const std::size_t total = items_.size();
    for (std::size_t i = 0; i < total; ++i) {
        if (i % 256 == 0 && !report->Advance(i, total)) return false;
        const int row = static_cast<int>(i);
        const auto known = rows_.find(row);
        // Only the first suggestion is needed: the others are looked up if the row is shown.
        std::string clue = known != rows_.end() && known->second.filled
                               ? FirstOwn(known->second.candidates)
                               : finder_.FirstOwnCandidate(form_.List1.Text(items_[i]));
        if (clue.empty() && known == rows_.end()) continue;
        SuggestionRow& r = rows_[row];
        r.item = items_[i];
        r.take = !clue.empty();
        r.clue = std::move(clue);
        r.chosen = true;
    }
    allTaken_ = true;
    report->Advance(total, total);
    return true;
}

std::size_t SuggestClues::Apply() {
    std::size_t given = 0;
    std::map<std::string, std::string> clues;  // by the word as the grid holds it
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const int item = items_[i];
        const auto known = rows_.find(static_cast<int>(i));
        std::string clue;
        if (known != rows_.end() && (known->second.filled || known->second.chosen)) {
            if (!known->second.take) continue;
            clue = known->second.clue;
        } else if (!allTaken_) {
            // A row never shown holds its first suggestion, ticked, as a shown one would.
            clue = finder_.FirstOwnCandidate(form_.List1.Text(item));
        }
        const std::string_view text = TrimRight(std::string_view(clue).substr(0, kClueCharacters));
        if (Trim(text).empty()) continue;
        const int index = form_.List1.ItemData(item);
        if (form_.ListClues[static_cast<std::size_t>(index)] != text) {
            form_.StoreClue(index, text);
            ++given;
        }
        clues.emplace(GridSpelling(form_.List1.Text(item)), text);
    }
    if (given > 0) {
        form_.WordListEdited();
        form_.WordListCluesChanged();
    }
    std::vector<BuiltWord> placed;
    for (int i = 0; i < form_.puzzle.WordCount; ++i) {
        const PuzzleWord& word = form_.puzzle.Words[i];
        if (!Trim(word.ClueField()).empty()) continue;
        const auto clue = clues.find(std::string(word.WordText()));
        if (clue == clues.end()) continue;
        placed.push_back(
            {std::string(word.WordText()), clue->second, word.StartCell, word.IsAcross()});
    }
    GiveClues(form_, std::move(placed));
    return given;
}

std::size_t GiveFirstClues(MainForm& form, ClueFinder& finder, bool replaceAll) {
    std::size_t given = 0;
    const ListItems& list = form.List1;
    for (int i = 0; i < list.Count(); ++i) {
        const int index = list.ItemData(i);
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
