#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "model/word_search.h"

class QLabel;
class QLineEdit;

namespace tg {

// The word search window FrmSearch: its controls at their places, each event handed to the
// search's rules. Exit hides it with everything typed; its close box destroys it, and the next
// opening loads a new one.
class WordSearchWindow : public QWidget {
    Q_OBJECT
  public:
    WordSearchWindow(MainForm& form, QWidget* parent);

  private:
    void BuildControls();
    // Runs a handler of the search's rules, then shows the new state.
    void Run(const std::function<void()>& handler);
    void ShowState();

    WordSearch search_;
    std::array<QLineEdit*, kSearchBoxes> txtFind_{};
    QLineEdit* txtLast_ = nullptr;
    QLabel* lblLength_ = nullptr;
};

}  // namespace tg
