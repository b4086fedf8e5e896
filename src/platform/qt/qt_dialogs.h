#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/dialogs.h"

class QFileDialog;
class QWidget;

namespace tg {

// The Qt filter text of one filter entry: the description, with the pattern added in
// parentheses unless the description already names it.
QString QtFilterText(const FileFilter& filter);
// A Qt file dialog set up as the request asks: title, filters (matching names in either
// case), start folder, existence and overwrite rules, default extension.
std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogRequest& request, QWidget* owner);
// Message box texts break lines at CR, LF, CR LF or LF CR.
QString QtMessageText(const std::string& text);

class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QWidget* owner) : owner_(owner) {}
    // Runs before each message box is shown.
    std::function<void()> beforeShow = [] {};
    int MessageBox(const std::string& text, int style, const std::string& title) override;
    int Choose(const std::string& text, const std::vector<std::string>& buttons, int defaultButton,
               int escapeButton, int icon, const std::string& title) override;
    std::optional<FileChoice> ChooseFile(const FileDialogRequest& request) override;

  private:
    QWidget* owner_;
};

}  // namespace tg
