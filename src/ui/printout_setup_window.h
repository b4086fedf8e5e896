#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "platform/qt/qt_surface.h"
#include "print/printout_setup.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace tg {

// The printout setup window Frmscale: its controls at their places, the preview and the
// sample as retained pictures, each event handed to the window's rules. Only Ok and Cancel
// close it.
class PrintoutSetupWindow : public QDialog {
    Q_OBJECT
  public:
    PrintoutSetupWindow(MainForm& form, QWidget* parent);

  public slots:
    void reject() override {}

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void BuildControls();
    // Runs a handler of the rules, shows the new state and closes once the window is unloaded.
    void Run(const std::function<void()>& handler);
    void ShowState();

    QtSurface windowSurface_;
    QtSurface previewSurface_;
    QtSurface sampleSurface_;
    PrintoutSetup setup_;
    QLabel* label1_ = nullptr;
    QLineEdit* text1_ = nullptr;
    std::array<QRadioButton*, 3> options_{};
    QWidget* preview_ = nullptr;
    QWidget* sample_ = nullptr;
};

}  // namespace tg
