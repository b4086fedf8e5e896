#pragma once

#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/background.h"

namespace tg {

// One thread of its own that runs the work in turn; each done is called from the event loop
// of the thread that made this object, or from Wait.
class QtBackground : public Background {
  public:
    QtBackground() = default;
    // Finishes the work given; dones not called yet are dropped.
    ~QtBackground() override;
    void Run(std::function<void()> work, std::function<void()> done) override;
    void Wait() override;

  private:
    struct Piece {
        std::function<void()> work;
        std::function<void()> done;
    };
    void Loop();
    void CallDones();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Piece> waiting_;
    std::deque<std::function<void()>> dones_;  // of work that has run
    bool busy_ = false;
    bool stopping_ = false;
    QObject context_;  // lives on the program's thread; queued calls reach it there
    std::thread thread_;
};

}  // namespace tg
