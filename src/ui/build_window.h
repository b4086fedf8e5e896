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

// The Build Puzzle window: which words (all of the list, or those typed or pasted, one a
// line, with or without the rest of the grid filled from the list), whether the words in the
// grid stay, then Build and Another Layout, each placing its words into the main grid as one
// step of the undo history; the window says how many words went in and names those left out.
class BuildWindow : public QDialog {
    Q_OBJECT
  public:
    // showState shows the main window's state after each build.
    BuildWindow(MainForm& form, ProgressReports& progress, std::function<void()> showState,
                QWidget* parent);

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
    void ShowReport(const BuildReport& report);

    MainForm& form_;
    ProgressReports& progress_;
    std::function<void()> showState_;
    BuildRequest request_;
    QRadioButton* all_ = nullptr;
    QRadioButton* named_ = nullptr;
    QPlainTextEdit* words_ = nullptr;
    QCheckBox* fill_ = nullptr;
    bool fillSetByUser_ = false;
    QCheckBox* keep_ = nullptr;
    QPushButton* another_ = nullptr;
    QLabel* result_ = nullptr;
    QPlainTextEdit* leftOut_ = nullptr;
};

}  // namespace tg
