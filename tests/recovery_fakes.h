#pragma once

#include <algorithm>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/background.h"
#include "platform/clock.h"
#include "platform/file_lock.h"
#include "platform/state_files.h"

namespace tg::test {

// 13 Dec 2026 10:42:00 UTC.
inline constexpr std::int64_t kDecember13At1042 = 1797158520;

class FakeTimer;

// Time that moves only when the test moves it, firing on the way the timers made with it, each
// at its moment. The time of day starts at 13 Dec 2026 10:42 and runs with it; local time is
// UTC.
class FakeClock : public Clock {
  public:
    std::int64_t Milliseconds() override { return now_; }
    std::int64_t WallSeconds() override { return kDecember13At1042 + now_ / 1000; }
    LocalTime Local(std::int64_t wallSeconds) override {
        const auto t = static_cast<std::time_t>(wallSeconds);
        std::tm parts{};
        ::gmtime_r(&t, &parts);
        return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min};
    }
    inline void Advance(std::int64_t ms);

  private:
    friend class FakeTimer;
    std::int64_t now_ = 0;
    std::vector<FakeTimer*> timers_;
};

class FakeTimer : public Timer {
  public:
    explicit FakeTimer(FakeClock& clock) : clock_(clock) { clock_.timers_.push_back(this); }
    ~FakeTimer() override { std::erase(clock_.timers_, this); }
    FakeTimer(const FakeTimer&) = delete;
    FakeTimer& operator=(const FakeTimer&) = delete;
    void Start(std::int64_t delayMs, std::function<void()> fire) override {
        due_ = clock_.now_ + delayMs;
        fire_ = std::move(fire);
    }
    void Stop() override { fire_ = nullptr; }
    bool Running() const { return static_cast<bool>(fire_); }

  private:
    friend class FakeClock;
    FakeClock& clock_;
    std::int64_t due_ = 0;
    std::function<void()> fire_;
};

void FakeClock::Advance(std::int64_t ms) {
    const std::int64_t end = now_ + ms;
    for (;;) {
        FakeTimer* next = nullptr;
        for (FakeTimer* timer : timers_)
            if (timer->fire_ && timer->due_ <= end && (!next || timer->due_ < next->due_))
                next = timer;
        if (!next) break;
        now_ = std::max(now_, next->due_);
        auto fire = std::move(next->fire_);
        next->fire_ = nullptr;
        fire();
    }
    now_ = end;
}

// Work "in the background" on the test's own thread: at once, or, while held, when the test
// lets it run.
class FakeBackground : public Background {
  public:
    bool hold = false;

    void Run(std::function<void()> work, std::function<void()> done) override {
        pieces_.push_back({std::move(work), std::move(done)});
        if (!hold) RunAll();
    }
    void Wait() override { RunAll(); }
    void RunAll() {
        if (running_) return;  // a done that gives work: it runs in this loop
        running_ = true;
        while (!pieces_.empty()) {
            auto piece = std::move(pieces_.front());
            pieces_.pop_front();
            piece.first();
            piece.second();
        }
        running_ = false;
    }
    std::size_t Waiting() const { return pieces_.size(); }

  private:
    std::deque<std::pair<std::function<void()>, std::function<void()>>> pieces_;
    bool running_ = false;
};

// The locks that running programs hold, shared by the stores of a test as a file system
// shares lock files. A lock that no running program holds counts as free or stale.
struct LockTable {
    std::set<std::string> held;
};

class FakeLocks : public FileLocks {
  public:
    explicit FakeLocks(LockTable& table) : table_(table) {}
    std::unique_ptr<FileLock> Make(const std::string& path) override {
        return std::make_unique<Lock>(table_, path);
    }

  private:
    struct Lock : FileLock {
        Lock(LockTable& table, std::string path) : table(table), path(std::move(path)) {}
        ~Lock() override { Unlock(); }
        FileResult TryLock() override {
            if (mine) return {};
            if (table.held.count(path) > 0)
                return FileResult{kFileAlreadyOpen, "locked by another running program"};
            table.held.insert(path);
            mine = true;
            return {};
        }
        void Unlock() override {
            if (mine) table.held.erase(path);
            mine = false;
        }
        LockTable& table;
        std::string path;
        bool mine = false;
    };
    LockTable& table_;
};

// The state files on the disk, with writes that fail on demand and a record of them.
class FakeStateFiles : public DiskStateFiles {
  public:
    std::optional<FileResult> failWrites;  // every write fails so while set
    std::vector<std::string> writes;       // the paths written, in order

    FileResult Write(const std::string& path, const std::string& bytes) override {
        writes.push_back(path);
        if (failWrites) return *failWrites;
        return DiskStateFiles::Write(path, bytes);
    }
    // How many of the writes went to a file whose name starts with prefix.
    int WritesOf(const std::string& prefix) const {
        int n = 0;
        for (const std::string& path : writes)
            n += path.substr(path.find_last_of('/') + 1).rfind(prefix, 0) == 0;
        return n;
    }
};

}  // namespace tg::test
