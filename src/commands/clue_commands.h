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
inline constexpr const char* kClickAWordText = "Click a word in a list first";
inline constexpr const char* kTakingCluesLabel = "Taking the first suggestions...";
inline constexpr const char* kApplyChoicesQuestion = "Apply the clues you chose?";

// A draft as its drop-down or menu shows it: its text, and the label of a draft of a base form
// in parentheses after it.
std::string DraftCaption(const ClueCandidate& candidate);
// How many drafts a row has: "1 draft", "6 drafts".
std::string DraftCountText(std::size_t drafts);
// What Apply did: "Gave clues to 1 word.", "Gave clues to 12 words.".
std::string GaveCluesText(std::size_t words);

// A line of the clue box's Suggest a Clue menu.
struct ClueBoxEntry {
    std::string caption;  // Windows-1252, as shown
    std::string clue;     // what choosing it puts in the clue box
    bool enabled = true;  // false for a line that only says why there is nothing to choose
    bool marked = false;  // the clue the box holds now
};

// The menu of the word whose clue the clue box shows (the word last clicked in List1 or List2):
// its drafts, the one the box holds marked; or one line saying why there is none.
std::vector<ClueBoxEntry> ClueBoxMenuEntries(MainForm& form, ClueFinder& finder);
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
    bool chosen = false;  // the user chose a draft, typed or ticked: Take all leaves it alone
    bool taken = false;   // Take all first suggestions set the box and the tick

    // Whether the drop-down offers a draft besides the one the box holds.
    bool MoreDrafts() const;
};

// Edit, Suggest Clues, without its widgets: the rows of the list's words, each filled with its
// candidates only when first asked for, so that a list of any size opens at once. A row is
// kept by its word, so that what was chosen in it outlasts a change of the words shown.
class SuggestClues {
  public:
    SuggestClues(MainForm& form, ClueFinder& finder,
                 SuggestScope scope = SuggestScope::kWithoutClue);

    SuggestScope scope() const { return scope_; }
    // Shows the words of another scope (again after an Apply, which gives words clues); the
    // rows keep what was chosen in them.
    void SetScope(SuggestScope scope);

    int RowCount() const { return static_cast<int>(items_.size()); }
    std::string_view Word(int row) const;
    std::string_view CurrentClue(int row) const;
    // The row, filled at the first call: its candidates, its box holding the first of the
    // word's own form, ticked when there is one and the word has no clue yet.
    SuggestionRow& Row(int row);
    // Whether the row has been filled.
    bool Filled(int row) const;

    // The user's choices: a text put in the row's box (a draft chosen or typed), a tick set
    // or cleared. Only a change counts as a choice.
    void Choose(int row, std::string_view clue);
    void Tick(int row, bool take);

    // Take all first suggestions: every row the user has not chosen in filled and ticked when
    // it has a candidate of its own form. False when cancelled; the rows filled so far stay
    // filled.
    bool TakeAllFirst(ProgressReports& progress);

    // Whether Apply would give a word a clue that the user or Take all first suggestions chose.
    bool HasUnappliedChoices() const;

    // Apply: the ticked rows' clues go into the word list (which counts as changed and is told
    // to the editor) and into the placed words of the same spelling that have no clue, as one
    // undo step. The rows are those shown (a row never shown counts as it would be shown) and
    // those chosen while other words were shown. Returns the number of list words given a
    // clue.
    std::size_t Apply();

    // Closing the window: with choices not applied, asks whether to apply them first. False
    // when the user cancels, and the window stays open.
    bool Close();

  private:
    void Fill(SuggestionRow& row);
    SuggestionRow& Known(int row);
    bool WordHasClue(int item) const;

    MainForm& form_;
    ClueFinder& finder_;
    SuggestScope scope_;
    // The list position of each row's word; a row takes more room only once it is looked up
    // or given a clue, so that a list of any size costs a few bytes a word.
    std::vector<int> items_;
    std::unordered_map<int, SuggestionRow> rows_;  // by list position
    bool allTaken_ = false;  // Take all first suggestions went through every row shown
};

// tessagram --clues: gives every word of the list without a clue (every word when
// replaceAll) the first candidate of its own form. Returns the number of words given one.
std::size_t GiveFirstClues(MainForm& form, ClueFinder& finder, bool replaceAll);

}  // namespace tg
