/*
 * Reads the system's clocks: a steady millisecond count for delays, wall seconds since the epoch,
 * and the local calendar parts of such seconds.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace tg {

std::int64_t SystemClock::Milliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::WallSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

LocalTime SystemClock::Local(std::int64_t wallSeconds) {
    const auto t = static_cast<std::time_t>(wallSeconds);
    std::tm parts{};
    // A time that localtime_r cannot convert gives a LocalTime of all zeros.
    if (::localtime_r(&t, &parts) == nullptr) return {};
    // tm counts years from 1900 and months from 0, hence the offsets.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min};
}

}  // namespace tg
