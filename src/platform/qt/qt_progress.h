#pragma once

#include <memory>
#include <string>

#include "platform/progress.h"

class QWidget;

namespace tg {

// Progress in a window modal to the owner, with a Cancel button; it appears only once the
// work has run for the delay.
class QtProgressReports : public ProgressReports {
  public:
    explicit QtProgressReports(QWidget* owner) : owner_(owner) {}
    std::unique_ptr<ProgressReport> Start(const std::string& label) override;

    // Half a second, as long as a user waits without wondering; tests set it shorter.
    int delayMilliseconds = 500;

  private:
    QWidget* owner_;
};

}  // namespace tg
