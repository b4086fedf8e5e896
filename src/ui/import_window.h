#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "commands/import_commands.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace tg {

// The import window: the file's format as guessed, a box to correct it, whether the first row
// names the columns, and the minimum score of a scored list; a preview of the first pairs as
// they will be stored, which follows every change; and where the words go. Nothing changes
// until Import, which waits until the preview finds a word to store.
class ImportWindow : public QDialog {
    Q_OBJECT
  public:
    ImportWindow(const ImportQuestion& question, QWidget* parent);

    ImportChoice Choice() const;
    // Shows the window modally; nothing when the user cancelled.
    static std::optional<ImportChoice> Ask(const ImportQuestion& question, QWidget* parent);

  private:
    void ShowPreview();

    std::string text_;
    QComboBox* format_ = nullptr;
    QCheckBox* header_ = nullptr;
    QSpinBox* minimumScore_ = nullptr;
    QTableWidget* preview_ = nullptr;
    QLabel* previewNote_ = nullptr;
    QRadioButton* replace_ = nullptr;
    QRadioButton* add_ = nullptr;
    QPushButton* import_ = nullptr;
};

}  // namespace tg
