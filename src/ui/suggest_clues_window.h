#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "commands/clue_commands.h"
#include "platform/progress.h"

class QComboBox;
class QLabel;
class QTableView;

namespace tg {

class SuggestionModel;

inline constexpr const char* kWordNetCredit =
    "Suggestions come from WordNet 3.0, the lexical database of English. WordNet 3.0 Copyright "
    "2006 by Princeton University. All rights reserved.";

// Edit, Suggest Clues: a table of the list's words, each with its current clue, an editable
// box holding its first draft clue (the others in its drop-down) and a box to take it. Rows
// are looked up as they come into view. No button is the default: Enter never takes or
// applies anything, and closing with choices not applied asks first.
class SuggestCluesWindow : public QDialog {
    Q_OBJECT
  public:
    // showState shows the main window's state after Apply.
    SuggestCluesWindow(MainForm& form, ClueFinder& finder, ProgressReports& progress,
                       std::function<void()> showState, QWidget* parent = nullptr);
    ~SuggestCluesWindow() override;

    SuggestClues& suggestions() { return suggestions_; }
    QTableView* table() const { return table_; }

    // Close, Escape and the close box.
    void reject() override;

  private:
    void TakeAllFirst();
    void Apply();
    // What is typed in a row's open box goes into the row, and the box closes, before a command
    // acts on the rows.
    void CloseEdit();

    SuggestClues suggestions_;
    ProgressReports& progress_;
    std::function<void()> showState_;
    SuggestionModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QComboBox* scope_ = nullptr;
    QLabel* applied_ = nullptr;  // what Apply did
};

}  // namespace tg
