#pragma once

#include <functional>

namespace tg {

// Work that runs away from the program's own thread, one piece after the other in the order
// given, so that a long write never holds up the windows.
class Background {
  public:
    virtual ~Background() = default;
    // Runs work on the background thread, then done on the program's own thread. work must
    // touch nothing that the program's thread changes meanwhile.
    virtual void Run(std::function<void()> work, std::function<void()> done) = 0;
    // Returns once every piece of work given has run and its done has been called, also the
    // work that those dones give.
    virtual void Wait() = 0;
};

}  // namespace tg
