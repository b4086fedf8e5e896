#pragma once

#include <ostream>
#include <string>

#include "files/file_names.h"
#include "platform/dialogs.h"

namespace tg {

// Message boxes of commands run from the command line: each a line on the error stream,
// each break of the text a line break. A box that asks (OK or Cancel, Retry or Cancel, Yes or
// No) is answered Cancel, and a box of named buttons as Escape answers it, so that no command
// waits or tries a failed step again. File dialogs choose nothing.
class StreamDialogs : public Dialogs {
  public:
    explicit StreamDialogs(std::ostream& err) : err_(err) {}
    int MessageBox(const std::string& text, int style, const std::string&) override {
        err_ << "tessagram: " << MessageLines(text) << "\n";
        return (style & 7) == kOkOnly ? kAnswerOk : kAnswerCancel;
    }
    int Choose(const std::string& text, const std::vector<std::string>&, int, int escapeButton, int,
               const std::string&) override {
        err_ << "tessagram: " << MessageLines(text) << "\n";
        return escapeButton;
    }
    std::optional<FileChoice> ChooseFile(const FileDialogRequest&) override { return std::nullopt; }

  private:
    std::ostream& err_;
};

}  // namespace tg
