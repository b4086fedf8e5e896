#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

#include "model/puzzle_builder.h"

namespace tg::building {

// Thrown by the meter: the user cancelled, or the arrangement's units are used up.
struct Cancelled {};
struct Spent {};

// Counts the units of a build, reports progress and ends the arrangement when its units are
// used up.
class Meter {
  public:
    using Progress = std::function<bool(std::int64_t done, std::int64_t total)>;
    explicit Meter(Progress progress) : progress_(std::move(progress)) {}

    void SetTotal(std::int64_t total) { total_ = total; }
    // The arrangement may go on for `work` units from here.
    void Allow(std::int64_t work) { end_ = done_ + work; }
    void AllowAll() { end_ = -1; }
    std::int64_t done() const { return done_; }
    std::int64_t left() const { return end_ < 0 ? 0 : end_ - done_; }

    void Count() {
        ++done_;
        if (progress_ && done_ >= next_) {
            next_ = done_ + kProgressEvery;
            if (!progress_(std::min(done_, total_), total_)) throw Cancelled{};
        }
        if (end_ >= 0 && done_ >= end_) throw Spent{};
    }
    void Finish() {
        if (progress_ && !progress_(total_, total_)) throw Cancelled{};
    }

  private:
    Progress progress_;
    std::int64_t done_ = 0;
    std::int64_t next_ = 1;  // the first unit is reported
    std::int64_t total_ = 1;
    std::int64_t end_ = -1;
};

// A small generator of our own (splitmix64): the standard distributions differ between
// libraries, and the same seed must give the same puzzle everywhere.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    // 0 to n - 1, for n > 0.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

  private:
    std::uint64_t state_;
};

}  // namespace tg::building
