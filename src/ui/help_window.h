#pragma once

#include <QDialog>
#include <array>

#include "model/help_contents.h"
#include "platform/qt/qt_dialogs.h"

class QLabel;

namespace tg {

// The help contents window frmhelp: the eleven command labels, their heads and lines, and OK.
// Shown modal; each opening builds it afresh.
class HelpWindow : public QDialog {
    Q_OBJECT
  public:
    // dialogs shows the help messages; by default the window's own message boxes.
    explicit HelpWindow(QWidget* parent, Dialogs* dialogs = nullptr);

  protected:
    // Only OK closes the window: Escape does nothing here.
    void reject() override {}
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void ShowColours();
    // Sizes the client area so that the window with its caption bar and borders has the
    // form's outer height.
    void FitOuterHeight();

    QtDialogs qtDialogs_;
    HelpForm form_;
    std::array<QLabel*, kHelpEntryCount> labels_{};
};

}  // namespace tg
