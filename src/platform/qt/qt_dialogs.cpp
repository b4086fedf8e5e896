/*
 * Shows message boxes, choices among captioned buttons and file dialogs with Qt. It turns style
 * bits into Qt buttons and icons, and the clicked button back into the program's answer codes.
 * MessageBox and Choose call beforeShow, build a plain-text QMessageBox on owner_ and map the
 * clicked button back. ChooseFile builds its dialog with MakeFileDialog and returns the path and
 * bare file name as local file-name bytes, with the chosen filter's index.
 */
#include "platform/qt/qt_dialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

namespace tg {
namespace {

struct ButtonAnswer {
    QMessageBox::StandardButton button;
    int answer;
};

// The low three bits of style pick the button set: 3 gives Yes, No and Cancel, while 0, 6 and 7
// give OK alone. The list order is the order shown and the order that the default-button bits
// index.
std::vector<ButtonAnswer> ButtonsOf(int style) {
    switch (style & 7) {
        case 1:
            return {{QMessageBox::Ok, kAnswerOk}, {QMessageBox::Cancel, kAnswerCancel}};
        case 2:
            return {{QMessageBox::Abort, kAnswerAbort},
                    {QMessageBox::Retry, kAnswerRetry},
                    {QMessageBox::Ignore, kAnswerIgnore}};
        case 3:
            return {{QMessageBox::Yes, kAnswerYes},
                    {QMessageBox::No, kAnswerNo},
                    {QMessageBox::Cancel, kAnswerCancel}};
        case 4:
            return {{QMessageBox::Yes, kAnswerYes}, {QMessageBox::No, kAnswerNo}};
        case 5:
            return {{QMessageBox::Retry, kAnswerRetry}, {QMessageBox::Cancel, kAnswerCancel}};
        default:
            return {{QMessageBox::Ok, kAnswerOk}};
    }
}

// Bits 0x70 of style pick the icon; any value not listed gives no icon.
QMessageBox::Icon IconOf(int style) {
    switch (style & 0x70) {
        case kIconCritical:
            return QMessageBox::Critical;
        case kIconQuestion:
            return QMessageBox::Question;
        case kIconExclamation:
            return QMessageBox::Warning;
        case 64:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

// When the clicked button matches none of the set, a one-button box answers with that button's
// answer and any other box answers Cancel.
int MessageBoxAnswer(QMessageBox& box, const std::vector<ButtonAnswer>& buttons) {
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& b : buttons) {
        if (b.button == clicked) return b.answer;
    }
    return buttons.size() == 1 ? buttons.front().answer : kAnswerCancel;
}

// Paths are returned in the local file-name encoding, the same one QFile::decodeName reads in
// MakeFileDialog.
std::string PathBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace

// Adds the pattern in parentheses unless the description already ends with it, ignoring case:
// "Text (*.txt)" stays as it is, and "Text" with "*.txt" becomes "Text (*.txt)". The
// filterSelected handler matches filters by this same text.
QString QtFilterText(const FileFilter& filter) {
    const QString description = QString::fromUtf8(filter.description);
    const QString pattern = QString::fromUtf8(filter.pattern);
    if (description.endsWith("(" + pattern + ")", Qt::CaseInsensitive)) return description;
    return description + " (" + pattern + ")";
}

QString QtMessageText(const std::string& text) {
    return QString::fromUtf8(MessageLines(text));
}

int QtDialogs::MessageBox(const std::string& text, int style, const std::string& title) {
    beforeShow();
    QMessageBox box(IconOf(style), QString::fromUtf8(title), QtMessageText(text),
                    QMessageBox::NoButton, owner_);
    // The text shows as written: a file name or a run of letters holding "<I>" is no markup.
    box.setTextFormat(Qt::PlainText);
    const auto buttons = ButtonsOf(style);
    for (const auto& b : buttons) box.addButton(b.button);
    // Bits 8 and 9 give the default button's index: style 0x104 (Yes/No) makes No the default. An
    // index past the set leaves Qt's own default.
    const std::size_t defaultIndex = (style & 0x300) >> 8;
    if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex].button);
    box.exec();
    return MessageBoxAnswer(box, buttons);
}

int QtDialogs::Choose(const std::string& text, const std::vector<std::string>& buttons,
                      int defaultButton, int escapeButton, int icon, const std::string& title) {
    beforeShow();
    QMessageBox box(IconOf(icon), QString::fromUtf8(title), QtMessageText(text),
                    QMessageBox::NoButton, owner_);
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton*> added;
    // The buttons keep the captions' order, so a clicked button's position is its index in
    // buttons.
    for (const std::string& caption : buttons)
        added.push_back(box.addButton(QString::fromUtf8(caption), QMessageBox::ActionRole));
    // Indexes out of range, such as -1, give no button, so no default or escape button is set.
    auto at = [&added](int index) {
        return index >= 0 && index < static_cast<int>(added.size()) ? added[index] : nullptr;
    };
    if (QPushButton* button = at(defaultButton)) box.setDefaultButton(button);
    if (QPushButton* button = at(escapeButton)) box.setEscapeButton(button);
    box.exec();
    const auto chosen = std::find(added.begin(), added.end(), box.clickedButton());
    // When no added button was clicked, escapeButton is returned as given.
    return chosen == added.end() ? escapeButton : static_cast<int>(chosen - added.begin());
}

std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogRequest& request, QWidget* owner) {
    auto dialog = std::make_unique<QFileDialog>(owner, QString::fromUtf8(request.title),
                                                QFile::decodeName(request.startDir.c_str()));
    // Qt's own dialog is used, not the platform's.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    QStringList filters;
    for (const auto& filter : request.filters) filters << QtFilterText(filter);
    dialog->setNameFilters(filters);
    // Clearing CaseSensitive lets the filter patterns match names in any case.
    dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive);
    dialog->setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The overwrite question is asked only when the request sets confirmOverwrite.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (!request.fileName.empty()) dialog->selectFile(QFile::decodeName(request.fileName.c_str()));
    if (!request.defaultExt.empty()) {
        dialog->setDefaultSuffix(QString::fromUtf8(request.defaultExt));
        // A name typed without an extension gets the one of the chosen filter, so that the
        // dialog asks about replacing the file that will be written.
        QFileDialog* d = dialog.get();
        // The lambda holds its own copy of request, since it runs after this function returns. On
        // each filter change, the first character of FilterExtension's result is dropped and the
        // rest becomes the suffix; a filter with no extension keeps the previous suffix.
        QObject::connect(d, &QFileDialog::filterSelected, d, [d, request](const QString& text) {
            for (const auto& filter : request.filters) {
                const std::string ext = FilterExtension(filter);
                if (QtFilterText(filter) == text && !ext.empty())
                    d->setDefaultSuffix(QString::fromUtf8(ext.substr(1)));
            }
        });
    }
    return dialog;
}

std::optional<FileChoice> QtDialogs::ChooseFile(const FileDialogRequest& request) {
    const auto dialog = MakeFileDialog(request, owner_);
    // A cancelled dialog, or one with nothing selected, gives nothing.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog->selectedFiles().constFirst();
    // indexOf gives -1 when the selected filter is not in the list, and max then turns that into
    // 0, the first filter.
    const int filter =
        static_cast<int>(dialog->nameFilters().indexOf(dialog->selectedNameFilter()));
    return FileChoice{PathBytes(path), PathBytes(QFileInfo(path).fileName()), std::max(filter, 0)};
}

}  // namespace tg
