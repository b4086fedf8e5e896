#include "files/file_errors.h"

#include "platform/file_io.h"

namespace tg {

int DiskErrorPrompt(Dialogs& dialogs, int number, const std::function<void()>& closeAllFiles) {
    constexpr int kOkOrCancel = kOkCancel + kIconExclamation;
    constexpr int kYesOrNo = kYesNo + kIconExclamation;
    const char* text = nullptr;
    int style = kOkOrCancel;
    switch (number) {
        case kDeviceUnavailable:
            text = "That device apears unavaible.";
            style = kYesOrNo;
            break;
        case kDiskNotReady:
            text = "Insert a disk in the drive";
            break;
        case kDeviceIoError:
            text = "Internal disk error.";
            style = kYesOrNo;
            break;
        case kDiskFull:
            text = "Disk is full, Continue?";
            style = kYesNoCancel + kIconExclamation;
            break;
        case kBadFileName:
        case kBadFileNameOrNumber:
            text = "That file name is illegal.";
            break;
        case kPathNotFound:
            text = "That path doesn't exist.";
            break;
        case kBadFileMode:
            text = "Can't open your file for that type of access.";
            break;
        case kFileAlreadyOpen:
            if (closeAllFiles) closeAllFiles();
            text = "This file is already open.";
            break;
        case kInputPastEnd:
            text =
                "This file has a nonstandard end-of-file marker,"
                "or an attempt was made to read beyond"
                "The end-of-file marker.";
            break;
        default:
            return kOther;
    }
    switch (dialogs.MessageBox(text, style, "Disk Error")) {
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

void ShowWriteFailure(Dialogs& dialogs, const std::string& path, const std::string& reason) {
    dialogs.MessageBox(path + "\rThis file could not be written: " + reason + ".");
}

void ShowCreateFailure(Dialogs& dialogs, const std::string& path, const std::string& reason) {
    dialogs.MessageBox(path + "\rThis file could not be created: " + reason + ".");
}

}  // namespace tg
