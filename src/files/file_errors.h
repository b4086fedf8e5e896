#pragma once

#include <functional>
#include <string>

#include "platform/dialogs.h"

namespace tg {

// Action codes of DiskErrorPrompt.
enum DiskErrorAction : int { kRetry = 0, kIgnore = 1, kGiveUp = 2, kOther = 3 };

// Explains a file error of a save in a box and returns what the save should do. The boxes
// that offer only OK also offer Cancel, so that a fault that persists can be abandoned.
// closeAllFiles runs before the box of error 55.
int DiskErrorPrompt(Dialogs& dialogs, int number, const std::function<void()>& closeAllFiles = {});

// Whether DiskErrorPrompt explains this error in a box; for other errors it stays silent.
bool DiskErrorPromptHasBox(int number);

// The text a reader shows for a file error while reading path.
std::string ReaderMessage(int number, const std::string& path);
void ShowReaderMessage(Dialogs& dialogs, int number, const std::string& path);

// The message of a write that failed: the file, then the system's reason.
void ShowWriteFailure(Dialogs& dialogs, const std::string& path, const std::string& reason);
// Reads a whole file of at most maxBytes; a failure shows the reader's message for the file, a
// file refused unread (no regular file, or too big) that of a damaged file. True when read.
bool ReadFileShowingFailure(Dialogs& dialogs, const std::string& path, std::string& bytes,
                            std::size_t maxBytes);
// Writes a user's file as every save writes it (ReplaceFile: a temporary file that replaces
// the old one only when complete); a failure is shown with the file and the reason. True when
// written.
bool WriteFileShowingFailure(Dialogs& dialogs, const std::string& path, const std::string& bytes);
// The same message with Retry and Cancel: true when the user chose Retry.
bool WriteFailureAsksRetry(Dialogs& dialogs, const std::string& path, const std::string& reason);
void ShowCreateFailure(Dialogs& dialogs, const std::string& path, const std::string& reason);

}  // namespace tg
