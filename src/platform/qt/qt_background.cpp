/*
 * Runs queued work in order on one worker thread, which the first Run starts, and posts each
 * finished piece's done to the creating thread's event loop. The queues and flags share one mutex
 * and condition variable. Wait finishes the work and calls the dones itself, and the destructor
 * lets the queued work finish before joining.
 */
#include "platform/qt/qt_background.h"

#include <QMetaObject>

namespace tg {

QtBackground::~QtBackground() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void QtBackground::Run(std::function<void()> work, std::function<void()> done) {
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back({std::move(work), std::move(done)});
        // The thread starts with the first piece of work.
        if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
    }
    changed_.notify_all();
}

void QtBackground::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        // The loop ends only when stopping and the queue is empty, so work queued before
        // destruction still runs.
        if (waiting_.empty()) return;
        Piece piece = std::move(waiting_.front());
        waiting_.pop_front();
        busy_ = true;
        // The lock is released while work runs, so Run can queue more in the meantime.
        lock.unlock();
        piece.work();
        piece.work = nullptr;
        lock.lock();
        busy_ = false;
        dones_.push_back(std::move(piece.done));
        changed_.notify_all();
        lock.unlock();
        // Posted outside the lock; a single queued call drains every done gathered so far.
        QMetaObject::invokeMethod(
            &context_, [this] { CallDones(); }, Qt::QueuedConnection);
        lock.lock();
    }
}

void QtBackground::CallDones() {
    for (;;) {
        std::function<void()> done;
        {
            const std::lock_guard lock(mutex_);
            if (dones_.empty()) return;
            done = std::move(dones_.front());
            dones_.pop_front();
        }
        if (done) done();
    }
}

void QtBackground::Wait() {
    // A done may give more work: that is waited for too.
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return waiting_.empty() && !busy_; });
            if (dones_.empty()) return;
        }
        CallDones();
    }
}

}  // namespace tg
