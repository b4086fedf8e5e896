#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/clue_candidates.h"
#include "model/main_form.h"
#include "platform/progress.h"

namespace tg {

inline constexpr const char* kSuggestCluesTitle = "Suggest Clues";
inline constexpr const char* kNoSuggestionText = "No suggestion found";
inline constexpr const char* kTakingCluesLabel = "Taking the first suggestions...";

// The candidates of the word whose clue the clue box shows (the word last clicked in List1 or
// List2); none without such a word.
std::vector<ClueCandidate> ClueBoxSuggestions(MainForm& form, ClueFinder& finder);
// A suggestion chosen for the clue box: it goes into the grid with the next placement.
void TakeClueBoxSuggestion(MainForm& form, std::string_view clue);

// Which words of the list the Suggest Clues window shows.
enum class SuggestScope { kWithoutClue, kAll, kInGrid };

// A row of the Suggest Clues window.
struct SuggestionRow {
    int item = 0;         // the word's position in List1
    bool filled = false;  // the candidates have been looked up
    std::vector<ClueCandidate> candidates;
    std::string clue;  // the editable box, Windows-1252
    bool take = false;
    bool chosen = false;  // clue and take were set (by the user or Take all first suggestions)
};

// Edit, Suggest Clues, without its widgets: the rows of the list's words, each filled with its
// candidates only when first asked for, so that a list of any size opens at once.
class SuggestClues {
  public:
    SuggestClues(MainForm& form, ClueFinder& finder,
                 SuggestScope scope = SuggestScope::kWithoutClue);

    SuggestScope scope() const { return scope_; }
    // Shows the words of another scope; the rows start unfilled again.
    void SetScope(SuggestScope scope);

    int RowCount() const { return static_cast<int>(items_.size()); }
    std::string_view Word(int row) const;
    std::string_view CurrentClue(int row) const;
    // The row, filled at the first call: its candidates, its box holding the first of the
    // word's own form, ticked when there is one.
    SuggestionRow& Row(int row);
    // Whether the row has been filled.
    bool Filled(int row) const {
        const auto r = rows_.find(row);
        return r != rows_.end() && r->second.filled;
    }

    // Take all first suggestions: every row filled and ticked when it has a candidate of its
    // own form. False when cancelled; the rows filled so far stay filled.
    bool TakeAllFirst(ProgressReports& progress);

    // Apply: the ticked rows' clues (a row never shown counts as ticked with its first
    // suggestion, as it would be shown) go into the word list (which counts as changed and is
    // told to the editor) and into the placed words of the same spelling that have no clue,
    // as one undo step. Returns the number of list words given a clue.
    std::size_t Apply();

  private:
    void Fill(SuggestionRow& row);

    MainForm& form_;
    ClueFinder& finder_;
    SuggestScope scope_;
    // The list position of each row's word; a row takes more room only once it is looked up
    // or given a clue, so that a list of any size costs a few bytes a word.
    std::vector<int> items_;
    std::unordered_map<int, SuggestionRow> rows_;
    bool allTaken_ = false;  // Take all first suggestions went through every row
};

// tessagram --clues: gives every word of the list without a clue (every word when
// replaceAll) the first candidate of its own form. Returns the number of words given one.
std::size_t GiveFirstClues(MainForm& form, ClueFinder& finder, bool replaceAll);

}  // namespace tg
