/*
 * Finds the recovery folder from XDG_STATE_HOME or the home folder, and does the StateFiles work
 * on the disk through POSIX calls. MakePrivateFolder builds a path from the top down and then
 * narrows its permissions. Write and Read hand over to the shared file routines, Write with the
 * private file mode. Listing, the two tests and removal each work on one folder level, and Exists
 * and IsFolder look at a symbolic link itself, not at its target.
 */
#include "platform/state_files.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tg {
namespace {

constexpr mode_t kPrivateFolder = 0700;
constexpr int kPrivateFile = 0600;

// HOME counts only when it is absolute; otherwise the password entry of the real user is used, and
// the result is empty when neither gives an absolute folder.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return home;
    const passwd* user = ::getpwuid(::getuid());
    return user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/' ? user->pw_dir : "";
}

// Pairs the error number that ErrorNumberFromErrno gives for err at path with the system's text
// for err.
FileResult Failure(int err, const std::string& path) {
    return FileResult{ErrorNumberFromErrno(err, path), std::strerror(err)};
}

}  // namespace

std::string RecoveryFolder() {
    // Only an absolute path counts; a relative one would depend on the folder current at start.
    const char* state = std::getenv("XDG_STATE_HOME");
    std::string base;
    if (state != nullptr && state[0] == '/') {
        base = state;
    } else {
        const std::string home = HomeFolder();
        if (home.empty()) return "";
        base = JoinPath(home, ".local/state");
    }
    return JoinPath(JoinPath(base, "tessagram"), "recovery");
}

FileResult DiskStateFiles::MakePrivateFolder(const std::string& path) {
    if (path.empty() || path[0] != '/') return FileResult{kBadFileName, "no home folder"};
    // Each missing folder from the top down; one that exists is left as it is, but the last.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), kPrivateFolder) != 0 && errno != EEXIST)
            return Failure(errno, folder);
        if (slash == std::string::npos) break;
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return Failure(errno, path);
    if (!S_ISDIR(st.st_mode)) return Failure(ENOTDIR, path);
    // Others lose their access; the user's own is left as the user set it.
    if ((st.st_mode & 077) != 0 && ::chmod(path.c_str(), st.st_mode & 0700) != 0)
        return Failure(errno, path);
    return {};
}

FileResult DiskStateFiles::Write(const std::string& path, const std::string& bytes) {
    return ReplaceFile(path, bytes, kPrivateFile);
}

FileResult DiskStateFiles::Read(const std::string& path, std::string& bytes, std::size_t maxBytes) {
    return ReadWholeFile(path, bytes, maxBytes);
}

// Names come in the order readdir gives them, unsorted; a folder that cannot be opened gives an
// empty list.
std::vector<std::string> DiskStateFiles::List(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    return names;
}

bool DiskStateFiles::Exists(const std::string& path) {
    struct stat st {};
    // lstat: a symbolic link exists even when its target does not, and a link to a folder is not a
    // folder here, so RemoveFolder unlinks such a link.
    return ::lstat(path.c_str(), &st) == 0;
}

bool DiskStateFiles::IsFolder(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void DiskStateFiles::Remove(const std::string& path) {
    ::unlink(path.c_str());
}

void DiskStateFiles::RemoveFolder(const std::string& path) {
    // Subfolders are skipped, so rmdir then fails on a folder that still holds one, and the folder
    // stays; no error is returned.
    for (const std::string& name : List(path)) {
        const std::string file = JoinPath(path, name);
        if (!IsFolder(file)) ::unlink(file.c_str());
    }
    ::rmdir(path.c_str());
}

}  // namespace tg
