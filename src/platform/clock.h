#pragma once

#include <cstdint>
#include <functional>

namespace tg {

// A moment as people read it, in the local time zone.
struct LocalTime {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31
    int hour = 0;
    int minute = 0;
};

// Time as the program's background chores need it: a steady count for delays, which no change
// of the system's clock moves, and the time of day for what is shown to people.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::int64_t Milliseconds() = 0;
    // Seconds since 1 January 1970, UTC.
    virtual std::int64_t WallSeconds() = 0;
    virtual LocalTime Local(std::int64_t wallSeconds) = 0;
};

// One callback waiting for its moment on the program's own thread.
class Timer {
  public:
    virtual ~Timer() = default;
    // Calls fire once, delayMs milliseconds from now, instead of anything started before.
    virtual void Start(std::int64_t delayMs, std::function<void()> fire) = 0;
    virtual void Stop() = 0;
};

// The system's clocks.
class SystemClock : public Clock {
  public:
    std::int64_t Milliseconds() override;
    std::int64_t WallSeconds() override;
    LocalTime Local(std::int64_t wallSeconds) override;
};

}  // namespace tg
