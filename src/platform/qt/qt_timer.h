#pragma once

#include <QTimer>
#include <functional>

#include "platform/clock.h"

namespace tg {

// A timer of the program's event loop.
class QtTimer : public Timer {
  public:
    QtTimer();
    void Start(std::int64_t delayMs, std::function<void()> fire) override;
    void Stop() override;

  private:
    QTimer timer_;
    std::function<void()> fire_;
};

}  // namespace tg
