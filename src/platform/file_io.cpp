#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace tg {
namespace {

std::string ParentFolder(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

FileResult Failure(int err, const std::string& path) {
    return FileResult{ErrorNumberFromErrno(err, path), std::strerror(err)};
}

struct FdCloser {
    int fd;
    ~FdCloser() {
        if (fd >= 0) ::close(fd);
    }
};

bool WriteAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

int ErrorNumberFromErrno(int err, const std::string& path) {
    switch (err) {
        case 0:
            return kNoError;
        case ENOENT:
            // A missing file in an existing folder is "file not found"; a missing folder is
            // "path not found".
            return IsFolder(ParentFolder(path)) ? kFileNotFound : kPathNotFound;
        case ENOTDIR:
            return kPathNotFound;
        case ENAMETOOLONG:
        case EINVAL:
            return kBadFileName;
        case EISDIR:
            return kPathFileAccessError;
        case EACCES:
        case EPERM:
            return kPermissionDenied;
        case EROFS:
            return kBadFileMode;  // the file cannot be opened for writing there
        case ENOMEDIUM:
            return kDiskNotReady;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return kDiskFull;
        case EIO:
            return kDeviceIoError;
        case ENXIO:
        case ENODEV:
            return kDeviceUnavailable;
        case EBUSY:
        case ETXTBSY:
            return kFileAlreadyOpen;
        case EBADF:
            return kBadFileNameOrNumber;
        default:
            return kPathFileAccessError;
    }
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileResult ReadWholeFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    if (path.empty()) return FileResult{kBadFileName, "empty file name"};
    FdCloser file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) return Failure(errno, path);
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) return Failure(errno, path);
    if (S_ISDIR(st.st_mode)) return Failure(EISDIR, path);
    if (st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            bytes.clear();
            return Failure(err, path);
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return {};
}

FileResult ReplaceFile(const std::string& path, const std::string& bytes) {
    if (path.empty()) return FileResult{kBadFileName, "empty file name"};
    // A short hidden name in the same folder, so the rename stays on one file system.
    std::string temp = JoinPath(ParentFolder(path), ".tessagram-XXXXXX");
    FdCloser file{::mkostemp(temp.data(), O_CLOEXEC)};
    if (file.fd < 0) return Failure(errno, path);
    auto fail = [&](int err) {
        ::unlink(temp.c_str());
        return Failure(err, path);
    };
    struct stat old {};
    mode_t mode;
    if (::stat(path.c_str(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) return fail(EISDIR);
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(file.fd, mode) != 0) return fail(errno);
    if (!WriteAll(file.fd, bytes)) return fail(errno);
    if (::fsync(file.fd) != 0) return fail(errno);
    const int fd = file.fd;
    file.fd = -1;
    if (::close(fd) != 0) return fail(errno);
    if (::rename(temp.c_str(), path.c_str()) != 0) return fail(errno);
    return {};
}

FileResult CreateEmptyFile(const std::string& path) {
    if (path.empty()) return FileResult{kBadFileName, "empty file name"};
    FdCloser file{::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666)};
    if (file.fd < 0) return Failure(errno, path);
    return {};
}

std::string CurrentDirectory() {
    std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    return cwd ? std::string(cwd.get()) : std::string(".");
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace tg
