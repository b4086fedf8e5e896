#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

#include "platform/memory.h"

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

FileResult ReadWholeFile(const std::string& path, std::string& bytes, std::size_t maxBytes) {
    bytes.clear();
    if (path.empty()) return FileResult{kBadFileName, "empty file name"};
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    FdCloser file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    if (file.fd < 0) return Failure(errno, path);
    struct stat st {};
    if (::fstat(file.fd, &st) != 0) return Failure(errno, path);
    if (S_ISDIR(st.st_mode)) return Failure(EISDIR, path);
    const FileResult refused{kRefusedFile, "not a file of this kind"};
    if (!S_ISREG(st.st_mode) || static_cast<std::uintmax_t>(st.st_size) > maxBytes) return refused;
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
    // Exclusive, so that whatever stands at the path already (a FIFO, a device) is never
    // opened here, and an existing file is left alone.
    FdCloser file{::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
    if (file.fd < 0 && errno != EEXIST) return Failure(errno, path);
    return {};
}

std::string CurrentDirectory() {
    std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    return cwd ? std::string(cwd.get()) : std::string(".");
}

std::string FileNameToLatin1(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    std::size_t i = 0;
    while (i < name.size()) {
        const auto lead = static_cast<unsigned char>(name[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        // The length of the sequence and the bits its lead byte carries.
        std::size_t length = 0;
        std::uint32_t code = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        }
        std::size_t k = 1;
        while (length != 0 && k < length && i + k < name.size() &&
               (static_cast<unsigned char>(name[i + k]) & 0xC0) == 0x80) {
            code = (code << 6) | (static_cast<unsigned char>(name[i + k]) & 0x3F);
            ++k;
        }
        // A broken sequence counts as one unknown character and reading goes on after it.
        const bool whole = length != 0 && k == length;
        const bool overlong =
            whole && ((length == 2 && code < 0x80) || (length == 3 && code < 0x800) ||
                      (length == 4 && code < 0x10000));
        out += whole && !overlong && code < 0x100 ? static_cast<char>(code) : '?';
        i += whole ? length : k;
    }
    return out;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (!folder.empty() && folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace tg
