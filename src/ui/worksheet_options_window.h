#pragma once

#include <QDialog>
#include <optional>

#include "print/printed_pages.h"

class QCheckBox;
class QRadioButton;

namespace tg {

// File, "Worksheet Options...": what a teacher adds to the printout (a word bank, a line for
// the name and the date, the answers' lengths after the clues, large print) and which pages
// it holds. OK takes the choices, Cancel drops them.
class WorksheetOptionsWindow : public QDialog {
    Q_OBJECT
  public:
    WorksheetOptionsWindow(const WorksheetOptions& options, QWidget* parent);

    WorksheetOptions Options() const;
    // Shows the window modally; nothing when the user cancelled.
    static std::optional<WorksheetOptions> Ask(const WorksheetOptions& options, QWidget* parent);

  private:
    QCheckBox* wordBank_ = nullptr;
    QCheckBox* nameLine_ = nullptr;
    QCheckBox* lengths_ = nullptr;
    QCheckBox* largePrint_ = nullptr;
    QRadioButton* both_ = nullptr;
    QRadioButton* puzzleOnly_ = nullptr;
    QRadioButton* answersOnly_ = nullptr;
};

// The worksheet options kept between runs in the user's configuration: the file
// tessagram/tessagram.conf in the XDG configuration folder ($XDG_CONFIG_HOME, else
// ~/.config). A missing file or key reads as the option off; pages of an unknown name read
// as both pages.
WorksheetOptions ReadWorksheetOptions();
void WriteWorksheetOptions(const WorksheetOptions& options);

}  // namespace tg
