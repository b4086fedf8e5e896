#pragma once

#include "platform/file_lock.h"

namespace tg {

// Locks that are Qt lock files: the file names the process that holds it, and a lock whose
// process has gone (or is another program under a reused process number) is stale. A lock is
// never stale by age alone, however long its program runs.
class QtFileLocks : public FileLocks {
  public:
    std::unique_ptr<FileLock> Make(const std::string& path) override;
};

}  // namespace tg
