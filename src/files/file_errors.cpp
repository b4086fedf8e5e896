/*
 * Turns file error numbers into message boxes and answers. DiskErrorPrompt looks a save's error
 * number up in a fixed table of texts and button styles, shows the box and turns the button
 * pressed into a DiskErrorAction; numbers outside the table get kOther and no box. The other
 * helpers build messages from a path and a reason. The read and write wrappers call the platform's
 * whole-file read and replacing write and show any failure before returning false.
 */
#include "files/file_errors.h"

#include "platform/file_io.h"

namespace tg {
namespace {

// One table row: the error number it matches, the box text, and the style (buttons plus icon)
// passed to MessageBox.
struct DiskErrorBox {
    int number;
    const char* text;
    int style;
};

// Styles are sums of button and icon flags; these name the two combinations used most.
constexpr int kOkOrCancel = kOkCancel + kIconExclamation;
constexpr int kYesOrNo = kYesNo + kIconExclamation;

// The boxes that would offer only OK also offer Cancel.
constexpr DiskErrorBox kDiskErrorBoxes[] = {
    {kDeviceUnavailable, "That device apears unavaible.", kYesOrNo},
    {kDiskNotReady, "Insert a disk in the drive", kOkOrCancel},
    {kDeviceIoError, "Internal disk error.", kYesOrNo},
    {kDiskFull, "Disk is full, Continue?", kYesNoCancel + kIconExclamation},
    {kBadFileName, "That file name is illegal.", kOkOrCancel},
    {kBadFileNameOrNumber, "That file name is illegal.", kOkOrCancel},
    {kPathNotFound, "That path doesn't exist.", kOkOrCancel},
    {kBadFileMode, "Can't open your file for that type of access.", kOkOrCancel},
    {kFileAlreadyOpen, "This file is already open.", kOkOrCancel},
    {kInputPastEnd,
     "This file has a nonstandard end-of-file marker,"
     "or an attempt was made to read beyond"
     "The end-of-file marker.",
     kOkOrCancel},
};

// Linear search where the first matching row wins; null when no row matches.
const DiskErrorBox* FindDiskErrorBox(int number) {
    for (const DiskErrorBox& box : kDiskErrorBoxes) {
        if (box.number == number) return &box;
    }
    return nullptr;
}

}  // namespace

bool DiskErrorPromptHasBox(int number) {
    return FindDiskErrorBox(number) != nullptr;
}

int DiskErrorPrompt(Dialogs& dialogs, int number, const std::function<void()>& closeAllFiles) {
    const DiskErrorBox* box = FindDiskErrorBox(number);
    if (!box) return kOther;
    // The callback runs before the box is shown, so the files are closed whatever the user
    // answers; an empty function is skipped.
    if (number == kFileAlreadyOpen && closeAllFiles) closeAllFiles();
    // OK and Retry both mean retry, and Cancel and Abort both mean give up. Yes and No, the
    // answers of the Yes/No boxes, reach the default case and give kOther.
    switch (dialogs.MessageBox(box->text, box->style, "Disk Error")) {
        case kAnswerOk:
        case kAnswerRetry:
            return kRetry;
        case kAnswerIgnore:
            return kIgnore;
        case kAnswerCancel:
        case kAnswerAbort:
            return kGiveUp;
        default:
            return kOther;
    }
}

// Only three errors get a text of their own, placed after the path; "\r" starts a new line in the
// box. Any other number gives a generic text without the path.
std::string ReaderMessage(int number, const std::string& path) {
    switch (number) {
        case kPathNotFound:
            return path + "\rPath not found.";
        case kFileNotFound:
            return path + "\rFile not found.";
        case kInputPastEnd:
            return path +
                   "\rAn error occured while reading from this file.\r"
                   "The file may have been corrupted at some time.";
        default:
            return "An unexpected error occured with this file.";
    }
}

void ShowReaderMessage(Dialogs& dialogs, int number, const std::string& path) {
    dialogs.MessageBox(ReaderMessage(number, path));
}

namespace {

std::string WriteFailureText(const std::string& path, const std::string& reason) {
    return path + "\rThis file could not be written: " + reason + ".";
}

}  // namespace

void ShowWriteFailure(Dialogs& dialogs, const std::string& path, const std::string& reason) {
    dialogs.MessageBox(WriteFailureText(path, reason));
}

bool ReadFileShowingFailure(Dialogs& dialogs, const std::string& path, std::string& bytes,
                            std::size_t maxBytes) {
    const FileResult read = ReadWholeFile(path, bytes, maxBytes);
    // kRefusedFile has no text in ReaderMessage and would get the generic one without the path, so
    // kInputPastEnd's text is used.
    if (!read)
        ShowReaderMessage(dialogs, read.number == kRefusedFile ? kInputPastEnd : read.number, path);
    return static_cast<bool>(read);
}

bool WriteFileShowingFailure(Dialogs& dialogs, const std::string& path, const std::string& bytes) {
    const FileResult written = ReplaceFile(path, bytes);
    if (!written) ShowWriteFailure(dialogs, path, written.reason);
    return static_cast<bool>(written);
}

// Same text as ShowWriteFailure; any answer but Retry, including closing the box, gives false.
bool WriteFailureAsksRetry(Dialogs& dialogs, const std::string& path, const std::string& reason) {
    return dialogs.MessageBox(WriteFailureText(path, reason), kRetryCancel + kIconExclamation) ==
           kAnswerRetry;
}

void ShowCreateFailure(Dialogs& dialogs, const std::string& path, const std::string& reason) {
    dialogs.MessageBox(path + "\rThis file could not be created: " + reason + ".");
}

}  // namespace tg
