#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>

#include "platform/memory.h"
#include "platform/windows1252.h"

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

// A size in the largest binary unit that divides it: "1 GiB", "64 KiB", "10 bytes".
std::string SizeText(std::size_t bytes) {
    const char* units[] = {"bytes", "KiB", "MiB", "GiB", "TiB"};
    std::size_t unit = 0;
    while (unit + 1 < std::size(units) && bytes >= 1024 && bytes % 1024 == 0) {
        bytes /= 1024;
        ++unit;
    }
    return std::to_string(bytes) + " " + units[unit];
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

// The path that a chain of symbolic links ends at (the path itself when it is no link); a
// link's relative target counts from the link's folder. Returns 0, or the errno of the
// failure: ELOOP for a chain that does not end.
int FollowLinks(const std::string& path, std::string& target) {
    target = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(target.c_str(), link.data(), link.size());
        if (n < 0) return errno;
        if (static_cast<std::size_t>(n) >= link.size()) return ENAMETOOLONG;
        link.resize(static_cast<std::size_t>(n));
        target = link.front() == '/' ? link : JoinPath(ParentFolder(target), link);
    }
    return ELOOP;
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

FileResult ProbeReadableFile(const std::string& path) {
    if (path.empty()) return FileResult{kBadFileName, "empty file name"};
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return Failure(errno, path);
    if (S_ISDIR(st.st_mode)) return FileResult{ErrorNumberFromErrno(EISDIR, path), "is a folder"};
    if (!S_ISREG(st.st_mode)) return FileResult{kRefusedFile, "is not a regular file"};
    if (::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) != 0) return Failure(errno, path);
    return {};
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

FileResult ReadWholeFile(const std::string& path, std::string& bytes, std::size_t maxBytes) {
    bytes.clear();
    if (path.empty()) return FileResult{kBadFileName, "empty file name"};
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    FdCloser file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (file.fd < 0) return Failure(errno, path);
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) return Failure(errno, path);
    if (S_ISDIR(st.st_mode)) return FileResult{ErrorNumberFromErrno(EISDIR, path), "is a folder"};
    if (!S_ISREG(st.st_mode)) return FileResult{kRefusedFile, "is not a regular file"};
    const FileResult refused{kRefusedFile, "is larger than " + SizeText(maxBytes)};
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return refused;
    if (st.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(st.st_size));
        AdviseLargeBuffer(bytes.data(), bytes.capacity());
    }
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
        // A file that grows while it is read (or claims no size, as some system files do)
        // is refused as soon as it passes the limit.
        if (static_cast<std::size_t>(n) > maxBytes - bytes.size()) {
            bytes.clear();
            bytes.shrink_to_fit();
            return refused;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return {};
}

FileResult ReplaceFile(const std::string& path, const std::string& bytes, int newFileMode) {
    if (path.empty()) return FileResult{kBadFileName, "empty file name"};
    // A symbolic link is written through: the file it names is replaced and the link stays.
    std::string target;
    if (const int err = FollowLinks(path, target); err != 0) return Failure(err, path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return Failure(EISDIR, path);
    // A file the user may not write is refused, although the folder would let a new file take
    // its place.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return Failure(errno, path);
    // A short hidden name in the same folder, so the rename stays on one file system.
    std::string temp = JoinPath(ParentFolder(target), ".tessagram-XXXXXX");
    FdCloser file{::mkostemp(temp.data(), O_CLOEXEC)};
    if (file.fd < 0) return Failure(errno, path);
    auto fail = [&](int err) {
        ::unlink(temp.c_str());
        return Failure(err, path);
    };
    mode_t mode;
    if (exists) {
        mode = old.st_mode & 07777;
    } else if (newFileMode != kModeByUmask) {
        mode = static_cast<mode_t>(newFileMode);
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
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail(errno);
    return {};
}

FileResult CreateEmptyFile(const std::string& path) {
    if (path.empty()) return FileResult{kBadFileName, "empty file name"};
    // Exclusive, so that whatever stands at the path already (a FIFO, a device) is never
    // opened here, and an existing file is left alone.
    FdCloser file{::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
    if (file.fd < 0 && errno != EEXIST) return Failure(errno, path);
    return {};
}

bool IsSameFile(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::string CurrentDirectory() {
    std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    return cwd ? std::string(cwd.get()) : std::string(".");
}

std::string FileNameToText(std::string_view name) {
    return Utf8ToWindows1252(name);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace tg
