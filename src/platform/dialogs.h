#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// Message box styles: buttons + icon + default button, added together.
enum MessageStyle : int {
    kOkOnly = 0,
    kOkCancel = 1,
    kYesNoCancel = 3,
    kYesNo = 4,
    kRetryCancel = 5,
    kIconCritical = 16,
    kIconQuestion = 32,
    kIconExclamation = 48,
    kDefaultButton2 = 256,
};

// Answers of a message box.
enum MessageAnswer : int {
    kAnswerOk = 1,
    kAnswerCancel = 2,
    kAnswerAbort = 3,
    kAnswerRetry = 4,
    kAnswerIgnore = 5,
    kAnswerYes = 6,
    kAnswerNo = 7,
};

inline constexpr const char* kAppTitle = "TESSAGRAM";

// A message's text with each line break as one "\n": CR, LF, CR LF and LF CR each break once.
inline std::string MessageLines(std::string_view text) {
    std::string lines;
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            lines += c;
            continue;
        }
        lines += '\n';
        if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c)
            ++i;
    }
    return lines;
}

// One entry of a file dialog's filter list, e.g. {"Words List (*.TGL)", "*.TGL"}.
struct FileFilter {
    std::string description;
    std::string pattern;
    bool operator==(const FileFilter&) const = default;
};

// The extension of a filter's pattern with its period, in small letters: ".ipuz" for
// "*.ipuz"; empty when the pattern has none.
inline std::string FilterExtension(const FileFilter& filter) {
    const auto dot = filter.pattern.rfind('.');
    if (dot == std::string::npos) return {};
    std::string ext = filter.pattern.substr(dot);
    for (char& c : ext) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    return ext;
}

struct FileDialogRequest {
    bool save = false;  // a save dialog, else an open dialog
    std::string title;
    std::vector<FileFilter> filters;
    std::string startDir;
    std::string fileName{};         // proposed in startDir; empty for none
    bool mustExist = false;         // the chosen file must exist
    bool confirmOverwrite = false;  // ask before an existing file is replaced
    std::string defaultExt;         // appended when the typed name has none; empty for none
};

struct FileChoice {
    std::string path;   // full path
    std::string title;  // the file name without its folder
    int filter = 0;     // the index of the filter chosen in the dialog
};

// Message boxes and file dialogs. Texts are UTF-8; paths are the platform's own bytes.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual int MessageBox(const std::string& text, int style = kOkOnly,
                           const std::string& title = kAppTitle) = 0;
    // A message box with buttons named by the caller, from left to right: returns the index of
    // the button chosen. Enter chooses defaultButton; Escape and the close box choose
    // escapeButton, as does a box that cannot be shown.
    virtual int Choose(const std::string& text, const std::vector<std::string>& buttons,
                       int defaultButton, int escapeButton, int icon = 0,
                       const std::string& title = kAppTitle) = 0;
    // Returns nothing when the user cancelled or the dialog could not be shown.
    virtual std::optional<FileChoice> ChooseFile(const FileDialogRequest& request) = 0;
};

}  // namespace tg
