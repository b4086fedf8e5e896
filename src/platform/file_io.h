#pragma once

#include <string>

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
};

// Maps an errno value of an operation on `path` onto the numbered conditions.
int ErrorNumberFromErrno(int err, const std::string& path);

struct FileResult {
    int number = kNoError;  // numbered condition
    std::string reason;     // the system's description of the failure, empty on success
    explicit operator bool() const { return number == kNoError; }
};

// A regular file (or a link to one) exists at path.
bool FileExists(const std::string& path);

FileResult ReadWholeFile(const std::string& path, std::string& bytes);

// Writes bytes to a temporary file in the target's folder and renames it over the target
// only when it is complete, so a failed write leaves any old file as it was. An existing
// file keeps its permissions.
FileResult ReplaceFile(const std::string& path, const std::string& bytes);

// Creates an empty file; an existing file is left alone.
FileResult CreateEmptyFile(const std::string& path);

std::string CurrentDirectory();

// The path with the folder joined by the platform's separator.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace tg
