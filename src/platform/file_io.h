#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tg {

// Numbered file error conditions; 0 means success.
enum FileErrorNumber : int {
    kNoError = 0,
    kBadFileNameOrNumber = 52,
    kFileNotFound = 53,
    kBadFileMode = 54,
    kFileAlreadyOpen = 55,
    kDeviceIoError = 57,
    kDiskFull = 61,
    kInputPastEnd = 62,
    kBadRecordNumber = 63,
    kBadFileName = 64,
    kDeviceUnavailable = 68,
    kDiskNotReady = 71,
    kPermissionDenied = 70,
    kPathFileAccessError = 75,
    kPathNotFound = 76,
    // Not a regular file, or larger than its reader takes: refused before it is read.
    kRefusedFile = 1000,
};

// Maps an errno value of an operation on `path` onto the numbered conditions.
int ErrorNumberFromErrno(int err, const std::string& path);

struct FileResult {
    int number = kNoError;  // numbered condition
    std::string reason;     // the system's description of the failure, empty on success
    explicit operator bool() const { return number == kNoError; }
};

// Whether path names a regular file (or a link to one) that the user may read: a failure
// is numbered and named as ReadWholeFile numbers and names it.
FileResult ProbeReadableFile(const std::string& path);

// A regular file (or a link to one) exists at path.
bool FileExists(const std::string& path);

// Reads a regular file of at most maxBytes. Anything else (a device, a FIFO, a folder's
// entry that is no file, a larger file, or one that grows past maxBytes while it is read) is
// refused with kRefusedFile before its contents are taken in; opening never waits for a
// writer. The reason of a refusal or of a folder names what the file is ("is a folder", "is
// not a regular file", "is larger than 1 GiB"); that of another failure is the system's.
FileResult ReadWholeFile(const std::string& path, std::string& bytes, std::size_t maxBytes);

// Writes bytes to a temporary file in the target's folder and renames it over the target
// only when it is complete, so a failed write leaves any old file as it was and no temporary
// file behind. An existing file keeps its permissions; one that the user may not write is
// refused (kPermissionDenied) and left alone. A symbolic link is written through to the file
// it names and stays a link. A new file takes newFileMode, or by default what the umask lets
// through of 0666.
inline constexpr int kModeByUmask = -1;
FileResult ReplaceFile(const std::string& path, const std::string& bytes,
                       int newFileMode = kModeByUmask);

// Creates an empty file; whatever exists at the path already is left alone, unopened.
FileResult CreateEmptyFile(const std::string& path);

std::string CurrentDirectory();

// Whether the two paths name one file once symbolic links are followed; false when either
// names nothing.
bool IsSameFile(const std::string& a, const std::string& b);

// The text of a file name as the program shows and stores names: Windows-1252, one byte to a
// character. File names are UTF-8 bytes here; characters the code page cannot hold, and
// broken UTF-8 sequences, become "?".
std::string FileNameToText(std::string_view name);

// The path with the folder joined by the platform's separator.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace tg
