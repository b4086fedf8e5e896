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
    rows_.clear();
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
        if (shown) rows_.push_back(SuggestionRow{i, false, {}, {}, false, false});
    }
}

std::string_view SuggestClues::Word(int row) const {
    return form_.List1.Text(rows_[static_cast<std::size_t>(row)].item);
}

std::string_view SuggestClues::CurrentClue(int row) const {
    const int item = rows_[static_cast<std::size_t>(row)].item;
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
    SuggestionRow& r = rows_[static_cast<std::size_t>(row)];
    if (!r.filled) Fill(r);
    return r;
}

bool SuggestClues::TakeAllFirst(ProgressReports& progress) {
    const std::unique_ptr<ProgressReport> report = progress.Start(kTakingCluesLabel);
    const std::size_t total = rows_.size();
    for (std::size_t i = 0; i < total; ++i) {
        if (i % 256 == 0 && !report->Advance(i, total)) return false;
        SuggestionRow& row = rows_[i];
        // Only the first suggestion is needed: the others are looked up if the row is shown.
        row.clue = row.filled ? FirstOwn(row.candidates)
                              : finder_.FirstOwnCandidate(form_.List1.Text(row.item));
        row.take = !row.clue.empty();
        row.chosen = true;
    }
    report->Advance(total, total);
    return true;
}

std::size_t SuggestClues::Apply() {
    std::size_t given = 0;
    std::map<std::string, std::string> clues;  // by the word as the grid holds it
    for (SuggestionRow& row : rows_) {
        // A row never shown holds its first suggestion, ticked, as a shown one would.
        if (!row.filled && !row.chosen) {
            row.clue = finder_.FirstOwnCandidate(form_.List1.Text(row.item));
            row.take = !row.clue.empty();
            row.chosen = true;
        }
        const std::string_view clue =
            TrimRight(std::string_view(row.clue).substr(0, kClueCharacters));
        if (!row.take || Trim(clue).empty()) continue;
        const int index = form_.List1.ItemData(row.item);
        if (form_.ListClues[static_cast<std::size_t>(index)] != clue) {
            form_.StoreClue(index, clue);
            ++given;
        }
        clues.emplace(GridSpelling(form_.List1.Text(row.item)), clue);
    }
    if (given > 0) {
        form_.WordListChanged = true;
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
    if (given > 0) form.WordListChanged = true;
    return given;
}

}  // namespace tg
