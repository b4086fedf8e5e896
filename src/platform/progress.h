#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace tg {

// Shows how far a long piece of work has come, and lets the user cancel it. A window appears
// only once the work has taken longer than a moment.
class ProgressReport {
  public:
    virtual ~ProgressReport() = default;
    // Told how much of the work is done; false when the user has cancelled.
    virtual bool Advance(std::size_t done, std::size_t total) = 0;
};

// Starts reports of progress; the label says what is being done.
class ProgressReports {
  public:
    virtual ~ProgressReports() = default;
    virtual std::unique_ptr<ProgressReport> Start(const std::string& label) = 0;
};

}  // namespace tg
