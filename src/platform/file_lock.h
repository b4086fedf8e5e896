#pragma once

#include <memory>
#include <string>

#include "platform/file_io.h"

namespace tg {

// A lock that one running program holds on a file of its own, seen by every other program.
class FileLock {
  public:
    virtual ~FileLock() = default;  // releases the lock when held
    // Takes the lock without waiting; a lock left behind by a program that has ended (its
    // process is gone) is stale and is taken over. Fails with kFileAlreadyOpen while another
    // running program holds the lock, with another number when the lock file cannot be made.
    virtual FileResult TryLock() = 0;
    virtual void Unlock() = 0;
};

class FileLocks {
  public:
    virtual ~FileLocks() = default;
    // A lock on the lock file at path, not yet taken.
    virtual std::unique_ptr<FileLock> Make(const std::string& path) = 0;
};

}  // namespace tg
