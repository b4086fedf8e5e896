#pragma once

#include <QDialog>
#include <functional>

#include "commands/build_commands.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace tg {

// The Build Puzzle window, a tool window beside the main window, which stays usable: which
// words (all of the list, or those typed or pasted, one a line, with or without the rest of
// the grid filled from the list), whether the words in the grid stay, then Build and Another
// Layout, each placing its words into the main grid as one step of the undo history; the
// window says how many words went in and why each typed word left out is out. Closing hides
// it: it keeps what it shows until it is opened again.
class BuildWindow : public QDialog {
    Q_OBJECT
  public:
    // showState shows the main window's state after each build.
    BuildWindow(MainForm& form, ProgressReports& progress, std::function<void()> showState,
                QWidget* parent);

    // Shows the window, or brings it forward.
    void Open();
    // Follows the main window: the list's size, and whether the last step of the history is
    // this window's build (Another Layout).
    void ShowState();

  protected:
    // The window opens beside the main window, so that the grid it fills stays in view.
    void showEvent(QShowEvent* event) override;

  private:
    void Build(bool another);
    // The request the controls show now.
    BuildRequest Request() const;
    // Typing words checks the fill while the list has more words than those typed, until the
    // user sets it.
    void WordsTyped();

    MainForm& form_;
    ProgressReports& progress_;
    std::function<void()> showState_;
    BuildSession session_;
    bool placed_ = false;  // it has been shown beside the main window once
    QRadioButton* all_ = nullptr;
    QRadioButton* named_ = nullptr;
    QPlainTextEdit* words_ = nullptr;
    QCheckBox* fill_ = nullptr;
    bool fillSetByUser_ = false;
    QCheckBox* keep_ = nullptr;
    QPushButton* another_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* result_ = nullptr;
    QPlainTextEdit* leftOut_ = nullptr;
};

}  // namespace tg
