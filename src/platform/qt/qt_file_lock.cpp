/*
 * Makes file locks on top of Qt's QLockFile, one per path, through QtFileLocks::Make. TryLock
 * reports success as an empty result and maps lock errors to the program's file results.
 */
#include "platform/qt/qt_file_lock.h"

#include <QFile>
#include <QLockFile>

namespace tg {
namespace {

class QtFileLock : public FileLock {
  public:
    explicit QtFileLock(const std::string& path)
        : path_(QFile::decodeName(path.c_str())), lock_(path_) {
        // A stale time of zero means age never makes a lock stale; only a lock whose process has
        // gone does.
        lock_.setStaleLockTime(0);
    }
    FileResult TryLock() override {
        // Asking again while this object holds the lock succeeds without touching the file.
        if (lock_.isLocked()) return {};
        if (lock_.tryLock(0)) {
            // It names this process: for the user alone, as the copies are.
            QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
            return {};
        }
        switch (lock_.error()) {
            case QLockFile::LockFailedError:
                return FileResult{kFileAlreadyOpen, "locked by another running program"};
            case QLockFile::PermissionError:
                return FileResult{kPermissionDenied, "the lock file cannot be made"};
            default:
                return FileResult{kPathFileAccessError, "the lock file cannot be written"};
        }
    }
    void Unlock() override { lock_.unlock(); }

  private:
    QString path_;
    QLockFile lock_;
};

}  // namespace

std::unique_ptr<FileLock> QtFileLocks::Make(const std::string& path) {
    return std::make_unique<QtFileLock>(path);
}

}  // namespace tg
