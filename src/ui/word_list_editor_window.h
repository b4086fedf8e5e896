#pragma once

#include <QWidget>
#include <functional>

#include "model/word_list_editor.h"

class QLabel;
class QLineEdit;
class QListView;

namespace tg {

// The word list editor FormEdit: its controls at their places, each event handed to the
// editor's rules. It has no close box: Exit hides it, and it is kept, with its lists and its
// edit mode, until the program ends.
class WordListEditorWindow : public QWidget {
    Q_OBJECT
  public:
    WordListEditorWindow(MainForm& form, QWidget* parent);

    WordListEditor& editor() { return editor_; }
    // OpenWordListEditor: fills the lists and shows the window, or brings it forward.
    void Open();
    // Shows the editor's state in the widgets.
    void ShowState();
    // Told after each handler of the editor's rules has run.
    std::function<void()> changed = [] {};

  protected:
    // Only Exit closes the window.
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildControls();
    // Runs a handler of the editor's rules with the selected word, then shows the new state.
    void Run(const std::function<void()>& handler);
    int SelectedRow() const;

    WordListEditor editor_;
    QLabel* lblClue_ = nullptr;
    QLineEdit* txtAnswer_ = nullptr;
    QLineEdit* txtClue_ = nullptr;
    QListView* list1_ = nullptr;
    bool running_ = false;
};

}  // namespace tg
