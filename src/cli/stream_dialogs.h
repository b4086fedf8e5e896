#pragma once

#include <ostream>
#include <string>

#include "files/file_names.h"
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

}  // namespace tg
