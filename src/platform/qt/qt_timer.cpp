/*
 * Runs one callback once, after a delay, on the event loop. Starting again replaces a pending
 * callback, and stopping drops it.
 */
#include "platform/qt/qt_timer.h"

#include <algorithm>
#include <limits>

namespace tg {

QtTimer::QtTimer() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // The call may start the timer again, which replaces fire_.
        const std::function<void()> fire = std::move(fire_);
        // Cleared explicitly, because a moved-from std::function need not be empty.
        fire_ = nullptr;
        if (fire) fire();
    });
}

void QtTimer::Start(std::int64_t delayMs, std::function<void()> fire) {
    fire_ = std::move(fire);
    const std::int64_t most = std::numeric_limits<int>::max();
    // Delays are clamped into QTimer's int range; a negative delay fires as soon as possible.
    timer_.start(static_cast<int>(std::clamp<std::int64_t>(delayMs, 0, most)));
}

void QtTimer::Stop() {
    timer_.stop();
    fire_ = nullptr;
}

}  // namespace tg
