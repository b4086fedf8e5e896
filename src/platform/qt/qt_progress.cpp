/*
 * Shows the progress of long work in a modal dialog that appears only after a delay. Each Advance
 * call makes the dialog once the delay has passed, sets its value, lets pending events run and
 * reports whether the work may go on.
 */
#include "platform/qt/qt_progress.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

namespace tg {
namespace {

constexpr int kSteps = 1000;

class QtProgressReport : public ProgressReport {
  public:
    QtProgressReport(QWidget* owner, const std::string& label, int delay)
        : owner_(owner), label_(QString::fromStdString(label)), delay_(delay) {
        clock_.start();
    }

    bool Advance(std::size_t done, std::size_t total) override {
        // The dialog is made on the first call after the delay; calls before that show nothing.
        if (!window_ && clock_.elapsed() >= delay_) {
            window_ =
                std::make_unique<QProgressDialog>(label_ + "...", "Cancel", 0, kSteps, owner_);
            window_->setObjectName("progress");
            window_->setWindowTitle(label_);
            window_->setWindowModality(Qt::WindowModal);
            window_->setMinimumDuration(0);
            window_->setAutoClose(false);
            window_->setAutoReset(false);
            window_->show();
        }
        if (window_) {
            // Progress is scaled to 1000 steps and held below the last one: 500 of 1000 gives 500,
            // 1000 of 1000 gives 999, and a total of zero gives 0.
            const auto step = total == 0 ? 0 : static_cast<int>(done * kSteps / total);
            window_->setValue(step < kSteps ? step : kSteps - 1);
        }
        // The window's Cancel and repainting need the events meanwhile.
        QCoreApplication::processEvents();
        // The work goes on until the user cancels; without a window it always goes on.
        return !window_ || !window_->wasCanceled();
    }

  private:
    QWidget* owner_;
    QString label_;
    int delay_;
    QElapsedTimer clock_;
    std::unique_ptr<QProgressDialog> window_;
};

}  // namespace

std::unique_ptr<ProgressReport> QtProgressReports::Start(const std::string& label) {
    return std::make_unique<QtProgressReport>(owner_, label, delayMilliseconds);
}

}  // namespace tg
