#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "commands/clue_commands.h"
#include "platform/progress.h"

class QComboBox;
class QTableView;

namespace tg {

class SuggestionModel;

inline constexpr const char* kWordNetCredit =
    "Suggestions come from WordNet 3.0, the lexical database of English. WordNet 3.0 Copyright "
    "2006 by Princeton University. All rights reserved.";

// Edit, Suggest Clues: a table of the list's words, each with its current clue, an editable
// box holding its first draft clue (the others in its drop-down) and a box to take it. Rows
// are looked up as they come into view.
class SuggestCluesWindow : public QDialog {
    Q_OBJECT
  public:
    // showState shows the main window's state after Apply.
    SuggestCluesWindow(MainForm& form, ClueFinder& finder, ProgressReports& progress,
                       std::function<void()> showState, QWidget* parent = nullptr);
    ~SuggestCluesWindow() override;

    SuggestClues& suggestions() { return suggestions_; }
    QTableView* table() const { return table_; }

  private:
    void TakeAllFirst();
    void Apply();

    SuggestClues suggestions_;
    ProgressReports& progress_;
    std::function<void()> showState_;
    SuggestionModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QComboBox* scope_ = nullptr;
};

}  // namespace tg
