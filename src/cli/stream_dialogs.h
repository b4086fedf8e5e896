#pragma once

#include <ostream>
#include <string>

#include "platform/dialogs.h"

namespace tg {

// Message boxes of commands run from the command line: each a line on the error stream,
// each break of the text a line break. A box that asks (OK or Cancel, Retry or Cancel, Yes or
// No) is answered Cancel, so that no command waits or tries a failed step again. File dialogs
// choose nothing.
class StreamDialogs : public Dialogs {
  public:
    explicit StreamDialogs(std::ostream& err) : err_(err) {}
    int MessageBox(const std::string& text, int style, const std::string&) override {
        err_ << "tessagram: " << MessageLines(text) << "\n";
        return (style & 7) == kOkOnly ? kAnswerOk : kAnswerCancel;
    }
    std::optional<FileChoice> ChooseFile(const FileDialogRequest&) override { return std::nullopt; }

  private:
    std::ostream& err_;
};

// The file's name without its folder.
inline std::string FileTitle(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether the text ends in end, letters compared without regard to case; end is in small
// letters.
inline bool EndsWithIgnoringCase(const std::string& text, std::string_view end) {
    if (text.size() < end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
        char c = text[text.size() - end.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != end[i]) return false;
    }
    return true;
}

}  // namespace tg
